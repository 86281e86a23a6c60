/*
 * Tests learners in the history store. A schema-version-1 history is migrated so that every old
 * answer gets a uid and later belongs to the first learner made. Answers stay separate per
 * learner, and names and table lists persist. Learners::tidy and check enforce the name rules, and
 * chooseAtOpen picks or creates a learner from a wanted name and an account name.
 * setCurrentLearner decides whose answers records() returns and clear() removes, so each test sets
 * it before reading.
 */
#include "historystore.h"
#include "learners.h"
#include "tempfolders.h"

#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

// A multiplication answer at the given moment and table, right by default, with multiplier 8 and
// the product as the typed answer; moments are what the tests compare.
AnswerRecord answer(qint64 moment, int table, Verdict verdict = Verdict::Right)
{
    AnswerRecord r;
    r.moment = moment;
    r.judged = {table, 8, FactOperation::Multiply, false, false, verdict, QString::number(table * 8)};
    r.thinkingMs = 900;
    return r;
}

// A history as the program wrote it before learners: schema version 1, three answers.
bool writeVersionOneHistory(const QString &path)
{
    // Writes the old layout through its own named connection: an answers table without the later
    // columns, three rows at moments 10, 20 and 30, and user_version set to 1.
    const QString connection = QStringLiteral("version one");
    bool made = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        QSqlQuery q(db);
        // The && chain stops at the first failing step, so made is true only if every statement
        // ran.
        made = db.open() && q.exec("PRAGMA journal_mode=WAL")
               && q.exec("CREATE TABLE answers (id INTEGER PRIMARY KEY, moment INTEGER NOT NULL,"
                         " table_no INTEGER NOT NULL, multiplier INTEGER NOT NULL, operation INTEGER NOT NULL,"
                         " crossed INTEGER NOT NULL, replayed INTEGER NOT NULL, verdict INTEGER NOT NULL,"
                         " answer TEXT NOT NULL, thinking_ms INTEGER NOT NULL)")
               && q.exec("CREATE INDEX answers_moment ON answers(moment)")
               && q.exec("INSERT INTO answers (moment, table_no, multiplier, operation, crossed, replayed, verdict,"
                         " answer, thinking_ms) VALUES (10, 7, 8, 0, 0, 0, 0, '56', 1500),"
                         " (20, 7, 8, 1, 1, 0, 1, '9', 2500), (30, 3, 4, 0, 0, 1, 2, '', 3000)")
               && q.exec("PRAGMA user_version = 1");
        // The query is finished and the database closed inside the scope, and the connection is
        // removed only after the handle is destroyed, so removeDatabase sees no handle still in
        // use.
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return made;
}

QVector<qint64> moments(const QVector<AnswerRecord> &records)
{
    QVector<qint64> out;
    for (const AnswerRecord &r : records)
        out.append(r.moment);
    return out;
}

struct LearnerStore : ::testing::Test
{
    TempFolders temp;
    QString path = temp.root() + HistoryStore::kFileName;
    HistoryStore store;
};

} // namespace

TEST_F(LearnerStore, AHistoryFromBeforeLearnersBelongsWholeToTheFirstLearner)
{
    ASSERT_TRUE(writeVersionOneHistory(path));
    ASSERT_EQ(store.open(path), HistoryStore::OpenResult::Opened);
    // Opening migrates the file to version 2, and the three rows stay readable with their answer,
    // operation and thinking time.
    EXPECT_EQ(store.schemaVersion(), 2);
    const QVector<AnswerRecord> before = store.records();
    ASSERT_EQ(moments(before), QVector<qint64>({10, 20, 30}));
    EXPECT_EQ(before[1].judged.answer, "9");
    EXPECT_EQ(before[1].judged.operation, FactOperation::Divide);
    EXPECT_EQ(before[2].thinkingMs, 3000);

    // Every old answer got its own id.
    QSqlQuery ids(QSqlDatabase::database(QSqlDatabase::connectionNames().constFirst()));
    // Reads the migrated uid column straight from the file; three distinct values and no empty one
    // show each old row got its own uid.
    ASSERT_TRUE(ids.exec("SELECT uid FROM answers"));
    QSet<QString> uids;
    while (ids.next())
        uids.insert(ids.value(0).toString());
    EXPECT_EQ(uids.size(), 3);
    EXPECT_FALSE(uids.contains(QString()));

    // With no wanted name and no learners yet, chooseAtOpen makes the first learner from the
    // account name alice, and the old answers are then hers.
    const std::optional<Learner> first = Learners::chooseAtOpen(store, QString(), QStringLiteral("alice"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name, "alice");
    store.setCurrentLearner(first->id);
    EXPECT_EQ(moments(store.records()), QVector<qint64>({10, 20, 30}));

    // A second learner made later gets none of them, and the first keeps them across reopening.
    const std::optional<Learner> second = Learners::chooseAtOpen(store, QStringLiteral("Bob"), QStringLiteral("alice"));
    ASSERT_TRUE(second);
    store.setCurrentLearner(second->id);
    EXPECT_TRUE(store.records().isEmpty());
    HistoryStore again;
    ASSERT_EQ(again.open(path), HistoryStore::OpenResult::Opened);
    again.setCurrentLearner(first->id);
    EXPECT_EQ(moments(again.records()), QVector<qint64>({10, 20, 30}));
}

TEST_F(LearnerStore, TwoLearnersAnswersAreKeptApart)
{
    ASSERT_EQ(store.open(path), HistoryStore::OpenResult::Opened);
    // addLearner gives an optional id, which the test dereferences directly.
    const qint64 ann = *store.addLearner(QStringLiteral("Ann"));
    const qint64 ben = *store.addLearner(QStringLiteral("Ben"));
    store.setCurrentLearner(ann);
    ASSERT_TRUE(store.append(answer(1, 7)));
    ASSERT_TRUE(store.append(answer(2, 7, Verdict::Wrong)));
    store.setCurrentLearner(ben);
    ASSERT_TRUE(store.append(answer(3, 9)));
    EXPECT_EQ(moments(store.records()), QVector<qint64>({3}));
    // The WithoutAnswers read filters by the current learner in the same way.
    EXPECT_EQ(moments(store.records(0, nullptr, HistoryStore::Fields::WithoutAnswers)), QVector<qint64>({3}));
    store.setCurrentLearner(ann);
    EXPECT_EQ(moments(store.records()), QVector<qint64>({1, 2}));
    // For Ann, records(2) starts at moment 2, so only her second answer comes back.
    EXPECT_EQ(moments(store.records(2)), QVector<qint64>({2}));

    // Clearing clears the current learner's answers only; removing a learner removes theirs.
    ASSERT_TRUE(store.clear());
    EXPECT_TRUE(store.records().isEmpty());
    store.setCurrentLearner(ben);
    EXPECT_EQ(moments(store.records()), QVector<qint64>({3}));
    ASSERT_TRUE(store.append(answer(4, 9)));
    // Ben's answers at moments 3 and 4 go with him: with id 0 current nothing is returned, and Ann
    // is the only learner left.
    ASSERT_TRUE(store.removeLearner(ben));
    store.setCurrentLearner(0);
    EXPECT_TRUE(store.records().isEmpty());
    ASSERT_EQ(store.learners().size(), 1);
    EXPECT_EQ(store.learners().first().name, "Ann");
}

TEST_F(LearnerStore, KeepsEachLearnersTablesAndName)
{
    ASSERT_EQ(store.open(path), HistoryStore::OpenResult::Opened);
    const qint64 id = *store.addLearner(QStringLiteral("Zoë"));
    // tables has no value until first stored; storing an empty list then gives a present, empty
    // list.
    EXPECT_FALSE(store.learners().first().tables); // none stored yet
    ASSERT_TRUE(store.setLearnerTables(id, {}));
    EXPECT_EQ(store.learners().first().tables, QStringList());
    ASSERT_TRUE(store.setLearnerTables(id, {"2", "7", "12"}));
    // Non-ASCII names (Zoë, then a Cyrillic rename) and the table list must survive reopening with
    // a second store.
    ASSERT_TRUE(store.renameLearner(id, QStringLiteral("Дима")));
    HistoryStore again;
    ASSERT_EQ(again.open(path), HistoryStore::OpenResult::Opened);
    ASSERT_EQ(again.learners().size(), 1);
    EXPECT_EQ(again.learners().first().name, "Дима");
    EXPECT_EQ(again.learners().first().tables, QStringList({"2", "7", "12"}));
}

TEST(LearnerNames, FollowTheRules)
{
    // Two existing learners with ids 1 and 2; self is the id of the learner being renamed, 0 when
    // adding.
    const QVector<Learner> learners = {{1, QStringLiteral("Élodie"), {}}, {2, QStringLiteral("Sam"), {}}};
    using P = Learners::NameProblem;
    // After trimming, a name must be 1 to 40 characters counted as code points, and a line break
    // gives Length. A match with another learner ignoring case, also beyond ASCII, gives Taken,
    // while matching one's own name (self 2 against Sam) is allowed.
    const struct
    {
        QString typed;
        qint64 self;
        P problem;
    } cases[] = {
        {"Tom", 0, P::None},
        {"  Tom  ", 0, P::None}, // trimmed first
        {"", 0, P::Length},
        {" \t ", 0, P::Length},
        {QString(40, u'a'), 0, P::None},
        {QString(41, u'a'), 0, P::Length},
        {QString(" ") + QString(40, u'a') + " ", 0, P::None},
        {QString("😀").repeated(40), 0, P::None}, // characters, not UTF-16 units
        {QString("😀").repeated(41), 0, P::Length},
        {"Ann\nMarie", 0, P::Length},
        {"张伟", 0, P::None},
        {"Łukasz", 0, P::None},
        {"sam", 0, P::Taken},
        {"ÉLODIE", 0, P::Taken}, // case ignored beyond ASCII too
        {"SAM", 2, P::None},      // renaming oneself
        {"SAM", 1, P::Taken},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // tidy runs before check, so the space-padded cases pass.
        EXPECT_EQ(Learners::check(Learners::tidy(c.typed), learners, c.self), c.problem);
    }
}

TEST_F(LearnerStore, TheSettingsNameTheLearnerOrMakeThem)
{
    ASSERT_EQ(store.open(path), HistoryStore::OpenResult::Opened);
    // Stored while no learner exists; the end of the test shows it goes to the first learner made.
    ASSERT_TRUE(store.append(answer(1, 5))); // stored before any learner
    // Each step passes the settings' wanted name with account name pat. A wanted name that is
    // unusable (41 characters, empty, or with a line break) falls back to pat, made as the first
    // learner when none exists. A usable new name creates a learner. A name matching one ignoring
    // case chooses that learner in its stored spelling.
    const struct
    {
        QString wanted;
        QString chosen;
        int learnersAfter;
    } steps[] = {
        {QString(41, u'x'), "pat", 1}, // no usable name and no learner: the account's
        {"", "pat", 1},                // the first learner
        {"KIM", "KIM", 2},             // a name no learner has yet is made
        {"kim", "KIM", 2},             // case ignored
        {"Pat", "pat", 2},
        {"a\nb", "pat", 2},
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(s.wanted.toStdString());
        const std::optional<Learner> chosen = Learners::chooseAtOpen(store, s.wanted, QStringLiteral("pat"));
        ASSERT_TRUE(chosen);
        EXPECT_EQ(chosen->name, s.chosen);
        EXPECT_EQ(store.learners().size(), s.learnersAfter);
    }
    // learners().first() is pat, who holds the early answer; the last, KIM, has none.
    store.setCurrentLearner(store.learners().first().id);
    EXPECT_EQ(store.records().size(), 1); // the answer from before went to the first learner only
    store.setCurrentLearner(store.learners().last().id);
    EXPECT_TRUE(store.records().isEmpty());
}
