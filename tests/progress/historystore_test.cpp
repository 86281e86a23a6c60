/*
 * Exercises the history store and the answer recorder. Records appended through HistoryStore must
 * come back field for field after reopening. Rows inserted directly with out-of-range values must
 * be dropped or zeroed when read. Files the store cannot use are either set aside (junk or a
 * foreign table) or left untouched (a newer schema, an unreadable middle). The recorder tests
 * drive a controllable clock and a fake sink to check that thinking time runs from operationShown
 * to answerJudged minus time spent away, and that a failing store is reported once while the
 * observer still sees every answer.
 */
#include "answerrecorder.h"
#include "historystore.h"
#include "newerhistory.h"
#include "tempfolders.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

// Every field is set to a non-default value (Divide, crossed and replayed true, a typed answer,
// nonzero thinking time), so any field lost or swapped on the round trip shows up; only moment and
// verdict vary between calls.
AnswerRecord sample(qint64 moment, Verdict verdict)
{
    AnswerRecord r;
    r.moment = moment;
    r.judged = {7, 8, FactOperation::Divide, true, true, verdict, QStringLiteral("56")};
    r.thinkingMs = 1234;
    return r;
}

// Each test gets its own temporary folder, and path names the store's file inside it, so no test
// sees another's history.
struct Store : ::testing::Test
{
    TempFolders temp;
    QString path = temp.root() + HistoryStore::kFileName;
};

} // namespace

TEST_F(Store, KeepsEveryFieldAcrossReopeningInWalModeWithItsSchemaVersion)
{
    {
        HistoryStore store;
        ASSERT_EQ(store.open(path), HistoryStore::OpenResult::Opened);
        // Appends one record per verdict from 0 up to Revealed, at moments 1000 upward; the size
        // check below expects six, so Revealed is the value 5 here.
        for (int v = 0; v <= int(Verdict::Revealed); ++v)
            ASSERT_TRUE(store.append(sample(1000 + v, Verdict(v))));
    }
    // The first store was destroyed at the end of the block above, so the records must survive
    // being opened again by a new store.
    HistoryStore store;
    ASSERT_EQ(store.open(path), HistoryStore::OpenResult::Opened);
    EXPECT_EQ(store.schemaVersion(), HistoryStore::kSchemaVersion);
    const QVector<AnswerRecord> all = store.records();
    ASSERT_EQ(all.size(), 6);
    for (int v = 0; v < 6; ++v) {
        const AnswerRecord &r = all.at(v);
        EXPECT_EQ(r.moment, 1000 + v);
        EXPECT_EQ(r.judged.verdict, Verdict(v));
        EXPECT_EQ(r.judged.table, 7);
        EXPECT_EQ(r.judged.multiplier, 8);
        EXPECT_EQ(r.judged.operation, FactOperation::Divide);
        EXPECT_TRUE(r.judged.crossed);
        EXPECT_TRUE(r.judged.replayed);
        EXPECT_EQ(r.judged.answer, "56");
        EXPECT_EQ(r.thinkingMs, 1234);
    }
    // records(from) keeps moments at or after the bound, so from 1004 the records at 1004 and 1005
    // come back, two of the six.
    EXPECT_EQ(store.records(1004).size(), 2);

    // Read for the map: the same records but for the typed answer, also with values out of range.
    QSqlQuery odd(QSqlDatabase::database(QSqlDatabase::connectionNames().constFirst()));
    // Four rows bypass append. Moment 2000 has table 300, and 2001 has multiplier -4, both with
    // valid verdicts. Moments 2002 and 2003 have verdicts 9 and -1, outside the 0 to 5 used above.
    ASSERT_TRUE(odd.exec("INSERT INTO answers (moment, table_no, multiplier, operation, crossed, replayed, verdict,"
                         " answer, thinking_ms) VALUES (2000, 300, 7, 0, 0, 0, 1, '', 5), (2001, 3, -4, 1, 0, 1, 2, '', 6),"
                         " (2002, 3, 4, 0, 0, 0, 9, '', 7), (2003, 3, 4, 0, 0, 0, -1, '', 8)"));
    const QVector<AnswerRecord> all2 = store.records();
    const QVector<AnswerRecord> light = store.records(0, nullptr, HistoryStore::Fields::WithoutAnswers);
    // Eight records are the six appended plus the rows at 2000 and 2001; both the full read and
    // the WithoutAnswers read drop the two unknown verdicts.
    ASSERT_EQ(all2.size(), 8); // the two unknown verdicts left out
    ASSERT_EQ(light.size(), 8);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(light[i].moment, all2[i].moment);
        EXPECT_EQ(light[i].judged.verdict, all2[i].judged.verdict);
        EXPECT_EQ(light[i].judged.operation, all2[i].judged.operation);
        EXPECT_EQ(light[i].judged.crossed, all2[i].judged.crossed);
        EXPECT_EQ(light[i].judged.replayed, all2[i].judged.replayed);
        EXPECT_EQ(light[i].thinkingMs, all2[i].thinkingMs);
        EXPECT_TRUE(light[i].judged.answer.isEmpty());
        // Table and multiplier are compared only for the six appended records; the two odd rows
        // are checked against fixed values after the loop.
        if (i < 6) {
            EXPECT_EQ(light[i].judged.table, all2[i].judged.table);
            EXPECT_EQ(light[i].judged.multiplier, all2[i].judged.multiplier);
        }
    }
    // Out of the grid either way, never moved into it.
    EXPECT_EQ(light[6].judged.table, 0);
    // Row 2000 comes back with table 300 read as 0 and multiplier 7 kept. Row 2001 comes back with
    // multiplier -4 read as 0, while table 3, operation 1 (Divide), verdict 2 (RightLate) and
    // replayed stay as stored.
    EXPECT_EQ(light[6].judged.multiplier, 7);
    EXPECT_EQ(light[7].judged.table, 3);
    EXPECT_EQ(light[7].judged.multiplier, 0);
    EXPECT_EQ(light[7].judged.operation, FactOperation::Divide);
    EXPECT_EQ(light[7].judged.verdict, Verdict::RightLate);
    EXPECT_TRUE(light[7].judged.replayed);

    // Uses the first registered connection name, which here is the store's, to confirm the file
    // was switched to write-ahead logging.
    QSqlQuery q(QSqlDatabase::database(QSqlDatabase::connectionNames().constFirst()));
    ASSERT_TRUE(q.exec("PRAGMA journal_mode") && q.next());
    EXPECT_EQ(q.value(0).toString(), "wal");

    // After clear, none of the rows remain, including the raw rows inserted above.
    EXPECT_TRUE(store.clear());
    EXPECT_TRUE(store.records().isEmpty());
}

TEST_F(Store, SetsADamagedFileAsideAndStartsANewHistory)
{
    // The text repeated 100 times makes a file that exists and is not empty, yet is no SQLite
    // database.
    const QByteArray junk = "this is not a database, just some text that a user put here\n";
    TempFolders::put(temp.root(), HistoryStore::kFileName, junk.repeated(100));
    HistoryStore store;
    // Replaced means the old file was moved to setAsidePath, where it must match the junk byte for
    // byte, and a fresh history was started that accepts appends at once.
    ASSERT_EQ(store.open(path), HistoryStore::OpenResult::Replaced);
    ASSERT_FALSE(store.setAsidePath().isEmpty());
    QFile aside(store.setAsidePath());
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), junk.repeated(100));
    EXPECT_TRUE(store.append(sample(1, Verdict::Right)));
    EXPECT_EQ(store.records().size(), 1);
}

TEST_F(Store, SetsAsideADatabaseWhoseAnswersTableIsNotOurs)
{
    {
        // A separate named connection creates an answers table of another shape; it is closed and
        // removed before the store opens the same file.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "foreign");
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(QSqlQuery(db).exec("CREATE TABLE answers (question TEXT)"));
        db.close();
    }
    QSqlDatabase::removeDatabase("foreign");
    HistoryStore store;
    // A table named answers is not enough: its columns differ, so the file is set aside and the
    // new history still takes an append.
    EXPECT_EQ(store.open(path), HistoryStore::OpenResult::Replaced);
    EXPECT_TRUE(QFile::exists(store.setAsidePath()));
    EXPECT_TRUE(store.append(sample(1, Verdict::Wrong)));
}

TEST_F(Store, LeavesAHistoryOfANewerVersionAlone)
{
    // A history with a newer schema gives Unavailable: the file stays in place and appends fail
    // rather than write into it.
    ASSERT_TRUE(writeNewerHistory(path));
    HistoryStore store;
    EXPECT_EQ(store.open(path), HistoryStore::OpenResult::Unavailable);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_FALSE(store.append(sample(1, Verdict::Right)));
}

TEST_F(Store, AFolderThatTakesNoFileStoresNothingAndSaysSoOnce)
{
    // A file where the folder should be: nothing can be created there, whatever the rights.
    TempFolders::put(temp.root(), "blocked", "x");
    HistoryStore store;
    // The folder part of this path is an ordinary file, so the open gives Unavailable.
    EXPECT_EQ(store.open(temp.root() + "blocked/" + HistoryStore::kFileName), HistoryStore::OpenResult::Unavailable);
    int messages = 0;
    qint64 now = 0;
    // The recorder takes the unavailable store as its sink, a clock lambda and a failure callback.
    // Three failed appends must produce one message and leave failed() true, while the observer is
    // still called for all three answers.
    AnswerRecorder recorder(store, [&] { return now; }, [&] { ++messages; });
    int observed = 0; // adaptive practice follows the answers all the same
    recorder.setObserver([&](const AnswerRecord &) { ++observed; });
    for (int i = 0; i < 3; ++i) {
        recorder.operationShown();
        recorder.answerJudged({});
    }
    EXPECT_EQ(messages, 1);
    EXPECT_TRUE(recorder.failed());
    EXPECT_EQ(observed, 3);
}

TEST(Recorder, StampsTheMomentAndTheTimeSinceTheOperationWasShown)
{
    struct Sink : AnswerSink
    {
        QVector<AnswerRecord> stored;
        bool append(const AnswerRecord &r) override { stored.append(r); return true; }
    } sink;
    // Shown at 50000 and judged 2345 ms later, the record's moment is the judging time 52345 and
    // thinkingMs is 2345. The second judgement has no new operationShown and comes with the clock
    // 10000 ms behind the show, so the negative difference is stored as 0.
    qint64 now = 50'000;
    AnswerRecorder recorder(sink, [&] { return now; }, [] { FAIL() << "nothing fails here"; });
    recorder.operationShown();
    now += 2'345;
    JudgedAnswer judged;
    judged.table = 9;
    judged.verdict = Verdict::WrongLate;
    recorder.answerJudged(judged);
    now -= 10'000; // the clock set back
    recorder.answerJudged(judged);
    ASSERT_EQ(sink.stored.size(), 2);
    EXPECT_EQ(sink.stored[0].moment, 52'345);
    EXPECT_EQ(sink.stored[0].thinkingMs, 2'345);
    EXPECT_EQ(sink.stored[0].judged.table, 9);
    EXPECT_EQ(sink.stored[0].judged.verdict, Verdict::WrongLate);
    EXPECT_EQ(sink.stored[1].thinkingMs, 0);
}

// Time with another window over the drill (a dialog, the progress map, another program) is not
// thinking time; it is left out however the away spells fall around the operation.
TEST(Recorder, CountsOnlyTheTimeTheOperationWasInFrontOfTheChild)
{
    struct Sink : AnswerSink
    {
        QVector<AnswerRecord> stored;
        bool append(const AnswerRecord &r) override { stored.append(r); return true; }
    } sink;
    qint64 now = 0;
    AnswerRecorder recorder(sink, [&] { return now; }, [] { FAIL() << "nothing fails here"; });
    struct Step { qint64 after; enum { Show, Away, Back, Judge } what; };
    struct Case { const char *name; std::vector<Step> steps; qint64 expected; };
    // Each step gives the delay before it. In 'twice away', 300 before the first spell, 700
    // between spells and 1000 after sum to 2000. In 'away repeated', a second Away or Back changes
    // nothing, so the spell runs from the first Away to the first Back, leaving 100 + 100 + 100.
    // In 'shown while away', only the 800 after Back counts. In the last case, a spell ending
    // before Show costs nothing.
    const Case cases[] = {
        {"in sight throughout", {{0, Step::Show}, {2000, Step::Judge}}, 2000},
        {"the colour dialog open in between", {{0, Step::Show}, {1000, Step::Away}, {75'000, Step::Back}, {1000, Step::Judge}}, 2000},
        {"judged while away", {{0, Step::Show}, {1500, Step::Away}, {10'000, Step::Judge}}, 1500},
        {"shown while away", {{0, Step::Away}, {500, Step::Show}, {4000, Step::Back}, {800, Step::Judge}}, 800},
        {"twice away", {{0, Step::Show}, {300, Step::Away}, {10'000, Step::Back}, {700, Step::Away},
                        {5000, Step::Back}, {1000, Step::Judge}}, 2000},
        {"away repeated", {{0, Step::Show}, {100, Step::Away}, {100, Step::Away}, {100, Step::Back},
                           {100, Step::Back}, {100, Step::Judge}}, 300},
        {"away spell of the operation before", {{0, Step::Away}, {9000, Step::Back}, {10, Step::Show}, {1200, Step::Judge}}, 1200},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The same recorder is reused across cases, so each case starts back in sight with an
        // empty sink and must produce exactly one record.
        recorder.setAway(false);
        sink.stored.clear();
        for (const Step &step : c.steps) {
            now += step.after;
            switch (step.what) {
            case Step::Show: recorder.operationShown(); break;
            case Step::Away: recorder.setAway(true); break;
            case Step::Back: recorder.setAway(false); break;
            case Step::Judge: recorder.answerJudged({}); break;
            }
        }
        ASSERT_EQ(sink.stored.size(), 1);
        EXPECT_EQ(sink.stored[0].thinkingMs, c.expected);
    }
}

// A history whose pages cannot all be read says so, and the file is not changed by trying.
TEST_F(Store, ADamagedPageMakesTheHistoryUnreadableAndLeavesTheFileAlone)
{
    {
        HistoryStore store;
        ASSERT_EQ(store.open(path), HistoryStore::OpenResult::Opened);
        // 3000 records make the file larger than 16 blocks of 4096 bytes (checked below), so
        // overwriting its middle can leave its start intact.
        for (int i = 0; i < 3000; ++i)
            ASSERT_TRUE(store.append(sample(i, Verdict::Right)));
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const qint64 size = file.size();
    ASSERT_GT(size, 16 * 4096);
    // Overwrites 32768 bytes from the middle with one filler byte, then keeps a copy of the whole
    // damaged file to compare with after the store has tried to read it.
    file.seek(size / 2);
    file.write(QByteArray(8 * 4096, '\xA5'));
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray damaged = file.readAll();
    file.close();

    {
        HistoryStore store;
        ASSERT_EQ(store.open(path), HistoryStore::OpenResult::Opened); // its first page is sound
        bool readable = true;
        // Reading everything fails part way. The result is an empty list with readable false and
        // an error text, so a caller can tell an unreadable history from an empty one, and a
        // second read reports the same.
        EXPECT_TRUE(store.records(0, &readable).isEmpty());
        EXPECT_FALSE(readable);
        EXPECT_FALSE(store.lastError().isEmpty());
        store.records(0, &readable); // asked again: still unreadable, not empty
        EXPECT_FALSE(readable);
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file must still match the damaged copy byte for byte, and no *.damaged-* copy may
    // appear: a failed read neither rewrites nor sets the file aside.
    EXPECT_EQ(file.readAll(), damaged);
    EXPECT_TRUE(QDir(temp.root()).entryList({"*.damaged-*"}).isEmpty());

    // A store that was never opened also reports readable false.
    HistoryStore closed;
    bool readable = true;
    closed.records(0, &readable);
    EXPECT_FALSE(readable) << "a store that is not open has nothing readable";
}
