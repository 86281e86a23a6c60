/*
 * Checks how one fact's mastery is judged from its timed verdicts, how the fluency limit follows
 * from a thinking time, how ProgressMap::build groups answer records into per-operation grids with
 * counts and medians, and where each reporting period starts. Each test feeds hand-built values
 * straight into these functions; no test shares state with another.
 */
#include "mastery.h"

#include <gtest/gtest.h>

namespace {

constexpr Verdict R = Verdict::Right, W = Verdict::Wrong, RL = Verdict::RightLate,
                  WL = Verdict::WrongLate, N = Verdict::NothingTyped, V = Verdict::Revealed;

// Sets only the judged fields and the thinking time and leaves moment at its default, so period
// filtering plays no part here. The default 1000 ms is under the 3000 ms limit, so a Right built
// this way counts as fluent.
AnswerRecord record(int table, int multiplier, Verdict verdict, qint64 ms = 1000,
                    FactOperation op = FactOperation::Multiply)
{
    AnswerRecord r;
    r.judged.table = table;
    r.judged.multiplier = multiplier;
    r.judged.operation = op;
    r.judged.verdict = verdict;
    r.thinkingMs = ms;
    return r;
}

} // namespace

TEST(MasteryRule, TheLastThreeAnswersRightAndFluent)
{
    using A = MasteryRule::TimedVerdict;
    // edge sits exactly on the 3000 ms limit and counts as fluent, while slow is one millisecond
    // over, so the limit is inclusive.
    const A r{R, 1000}, slow{R, 3001}, edge{R, 3000};
    struct Case { const char *name; QVector<A> history; Mastery expected; };
    // Only the last three answers decide. If the last answer is not a fluent or slow Right, the
    // fact needs work; a late Right last also counts as needing work. If the last answer is Right
    // but a slow, late or revealed answer sits among the last three, the fact is still learning.
    // Older errors before a clean streak of three no longer count.
    const Case cases[] = {
        {"nothing", {}, Mastery::NotSeen},
        {"one right", {r}, Mastery::Learning},
        {"two right", {r, r}, Mastery::Learning},
        {"three right", {r, r, r}, Mastery::Mastered},
        {"three right, the slowest at the limit", {r, edge, r}, Mastery::Mastered},
        {"old error, three right since", {{W, 900}, {W, 900}, r, r, r}, Mastery::Mastered},
        {"late before the streak", {{RL, 9000}, r, r, r}, Mastery::Mastered},
        {"slow before the streak", {slow, r, r, r}, Mastery::Mastered},
        {"right but slow among the last three", {r, slow, r}, Mastery::Learning},
        {"right but slow last", {r, r, r, {R, 14000}}, Mastery::Learning},
        {"late among the last three", {r, {RL, 900}, r}, Mastery::Learning},
        {"revealed among the last three", {r, {V, 900}, r, r}, Mastery::Learning},
        {"last wrong", {r, r, r, {W, 900}}, Mastery::NeedsWork},
        {"last right but late", {r, r, r, {RL, 900}}, Mastery::NeedsWork},
        {"last wrong and late", {{WL, 900}}, Mastery::NeedsWork},
        {"last empty", {r, {N, 900}}, Mastery::NeedsWork},
        {"last revealed", {r, r, r, {V, 900}}, Mastery::NeedsWork},
        {"right after an error", {{W, 900}, r}, Mastery::Learning},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MasteryRule::of(c.history), c.expected);
    }
}

TEST(MasteryRule, TheFluencyLimitIsThreeSecondsOrAShorterThinkingTime)
{
    // Limits at or under three seconds follow the thinking time, and a longer one such as 15 is
    // capped at 3000 ms.
    EXPECT_EQ(MasteryRule::fluentLimitMs(0), 3000); // no thinking time set
    EXPECT_EQ(MasteryRule::fluentLimitMs(1), 1000);
    EXPECT_EQ(MasteryRule::fluentLimitMs(2), 2000);
    EXPECT_EQ(MasteryRule::fluentLimitMs(3), 3000);
    EXPECT_EQ(MasteryRule::fluentLimitMs(15), 3000);

    // The slowest answer, 1900 ms, is under the two-second limit, so the fact is Mastered, but
    // over the one-second limit, so it drops to Learning.
    const QVector<MasteryRule::TimedVerdict> answers = {{R, 1500}, {R, 1200}, {R, 1900}};
    EXPECT_EQ(MasteryRule::of(answers, MasteryRule::fluentLimitMs(2)), Mastery::Mastered);
    EXPECT_EQ(MasteryRule::of(answers, MasteryRule::fluentLimitMs(1)), Mastery::Learning);
    // Through the map as the window builds it.
    const QVector<AnswerRecord> records = {record(7, 3, R, 1500), record(7, 3, R, 1200), record(7, 3, R, 1900)};
    // Without a second argument, build uses the default 3000 ms limit; passing 1000 makes the 1500
    // and 1900 ms answers slow.
    EXPECT_EQ(ProgressMap::build(records).cell(FactOperation::Multiply, 7, 3).mastery, Mastery::Mastered);
    EXPECT_EQ(ProgressMap::build(records, 1000).cell(FactOperation::Multiply, 7, 3).mastery, Mastery::Learning);
}

TEST(ProgressMap, GroupsAnswersByFactWithTotalsAndMedians)
{
    // The multiply 7 x 3 history ends with three fluent Rights, so an early Wrong does not stop it
    // being Mastered. 7 x 4 ends Wrong, and the single 9000 ms divide answer is right but slow.
    // The two records beyond the 12 x 12 grid are left out of every count, giving 7 answers of 9.
    const QVector<AnswerRecord> records = {
        record(7, 3, W, 4000), record(7, 3, R, 1000), record(7, 3, R, 3000), record(7, 3, R, 2000),
        record(7, 4, R, 500), record(7, 4, W, 1500),
        record(7, 3, R, 9000, FactOperation::Divide),
        record(13, 3, R), record(7, 0, R), // outside the grid
    };
    const ProgressMap map = ProgressMap::build(records);
    EXPECT_EQ(map.answers, 7);

    const FactCell &seven3 = map.cell(FactOperation::Multiply, 7, 3);
    EXPECT_EQ(seven3.mastery, Mastery::Mastered);
    EXPECT_EQ(seven3.answers, 4);
    EXPECT_EQ(seven3.right, 3);
    // The median takes every answer's time, the wrong one too, and averages the two middle values
    // of an even count: (2000 + 3000) / 2.
    EXPECT_EQ(seven3.medianMs, 2500); // 1000 2000 3000 4000
    EXPECT_EQ(map.cell(FactOperation::Multiply, 7, 4).mastery, Mastery::NeedsWork);
    // Two answers, 500 and 1500 ms, give (500 + 1500) / 2 = 1000.
    EXPECT_EQ(map.cell(FactOperation::Multiply, 7, 4).medianMs, 1000);
    EXPECT_EQ(map.cell(FactOperation::Divide, 7, 3).mastery, Mastery::Learning);
    EXPECT_EQ(map.cell(FactOperation::Divide, 7, 3).medianMs, 9000);
    EXPECT_EQ(map.cell(FactOperation::Multiply, 3, 7).mastery, Mastery::NotSeen);
    // A fact with no answers reports -1 instead of a time.
    EXPECT_EQ(map.cell(FactOperation::Multiply, 3, 7).medianMs, -1);

    // tables is indexed by operation, then by table - 1: index 0 is multiply, so [0][6] is table
    // 7, summing 7 x 3's 4 answers and 7 x 4's 2, with 3 + 1 right.
    EXPECT_EQ(map.tables[0][6].answers, 6);
    EXPECT_EQ(map.tables[0][6].right, 4);
    EXPECT_EQ(map.tables[1][6].answers, 1);
    EXPECT_EQ(map.tables[0][11].answers, 0);
}

TEST(ProgressMap, PeriodsStartAtMidnightOrDaysBack)
{
    // Today starts at that day's midnight, the day-count periods go back whole calendar days
    // keeping the time of day, and All starts at the epoch, 0.
    const QDateTime now(QDate(2026, 3, 10), QTime(15, 30));
    EXPECT_EQ(periodStart(Period::Today, now), QDateTime(QDate(2026, 3, 10), QTime(0, 0)).toMSecsSinceEpoch());
    EXPECT_EQ(periodStart(Period::SevenDays, now), QDateTime(QDate(2026, 3, 3), QTime(15, 30)).toMSecsSinceEpoch());
    EXPECT_EQ(periodStart(Period::ThirtyDays, now), QDateTime(QDate(2026, 2, 8), QTime(15, 30)).toMSecsSinceEpoch());
    EXPECT_EQ(periodStart(Period::All, now), 0);
}
