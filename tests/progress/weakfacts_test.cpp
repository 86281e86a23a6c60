/*
 * Checks WeakFacts::draw, which turns a ProgressMap into the lines of the weak-facts sheet using a
 * RandomSource for their order, and WeakFacts::columns and line, which spread those exercises and
 * their answers over three columns. Tests build the map from answer records stamped whole days
 * before a fixed moment, then check which facts are drawn, how often, and that no fact repeats on
 * consecutive lines.
 */
#include "weakfacts.h"

#include "randomsource.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <map>

namespace {

// A RandomSource seeded for repeatable draws; random(n) returns a value from 0 to n - 1.
class SeededRandom : public RandomSource
{
public:
    explicit SeededRandom(quint32 seed) : m_generator(seed) {}
    int random(int n) override { return int(m_generator.bounded(n)); }

private:
    QRandomGenerator m_generator;
};

constexpr qint64 kDay = 86'400'000;
// A fixed moment in milliseconds since the epoch from which every answer is dated back.
constexpr qint64 kNow = 1'800'000'000'000;

AnswerRecord answer(int table, int multiplier, Verdict verdict, qint64 daysAgo = 0,
                    FactOperation op = FactOperation::Multiply)
{
    AnswerRecord r;
    r.moment = kNow - daysAgo * kDay;
    r.judged.table = table;
    r.judged.multiplier = multiplier;
    r.judged.operation = op;
    r.judged.verdict = verdict;
    // 1500 ms is under the 3000 ms limit, so every Right here is fluent.
    r.thinkingMs = 1500;
    return r;
}

using Fact = std::tuple<int, int, int>;
using Count = std::map<Fact, int>;
// The key for counting: operation as an int (multiply 0, divide 1 in these tests), table,
// multiplier.
Fact factOf(const WeakExercise &e)
{
    return {int(e.operation), e.table, e.multiplier};
}
Count countOf(const QVector<WeakExercise> &drawn)
{
    Count count;
    for (const WeakExercise &e : drawn)
        ++count[factOf(e)];
    return count;
}

// Compares whole exercises, operation included, with WeakExercise's own ==.
void expectNoFactTwiceInARow(const QVector<WeakExercise> &drawn)
{
    for (qsizetype i = 1; i < drawn.size(); ++i)
        ASSERT_FALSE(drawn[i] == drawn[i - 1]) << "line " << i;
}

} // namespace

// As a parent found it: five facts answered at most three times, three right and two wrong.
TEST(WeakFacts, TheMissedFactsFillTheSheetAndFactsNeverMissedComeAfter)
{
    // 9 x 6 is missed three times, nothing typed, revealed and right late, and 7 x 8 once. 2 x 3,
    // 4 x 5 and 54 ÷ 6 are right but too few to be mastered, and 3 x 3 is mastered.
    const QVector<AnswerRecord> records = {
        answer(2, 3, Verdict::Right), answer(2, 3, Verdict::Right),
        answer(4, 5, Verdict::Right),
        answer(6, 9, Verdict::Right, 0, FactOperation::Divide),
        answer(7, 8, Verdict::Right), answer(7, 8, Verdict::Wrong), answer(7, 8, Verdict::Right),
        answer(9, 6, Verdict::NothingTyped), answer(9, 6, Verdict::Revealed), answer(9, 6, Verdict::RightLate),
        answer(3, 3, Verdict::Right), answer(3, 3, Verdict::Right), answer(3, 3, Verdict::Right), // mastered
    };
    const ProgressMap map = ProgressMap::build(records);
    for (quint32 seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        SeededRandom random(seed);
        const QVector<WeakExercise> drawn = WeakFacts::draw(map, random);
        const Count count = countOf(drawn);
        expectNoFactTwiceInARow(drawn);
        // 9 x 6, missed three times, has six lines to 7 x 8's two; three are left out, as they could
        // only follow each other.
        ASSERT_EQ(drawn.size(), 5 + 3);
        for (qsizetype i = 0; i < 5; ++i)
            EXPECT_EQ(factOf(drawn[i]), (i % 2 ? Fact{0, 7, 8} : Fact{0, 9, 6})) << "line " << i;
        // Then the facts still learning, never missed, once each; the mastered one never.
        EXPECT_EQ(count.count({0, 2, 3}) + count.count({0, 4, 5}) + count.count({1, 6, 9}), 3u);
        EXPECT_EQ(count.count({0, 3, 3}), 0u);
    }
    SeededRandom a(7), b(7);
    // a has already drawn once, and an empty map still gives no lines.
    EXPECT_EQ(WeakFacts::draw(map, a), WeakFacts::draw(map, b)); // a seeded source gives the same sheet
    EXPECT_TRUE(WeakFacts::draw(ProgressMap{}, a).isEmpty());
}

TEST(WeakFacts, LinesFollowHowOftenAndHowRecentlyAFactWasMissed)
{
    QVector<AnswerRecord> records;
    // The weights below give 1 for a miss today, 0.5 for one a week back and 0.25 for one two
    // weeks back.
    for (int i = 0; i < 4; ++i)
        records << answer(8, 7, Verdict::Wrong); // often, today
    records << answer(6, 7, Verdict::Wrong, 14) // once, two weeks before
            << answer(6, 8, Verdict::Wrong);    // once, today
    // Only tables 1 to 5 pass the test, so 5 x 12 = 60 facts, and 6 x 7 and 6 x 8 keep their own
    // answers.
    for (int m = 1; m <= 12; ++m)
        for (int t = 1; t <= 8; ++t)
            if (t < 6)
                records << answer(t, m, Verdict::WrongLate, 7); // sixty more, a week ago
    const ProgressMap map = ProgressMap::build(records);
    EXPECT_EQ(map.cell(FactOperation::Multiply, 8, 7).misses, 4);
    EXPECT_DOUBLE_EQ(map.cell(FactOperation::Multiply, 8, 7).missWeight, 4.0);
    EXPECT_DOUBLE_EQ(map.cell(FactOperation::Multiply, 6, 7).missWeight, 0.25);
    EXPECT_DOUBLE_EQ(map.cell(FactOperation::Multiply, 1, 1).missWeight, 0.5);

    SeededRandom random(3);
    const QVector<WeakExercise> drawn = WeakFacts::draw(map, random);
    expectNoFactTwiceInARow(drawn);
    const Count count = countOf(drawn);
    // The most missed fact is capped at the repeat limit, counted as 6 in the total below. 6 x 8's
    // weight of 1 is a quarter of 4, giving 6 / 4 = 1.5 lines, drawn as 2. The smaller weights
    // still get one line each.
    EXPECT_EQ(count.at({0, 8, 7}), WeakFacts::kMaxRepeats);
    EXPECT_EQ(count.at({0, 6, 8}), 2); // a quarter of the weight: 1.5 lines
    EXPECT_EQ(count.at({0, 6, 7}), 1); // at least one
    EXPECT_EQ(count.at({0, 1, 1}), 1);
    EXPECT_EQ(drawn.size(), 6 + 2 + 1 + 60);

    // More missed facts than lines: the 72 most missed, once each.
    QVector<AnswerRecord> many;
    // All 288 facts of both operations are missed once, those with tables above 6 a month back, so
    // the sheet fills up with the recent misses only.
    for (int op = 0; op < 2; ++op)
        for (int t = 1; t <= 12; ++t)
            for (int m = 1; m <= 12; ++m)
                many << answer(t, m, Verdict::Wrong, t > 6 ? 30 : 0, FactOperation(op));
    const QVector<WeakExercise> full = WeakFacts::draw(ProgressMap::build(many), random);
    ASSERT_EQ(full.size(), WeakFacts::kExercises);
    for (const auto &[fact, n] : countOf(full)) {
        EXPECT_EQ(n, 1);
        // Element 1 of the key is the table.
        EXPECT_LE(std::get<1>(fact), 6) << "a fact missed long ago before a recent one";
    }
}

TEST(WeakFacts, NeverTheSameFactOnTwoLinesInARow)
{
    // 200 rounds of random histories: up to 30 facts, each with 1 to 8 answers of random verdict,
    // age up to 39 days and operation.
    QRandomGenerator generator(11);
    for (int round = 0; round < 200; ++round) {
        QVector<AnswerRecord> records;
        const int facts = 1 + int(generator.bounded(30));
        for (int f = 0; f < facts; ++f) {
            const int t = 1 + int(generator.bounded(12)), m = 1 + int(generator.bounded(12));
            for (int n = int(generator.bounded(8)); n >= 0; --n)
                records << answer(t, m, Verdict(generator.bounded(6)), generator.bounded(40),
                                  FactOperation(generator.bounded(2)));
        }
        SeededRandom random(round);
        const QVector<WeakExercise> drawn = WeakFacts::draw(ProgressMap::build(records), random);
        SCOPED_TRACE(round);
        ASSERT_LE(drawn.size(), WeakFacts::kExercises);
        expectNoFactTwiceInARow(drawn);
    }
}

TEST(WeakFacts, TheAnswerKeyMatchesTheExercisesLineByLine)
{
    QVector<WeakExercise> exercises;
    // kExercises lines that alternate between the operations and run through tables and
    // multipliers from 1 to 12.
    for (int i = 0; i < WeakFacts::kExercises; ++i)
        exercises.append({FactOperation(i % 2), i % 12 + 1, (i * 5) % 12 + 1});
    // The same exercises laid out twice: with blanks for the sheet, and with results for the key.
    const auto questions = WeakFacts::columns(exercises, "÷", false);
    const auto key = WeakFacts::columns(exercises, "÷", true);
    for (int c = 0; c < 3; ++c) {
        ASSERT_EQ(questions[c].size(), 50); // as the random sheet: 24 exercises, 26 blank lines
        ASSERT_EQ(key[c].size(), 50);
        EXPECT_EQ(questions[c].at(24), " ");
        EXPECT_EQ(questions[c].at(25), " ");
        for (int i = 0; i < 50; ++i) {
            const QString &q = questions[c].at(i);
            if (q == " ")
                continue;
            SCOPED_TRACE(q.toStdString());
            ASSERT_TRUE(q.endsWith(" =  ____"));
            const QString k = key[c].at(i);
            // The question ends " =  ____" with two spaces and the key "= " with one, so dropping
            // the last seven characters and adding "= " gives the start of the key line.
            EXPECT_TRUE(k.startsWith(q.chopped(7) + "= "));
            const QStringList parts = k.split(' ');
            // A key line splits on spaces into operand, sign, operand, "=", result. Division must
            // come out exact, not only by integer division.
            const int a = parts[0].toInt(), b = parts[2].toInt(), result = parts[4].toInt();
            EXPECT_EQ(parts[1] == "x" ? a * b : a / b, result);
            EXPECT_TRUE(parts[1] == "x" || a == b * result);
        }
    }
    // A division shows its dividend, table × multiplier, before the table; the sign is the one
    // passed in.
    EXPECT_EQ(WeakFacts::line({FactOperation::Divide, 7, 3}, ":", false), "21 : 7 =  ____");
    // Multiplication keeps "x" whatever sign is passed, and names the multiplier first.
    EXPECT_EQ(WeakFacts::line({FactOperation::Multiply, 7, 3}, ":", true), "3 x 7 = 21");
}
