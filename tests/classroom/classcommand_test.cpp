#include "classcommand.h"
#include "classfixture.h"
#include "classsender.h"
#include "filebytes.h"
#include "historystore.h"
#include "pdfwords.h"
#include "tempfolders.h"

#include <QDateTime>

// quorvel --class-init and --class-report against a real server.
namespace {

struct ClassCommand : ::testing::Test
{
    TempFolders temp;
    QString outText;
    QString errorText;
    QTextStream out{&outText};
    QTextStream errors{&errorText};

    ClassCommand()
    {
        for (const char *code : {"en", "de"}) {
            const QString file = QStringLiteral("sys/%1.lng").arg(QLatin1String(code));
            TempFolders::put(temp.folders().shared, file, fileBytes(QStringLiteral(QUORVEL_SOURCE_DIR "/data/") + file));
        }
    }
    int init(const QString &uri)
    {
        outText.clear();
        errorText.clear();
        return initClass({uri, std::nullopt, QString()}, out, errors);
    }
    int report(const QString &uri, const QString &pdf, const QString &language = QStringLiteral("en"))
    {
        errorText.clear();
        return makeClassReport({uri, language, pdf}, temp.folders(), errors);
    }
    // A learner's answers sent through the sender, as their computer would.
    void send(const QString &uri, const QString &learner, const QVector<std::pair<int, Verdict>> &answers)
    {
        const QString path = temp.root() + learner + QStringLiteral(".sqlite");
        {
            HistoryStore store;
            ASSERT_EQ(store.open(path), HistoryStore::OpenResult::Opened);
            store.setCurrentLearner(*store.addLearner(learner));
            qint64 moment = QDateTime::currentMSecsSinceEpoch() - 100000;
            for (const auto &[table, verdict] : answers) {
                AnswerRecord r;
                r.moment = ++moment;
                r.judged = {table, 7, FactOperation::Multiply, false, false, verdict, QString()};
                r.thinkingMs = 1000;
                ASSERT_TRUE(store.append(r));
            }
        }
        ClassSender::Options options;
        options.uri = uri;
        options.historyPath = path;
        ClassLink link(options);
        link.start();
        ASSERT_TRUE(waitUntil([&] { return link.sender().sentCount() == answers.size(); }, 20000));
        link.stop(2000);
    }
};

QString words(const QString &pdf)
{
    QStringList all;
    for (const PdfWord &word : readPdfWords(pdf))
        all << word.text;
    return all.join(u' ');
}

} // namespace

TEST_F(ClassCommand, InitPreparesOnceAndTellsWhatItCannotDo)
{
    REQUIRE_POSTGRES();
    PostgresServer &server = *sharedServer();
    const QString db = freshDatabase();
    const QString uri = server.uri(PostgresServer::adminRole(), db);
    EXPECT_EQ(init(uri), 0) << errorText.toStdString();
    EXPECT_TRUE(outText.contains(QStringLiteral("is prepared"))) << outText.toStdString();
    EXPECT_EQ(init(uri), 0) << errorText.toStdString();
    EXPECT_TRUE(outText.contains(QStringLiteral("already prepared"))) << outText.toStdString();

    server.psql(QStringLiteral("UPDATE quorvel.class_schema SET version = 3"), db);
    const struct
    {
        QString uri;
        int status;
        const char *message;
    } failures[] = {
        {uri, 1, "has schema version 3, and this program uses version 1"},
        {QStringLiteral("postgresql://admin:secret@/x"), 2, "keep it in ~/.pgpass"},
        {server.uri(QStringLiteral("nobody_here"), db), 1, "refused the connection"},
    };
    for (const auto &f : failures) {
        SCOPED_TRACE(f.uri.toStdString());
        EXPECT_EQ(init(f.uri), f.status);
        EXPECT_TRUE(errorText.startsWith(QStringLiteral("quorvel: "))) << errorText.toStdString();
        EXPECT_TRUE(errorText.contains(QLatin1String(f.message))) << errorText.toStdString();
        EXPECT_FALSE(errorText.contains(QStringLiteral("secret")));
        EXPECT_EQ(errorText.count(u'\n'), 1); // one line
    }
}

TEST_F(ClassCommand, ReportShowsEachLearnersTablesAndTheClassesWeakestFacts)
{
    REQUIRE_POSTGRES();
    PostgresServer &server = *sharedServer();
    const QString db = preparedClass({QStringLiteral("dora"), QStringLiteral("emil")}, {QStringLiteral("mr_fox")});
    // Dora knows 3 x 7 (three fluent right answers); both miss 7 x 9's table product 63.
    send(server.uri(QStringLiteral("dora"), db), QStringLiteral("Dora"),
         {{7, Verdict::Right}, {7, Verdict::Right}, {7, Verdict::Right}, {9, Verdict::Wrong}});
    send(server.uri(QStringLiteral("emil"), db), QStringLiteral("Emil"), {{9, Verdict::Wrong}, {9, Verdict::WrongLate}});

    const QString pdf = temp.root() + QStringLiteral("class.pdf");
    ASSERT_EQ(report(server.uri(QStringLiteral("mr_fox"), db), pdf), 0) << errorText.toStdString();
    const QList<PdfWord> found = readPdfWords(pdf);
    const QString text = words(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Class report"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("7 x 9 = 63: missed 3 times by 2 learners"))) << text.toStdString();
    // Dora's row: 1 fact mastered in table 7, 4 answers.
    const auto row = [&](const QString &name) {
        QStringList cells;
        double y = -1;
        for (const PdfWord &w : found)
            if (w.text == name)
                y = w.box.center().y();
        for (const PdfWord &w : found)
            if (y >= 0 && qAbs(w.box.center().y() - y) < 1.5 && w.text != name)
                cells << w.text;
        return cells.join(u' ');
    };
    EXPECT_EQ(row(QStringLiteral("Dora")), QStringLiteral("0 0 0 0 0 0 1 0 0 0 0 0 4"));
    EXPECT_EQ(row(QStringLiteral("Emil")), QStringLiteral("0 0 0 0 0 0 0 0 0 0 0 0 2"));

    // A child's role reads only its own answers.
    ASSERT_EQ(report(server.uri(QStringLiteral("emil"), db), pdf, QStringLiteral("de")), 0) << errorText.toStdString();
    const QString own = words(pdf);
    EXPECT_TRUE(own.contains(QStringLiteral("Klassenbericht"))) << own.toStdString();
    EXPECT_TRUE(own.contains(QStringLiteral("Emil")));
    EXPECT_FALSE(own.contains(QStringLiteral("Dora")));
}

TEST_F(ClassCommand, ReportWritesNothingWhenTheServerCannotBeRead)
{
    REQUIRE_POSTGRES();
    PostgresServer &server = *sharedServer();
    const QString db = freshDatabase(); // not prepared
    const QString pdf = temp.root() + QStringLiteral("none.pdf");
    EXPECT_EQ(report(server.uri(PostgresServer::adminRole(), db), pdf), 1);
    EXPECT_TRUE(errorText.contains(QStringLiteral("--class-init"))) << errorText.toStdString();
    EXPECT_EQ(report(QStringLiteral("http://school/class"), pdf), 2);
    EXPECT_EQ(report(server.uri(PostgresServer::adminRole(), db), pdf, QStringLiteral("xx")), 2);
    EXPECT_FALSE(QFileInfo::exists(pdf));
}
