#include "classfixture.h"
#include "startfixture.h"

#include "classroomlink.h"
#include "historystore.h"
#include "tfcalculator.h"
#include "tfclass.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QTableWidget>

// The class server in the whole program: [CLASS] Server in Multable.ini.
namespace {

struct ProgramInClass : StartProgram
{
    void configure(const QString &uri)
    {
        putUser("sys/Multable.ini", QStringLiteral("[CLASS]\r\nServer=%1\r\n").arg(uri).toUtf8());
        putUser("sys/choices.txt", "7\r\n");
    }
    // One right answer in the drill window.
    void answerOnce()
    {
        whenModal([&](QWidget *drill) {
            auto *answer = drill->findChild<QLineEdit *>("Ans");
            ASSERT_TRUE(answer);
            QTest::keyClicks(answer, QString::number(program->drillWindow().session().state().Expected));
            QTest::keyClick(answer, Qt::Key_Return);
        });
        click("BitBtn2");
    }
    static QStringList notices()
    {
        QStringList texts;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(w); box && w->objectName() == "HistoryNotice" && w->isVisible())
                texts << box->text();
        return texts;
    }
};

} // namespace

TEST_F(ProgramInClass, AChildsAnswersGoToTheServerAndTheClassWindowStaysHidden)
{
    REQUIRE_POSTGRES();
    PostgresServer &server = *sharedServer();
    const QString db = preparedClass({QStringLiteral("gina")});
    install();
    configure(server.uri(QStringLiteral("gina"), db));
    start();
    answerOnce();
    ASSERT_TRUE(waitUntil([&] {
        return server.psql(QStringLiteral("SELECT count(*) FROM quorvel.answers"), db) == QStringList{"1"};
    }, 20000));
    EXPECT_EQ(server.psql(QStringLiteral("SELECT account, table_no FROM quorvel.answers"), db),
              QStringList{"gina|7"});
    EXPECT_FALSE(menuItem("Class1")->isVisible());
    EXPECT_TRUE(notices().isEmpty()) << notices().join('\n').toStdString();

    menuItem("Quit")->trigger();
    program.reset();
    EXPECT_TRUE(userFile("sys/Multable.ini").contains(("[CLASS]\r\nServer=" + server.uri("gina", db) + "\r\n").toUtf8()));
}

TEST_F(ProgramInClass, ATeacherFindsTheClassInTheFileMenu)
{
    REQUIRE_POSTGRES();
    PostgresServer &server = *sharedServer();
    const QString db = preparedClass({QStringLiteral("hugo")}, {QStringLiteral("ms_iris")});
    server.psql(QStringLiteral("INSERT INTO quorvel.answers (uid, learner, moment, table_no, multiplier, operation,"
                               " crossed, replayed, verdict, answer, thinking_ms)"
                               " VALUES ('%1', 'Hugo', 1, 3, 4, 0, false, false, 1, '13', 900)")
                    .arg(QString(32, u'a')),
                db, QStringLiteral("hugo"));
    install();
    configure(server.uri(QStringLiteral("ms_iris"), db));
    start();
    ASSERT_TRUE(waitUntil([&] { return menuItem("Class1")->isVisible(); }, 20000));
    EXPECT_EQ(menuItem("Class1")->text(), "Class...");

    QStringList shown;
    whenModal([&](QWidget *modal) {
        auto *window = qobject_cast<TFClass *>(modal);
        ASSERT_TRUE(window);
        ASSERT_TRUE(waitUntil([&] { return !window->isReading(); }, 20000));
        auto *grid = modal->findChild<QTableWidget *>("LearnerGrid");
        for (int c = 0; c < grid->columnCount(); ++c)
            shown << grid->item(0, c)->text();
        shown << QString::number(grid->rowCount());
    });
    menuItem("Class1")->trigger();
    EXPECT_EQ(shown.join(' '), "Hugo 0 0 0 0 0 0 0 0 0 0 0 0 1 1");
}

// The drill goes on, its answers kept here, and the trouble is told once.
TEST_F(ProgramInClass, AnUnreachableServerIsToldOnceAndTheAnswersStayHere)
{
    REQUIRE_POSTGRES();
    install();
    configure(QStringLiteral("postgresql://jo@/class?host=%2Ftmp%2Fno-server-here&port=5999&connect_timeout=2"));
    start();
    answerOnce();
    answerOnce();
    ASSERT_TRUE(waitUntil([&] { return !notices().isEmpty(); }, 20000));
    QTest::qWait(1500); // retries
    const QStringList told = notices();
    ASSERT_EQ(told.size(), 1) << told.join('\n').toStdString();
    EXPECT_TRUE(told.first().startsWith("The class server postgresql://jo@/class?host=%2Ftmp%2Fno-server-here&port=5999"
                                        "&connect_timeout=2 cannot be reached ("))
        << told.first().toStdString();
    HistoryStore history;
    ASSERT_EQ(history.open(temp.folders().user + HistoryStore::kFileName), HistoryStore::OpenResult::Opened);
    EXPECT_EQ(history.records().size(), 2);
}

TEST_F(ProgramInClass, WithoutAServerNothingIsAdded)
{
    install();
    putUser("sys/choices.txt", "7\r\n");
    start();
    EXPECT_FALSE(program->classroom().isSending());
    EXPECT_EQ(window().findChild<QAction *>("Class1"), nullptr);
    menuItem("Quit")->trigger();
    program.reset();
    EXPECT_FALSE(userFile("sys/Multable.ini").contains("[CLASS]"));
}

// A password written into Multable.ini by hand is refused, said once, and not written back.
TEST_F(ProgramInClass, APasswordInTheSettingsIsRefusedAndNotWrittenBack)
{
    install();
    configure(QStringLiteral("postgresql://kai:hunter2@school.example/class4b?sslmode=require"));
    start();
    ASSERT_TRUE(waitUntil([&] { return !notices().isEmpty(); }, 5000));
    const QStringList told = notices();
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told.first(), "The class server address postgresql://kai@school.example/class4b?sslmode=require cannot be "
                            "used (the address holds a password: keep it in ~/.pgpass instead). The answers stay on "
                            "this computer.");
    EXPECT_FALSE(program->classroom().isSending());
    menuItem("Quit")->trigger();
    program.reset();
    const QByteArray ini = userFile("sys/Multable.ini");
    EXPECT_FALSE(ini.contains("hunter2"));
    EXPECT_TRUE(ini.contains("[CLASS]\r\nServer=postgresql://kai@school.example/class4b?sslmode=require\r\n")) << ini.data();
}
