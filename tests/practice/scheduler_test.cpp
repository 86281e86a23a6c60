#include "adaptivepractice.h"
#include "fakes.h"
#include "practicescheduler.h"

#include <QSet>

#include <random>

namespace {

constexpr qint64 kDay = 86'400'000;
constexpr qint64 kFluent = 1200; // thinking times of the child's answers
constexpr qint64 kSlow = 5000;
constexpr FactOperation kX = FactOperation::Multiply;
constexpr FactOperation kDiv = FactOperation::Divide;

// A uniform generator with a fixed seed, for runs too long to script.
class SeededRandom : public RandomSource
{
public:
    std::mt19937 generator{7};
    int random(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(generator); }
};

FactFrame frameOf(QVector<int> tables, int smallest, bool multiply, bool divide)
{
    FactFrame frame{std::move(tables), {}, multiply, divide};
    for (int m = smallest; m <= 12; ++m)
        frame.multipliers.append(m);
    return frame;
}

AnswerRecord answer(const Fact &fact, Verdict verdict, qint64 thinkingMs, qint64 moment)
{
    AnswerRecord r;
    r.moment = moment;
    r.thinkingMs = thinkingMs;
    r.judged.operation = fact.operation;
    r.judged.table = fact.table;
    r.judged.multiplier = fact.multiplier;
    r.judged.verdict = verdict;
    return r;
}

// A scheduler on a clock that moves 5 seconds per answer, with a child the test describes.
struct Drive
{
    qint64 now = 100 * kDay;
    ScriptedRandom scripted;
    PracticeScheduler scheduler;

    explicit Drive(RandomSource *random = nullptr) : scheduler(random ? *random : scripted, [this] { return now; }) {}

    // Every fact of 'frame' answered right and fluently three times, days ago: known, none due.
    void knowsAll(const FactFrame &frame)
    {
        for (int day = 300; day >= 100; day -= 100)
            for (const FactOperation op : {kX, kDiv})
                for (const int t : frame.tables)
                    for (const int m : frame.multipliers)
                        scheduler.learn(answer({op, t, m}, Verdict::Right, kFluent, now - day * kDay));
    }

    // 'count' operations; 'child' gives the verdict and thinking time of each chosen fact. With
    // 'unansweredEvery', every so many operations are shown and left (the mode was changed).
    QVector<Fact> drill(const FactFrame &frame, int count,
                        const std::function<std::pair<Verdict, qint64>(const Fact &)> &child, int unansweredEvery = 0)
    {
        QVector<Fact> shown;
        for (int i = 0; i < count; ++i) {
            const Fact fact = scheduler.choose(frame);
            shown.append(fact);
            if (unansweredEvery > 0 && i % unansweredEvery == unansweredEvery - 1)
                continue;
            const auto [verdict, thinking] = child(fact);
            now += 5000;
            scheduler.learn(answer(fact, verdict, thinking, now));
        }
        return shown;
    }
};

QVector<int> positionsOf(const Fact &fact, const QVector<Fact> &shown)
{
    QVector<int> at;
    for (int i = 0; i < shown.size(); ++i)
        if (shown.at(i) == fact)
            at.append(i);
    return at;
}

const Fact k7x8{kX, 7, 8};

} // namespace

TEST(Scheduler, AMissedFactComesBackWithinAFewOperationsUntilFluentTwice)
{
    struct Case
    {
        const char *name;
        QVector<std::pair<Verdict, qint64>> answersTo7x8; // after the first miss, in order
        QVector<int> expectedPositions;                   // where 7 × 8 stands among the next 12
        bool outOfTheLoop;
    };
    const Case cases[] = {
        {"missed again and again", {{Verdict::Wrong, 0}, {Verdict::NothingTyped, 0}, {Verdict::Wrong, 0}, {Verdict::Wrong, 0}, {Verdict::RightLate, 0}, {Verdict::Wrong, 0}, {Verdict::Wrong, 0}},
         {2, 5, 8, 11}, false},
        {"fluent twice at once", {{Verdict::Right, kFluent}, {Verdict::Right, kFluent}}, {2, 7}, true},
        {"right but slow first", {{Verdict::Right, kSlow}, {Verdict::Right, kFluent}, {Verdict::Right, kFluent}}, {2, 5, 10}, true},
        {"revealed, then fluent twice", {{Verdict::Revealed, kFluent}, {Verdict::Right, kFluent}, {Verdict::Right, kFluent}}, {2, 5, 10}, true},
    };
    const FactFrame frame = frameOf({7}, 1, true, false);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Drive run;
        run.knowsAll(frame);
        run.scheduler.learn(answer(k7x8, Verdict::Wrong, 2000, run.now));
        int asked = 0;
        const QVector<Fact> shown = run.drill(frame, 12, [&](const Fact &f) {
            if (f == k7x8)
                return c.answersTo7x8.value(asked++, {Verdict::Right, kFluent});
            return std::pair{Verdict::Right, kFluent};
        });
        EXPECT_EQ(positionsOf(k7x8, shown), c.expectedPositions);
        EXPECT_EQ(run.scheduler.inShortLoop(k7x8), !c.outOfTheLoop);
    }
}

TEST(Scheduler, OnlyFactsOfTheFrameNeverTheSameTwiceInARowAndEveryOneInTheEnd)
{
    const FactFrame frames[] = {
        frameOf({7}, 1, true, false),
        frameOf({3, 7, 11}, 5, false, true),
        frameOf({2, 12}, 9, true, true),
        frameOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 1, true, true),
        frameOf({9}, 12, true, true), // two facts only: they take turns
    };
    for (const FactFrame &frame : frames) {
        SCOPED_TRACE(QStringLiteral("%1 tables from %2, x %3 ÷ %4")
                         .arg(frame.tables.size())
                         .arg(frame.multipliers.first())
                         .arg(frame.multiply)
                         .arg(frame.divide)
                         .toStdString());
        SeededRandom random;
        Drive run(&random);
        std::mt19937 child(3);
        const int facts = int(frame.tables.size() * frame.multipliers.size() * (frame.multiply + frame.divide));
        const QVector<Fact> shown = run.drill(frame, 40 * facts, [&](const Fact &) {
            // Right and fluent two times out of three; else wrong or slow.
            const int roll = int(child() % 6);
            if (roll < 4)
                return std::pair{Verdict::Right, kFluent};
            return roll == 4 ? std::pair{Verdict::Wrong, kSlow} : std::pair{Verdict::Right, kSlow};
        }, 7);
        QSet<int> seen;
        for (int i = 0; i < shown.size(); ++i) {
            const Fact &f = shown.at(i);
            ASSERT_TRUE((f.operation == kX && frame.multiply) || (f.operation == kDiv && frame.divide)) << i;
            ASSERT_TRUE(frame.tables.contains(f.table)) << i;
            ASSERT_TRUE(frame.multipliers.contains(f.multiplier)) << i;
            if (i > 0) {
                ASSERT_FALSE(f == shown.at(i - 1)) << "the same fact twice in a row at " << i;
            }
            seen.insert((int(f.operation) * 13 + f.table) * 13 + f.multiplier);
        }
        EXPECT_EQ(seen.size(), facts);
    }
}

TEST(Scheduler, ASingleFactIsAskedEveryTime)
{
    Drive run;
    run.scripted.values = {0};
    const QVector<Fact> shown = run.drill(frameOf({5}, 12, true, false), 3, [](const Fact &) {
        return std::pair{Verdict::Wrong, kSlow};
    });
    EXPECT_EQ(shown, QVector<Fact>(3, Fact{kX, 5, 12}));
}

TEST(Scheduler, NewFactsEnterAFewAtATimeWithKnownFactsBetween)
{
    // The table of 8 known; the facts of 7 new, each missed at first sight, then fluent.
    const FactFrame frame = frameOf({7, 8}, 1, true, false);
    SeededRandom random;
    Drive run(&random);
    run.knowsAll(frameOf({8}, 1, true, false));
    QSet<int> met;
    int mostInLoop = 0;
    for (int i = 0; i < 120; ++i) {
        const Fact f = run.scheduler.choose(frame);
        const bool first = f.table == 7 && !met.contains(f.multiplier);
        met.insert(f.table == 7 ? f.multiplier : 0);
        run.now += 5000;
        run.scheduler.learn(answer(f, first ? Verdict::Wrong : Verdict::Right, first ? kSlow : kFluent, run.now));
        int inLoop = 0;
        for (int m = 1; m <= 12; ++m)
            inLoop += run.scheduler.inShortLoop({kX, 7, m});
        mostInLoop = qMax(mostInLoop, inLoop);
    }
    EXPECT_EQ(mostInLoop, PracticeScheduler::kNewAtOnce);
    met.remove(0);
    EXPECT_EQ(met.size(), 12) << "every new fact has entered";

    // A child who misses everything, with nothing known: the first three take all the turns.
    Drive missing;
    missing.scripted.values = {7, 3, 0};
    const QVector<Fact> shown = missing.drill(frameOf({7}, 1, true, false), 30, [](const Fact &) {
        return std::pair{Verdict::Wrong, kSlow};
    });
    QVector<Fact> distinct;
    for (const Fact &f : shown)
        if (!distinct.contains(f))
            distinct.append(f);
    EXPECT_EQ(distinct, (QVector<Fact>{{kX, 7, 8}, {kX, 7, 4}, {kX, 7, 1}})); // in the order of the draws
    EXPECT_EQ(missing.scripted.ranges, (QList<int>{12, 11, 10}));
}

TEST(Scheduler, GapsGrowFromTheNextSessionToAWeekAndADueFactComesFirst)
{
    const FactFrame frame = frameOf({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 1, true, true);
    Drive run;
    run.knowsAll(frame);
    run.scheduler.learn(answer(k7x8, Verdict::Wrong, 2000, run.now));
    const auto fluent = [](const Fact &) { return std::pair{Verdict::Right, kFluent}; };
    run.drill(frame, 8, fluent); // out of the short loop within the session
    ASSERT_FALSE(run.scheduler.inShortLoop(k7x8));
    EXPECT_EQ(run.scheduler.halfLifeMs(k7x8), PracticeScheduler::kNextSessionMs);
    EXPECT_FALSE(run.drill(frame, 6, fluent).contains(k7x8)) << "not again in the same session";

    // Each time it is due it comes first, and each fluent answer at least doubles its gap.
    qint64 gap = PracticeScheduler::kNextSessionMs;
    for (int review = 1; review <= 4; ++review) {
        SCOPED_TRACE(review);
        run.now += gap + 60'000;
        EXPECT_EQ(run.drill(frame, 1, fluent), QVector<Fact>{k7x8});
        EXPECT_GE(run.scheduler.halfLifeMs(k7x8), 2 * gap);
        gap = run.scheduler.halfLifeMs(k7x8);
    }
    EXPECT_GE(gap, 7 * kDay);
    // Answered slowly, it keeps its gap; missed, it starts again from the next session.
    run.now += gap + 60'000;
    EXPECT_EQ(run.drill(frame, 1, [](const Fact &) { return std::pair{Verdict::Right, kSlow}; }), QVector<Fact>{k7x8});
    EXPECT_EQ(run.scheduler.halfLifeMs(k7x8), gap);
    run.scheduler.learn(answer(k7x8, Verdict::Wrong, kFluent, run.now += 5000));
    EXPECT_EQ(run.scheduler.halfLifeMs(k7x8), PracticeScheduler::kNextSessionMs);
}

TEST(AdaptivePracticeChooser, ReadsTheHistoryOnlyWhenOnAndAgainAtEachDrillThenFollowsTheAnswers)
{
    Settings settings;
    settings.Timer1 = 3;
    int reads = 0;
    QVector<AnswerRecord> history;
    const FactFrame frame = frameOf({7}, 1, true, false);
    for (const int m : frame.multipliers)
        history.append(answer({kX, 7, m}, Verdict::Right, kFluent, kDay));
    history.append(answer(k7x8, Verdict::Wrong, kFluent, kDay + 1000)); // then missed
    ScriptedRandom random;
    qint64 now = 3 * kDay;
    AdaptivePractice practice(settings, [&] { ++reads; return history; }, random, [&] { return now; });

    EXPECT_FALSE(practice.active());
    settings.Adaptive = true;
    EXPECT_TRUE(practice.active());
    practice.answered(answer({kX, 7, 2}, Verdict::Wrong, kFluent, now)); // before reading: in the history anyway
    EXPECT_EQ(reads, 0);

    EXPECT_EQ(practice.choose(frame), k7x8); // the missed fact comes first
    EXPECT_EQ(reads, 1);
    // Missed again now: not the next one, but two operations later.
    practice.answered(answer(k7x8, Verdict::Wrong, kFluent, now));
    QVector<Fact> shown;
    for (int i = 0; i < 3; ++i) {
        shown.append(practice.choose(frame));
        practice.answered(answer(shown.last(), Verdict::Right, kFluent, now += 5000));
    }
    EXPECT_EQ(reads, 1);
    EXPECT_NE(shown.at(0), k7x8);
    EXPECT_EQ(shown.at(2), k7x8);

    // A new drill reads the history again (another child's, perhaps): here one who knows 7 × 8.
    history.removeLast();
    practice.drillStarting();
    EXPECT_EQ(reads, 1);
    const Fact first = practice.choose(frame);
    EXPECT_EQ(reads, 2);
    EXPECT_NE(first, k7x8);
}
