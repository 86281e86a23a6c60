#include "startfixture.h"

#include "historystore.h"
#include "learnerchooser.h"
#include "tfcalculator.h"
#include "tfprogress.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTableWidget>
#include <QToolButton>

// Two children on one computer: each has their own ticks, answers and map.
namespace {

struct TwoLearners : StartProgram
{
    QString historyPath() const { return temp.folders().user + HistoryStore::kFileName; }

    // Opens the learner menu and chooses the item with that text (in a submenu when given);
    // 'then' sets up the answers to the windows that the item opens.
    void choose(const QString &item, const QString &submenu = QString(), const std::function<void()> &then = {})
    {
        QTimer::singleShot(0, [item, submenu, then] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            ASSERT_TRUE(menu);
            QMenu *where = menu;
            for (QAction *action : menu->actions()) {
                if (!submenu.isEmpty() && action->text() == submenu)
                    where = action->menu();
            }
            ASSERT_TRUE(where);
            QAction *found = nullptr;
            for (QAction *action : where->actions()) {
                if (action->text() == item)
                    found = action;
            }
            menu->close();
            ASSERT_TRUE(found) << qPrintable(item);
            if (then)
                then();
            found->trigger();
        });
        QTest::mouseClick(learnerButton(), Qt::LeftButton);
    }
    QToolButton *learnerButton() { return find<QToolButton>("LearnerBtn"); }

    // Answers the next name dialogs with these texts, one after the other.
    void typeNames(QStringList names)
    {
        if (names.isEmpty())
            return;
        whenModal([this, names](QWidget *dialog) mutable {
            auto *input = qobject_cast<QInputDialog *>(dialog);
            ASSERT_TRUE(input);
            input->setTextValue(names.takeFirst());
            typeNames(names);
            input->accept();
        });
    }

    // One drill: the current operation answered right, then back to the start window.
    void answerOneRight()
    {
        whenModal([](QWidget *drill) {
            auto *answer = drill->findChild<QLineEdit *>("Ans");
            QTest::keyClicks(answer, QString::number(static_cast<TFCalculator *>(drill)->session().state().Expected));
            QTest::keyClick(answer, Qt::Key_Return);
        });
        click("BitBtn2");
    }

    QVector<int> tablesAnswered(const QString &learner)
    {
        HistoryStore store;
        EXPECT_EQ(store.open(historyPath()), HistoryStore::OpenResult::Opened);
        QVector<int> tables;
        for (const Learner &l : store.learners()) {
            if (l.name == learner) {
                store.setCurrentLearner(l.id);
                for (const AnswerRecord &r : store.records())
                    tables.append(r.judged.table);
            }
        }
        return tables;
    }
};

} // namespace

TEST_F(TwoLearners, EachHasTheirOwnTicksAnswersAndMap)
{
    install();
    putUser("sys/choices.txt", "7\r\n");
    putUser("sys/Multable.ini", "[PRACTICE]\r\nLearner=Ann\r\n"); // set up before the first start
    start();
    EXPECT_EQ(learnerButton()->text(), QString("Ann \u25BC"));
    answerOneRight();

    // A name taken (ignoring case and spaces) is refused with a message, and asked again.
    choose("Add a learner...", {}, [this] { typeNames({" ann ", "Ben"}); });
    EXPECT_EQ(messages, QStringList({"\"ann\" is already a learner's name."}));
    EXPECT_EQ(learnerButton()->text(), QString("Ben \u25BC"));
    EXPECT_EQ(tickedTables(), QList<int>()); // a new learner has no tables yet
    EXPECT_FALSE(button("BitBtn2")->isEnabled());
    table(3)->click();
    answerOneRight();
    answerOneRight();

    // The map's title and its right / all totals of tables 3 and 7, as the map shows them.
    const auto openMap = [this] {
        QStringList seen;
        whenModal([&](QWidget *map) {
            auto *grid = map->findChild<QTableWidget *>("MultiplyGrid");
            seen = QStringList{map->windowTitle(), grid->item(2, 12)->text(), grid->item(6, 12)->text()};
        });
        menuItem("Progress1")->trigger();
        return seen;
    };
    EXPECT_EQ(openMap(), QStringList({"Progress map: Ben", "2 / 2", "0 / 0"}));
    EXPECT_EQ(tablesAnswered("Ann"), QVector<int>({7}));
    EXPECT_EQ(tablesAnswered("Ben"), QVector<int>({3, 3}));

    choose("Ann");
    EXPECT_EQ(tickedTables(), QList<int>({7}));
    EXPECT_EQ(openMap(), QStringList({"Progress map: Ann", "0 / 0", "1 / 1"}));
    choose("Ben");
    EXPECT_EQ(tickedTables(), QList<int>({3}));

    // Quit keeps the current learner and their ticks; the next start comes back to them.
    click("BitBtn1");
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(userFile("sys/choices.txt"), "3\r\n");
    EXPECT_TRUE(userFile("sys/Multable.ini").startsWith("[PRACTICE]\r\nLearner=Ben\r\nAdaptive=0\r\n[GLOBAL]"));
    program.reset();
    start();
    EXPECT_EQ(learnerButton()->text(), QString("Ben \u25BC"));
    EXPECT_EQ(tickedTables(), QList<int>({3}));

    // Removing asks first, then removes that learner's answers; the one practising is not offered.
    choose("Ann", "Remove"); // answered No
    EXPECT_EQ(messages.last(), "Remove Ann and all of their stored answers? This cannot be undone.");
    EXPECT_EQ(tablesAnswered("Ann"), QVector<int>({7}));
    UserInterface::setOverrides({}); // a real question, answered Yes
    choose("Ann", "Remove", [] {
        whenModal([](QWidget *question) {
            auto *box = qobject_cast<QMessageBox *>(question);
            ASSERT_TRUE(box);
            box->button(QMessageBox::Yes)->click();
        });
    });
    EXPECT_TRUE(tablesAnswered("Ann").isEmpty());
    EXPECT_EQ(tablesAnswered("Ben"), QVector<int>({3, 3}));
    HistoryStore store;
    ASSERT_EQ(store.open(historyPath()), HistoryStore::OpenResult::Opened);
    ASSERT_EQ(store.learners().size(), 1);
    EXPECT_EQ(store.learners().first().name, "Ben");
}
