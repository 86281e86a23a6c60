#pragma once

#include "answerrecord.h"
#include "factchooser.h"
#include "mastery.h"

#include <array>
#include <functional>

class RandomSource;

// Chooses the next fact by need, from the child's verdicts and answer times alone.
//
// The model: exponential forgetting with a half-life per fact, as in half-life regression
// (Settles & Meeder 2016): a fact is due again once the time since its last answer reaches its
// half-life. A right and fluent answer given after a real gap multiplies the half-life by 2 to 3,
// the more the faster it came; a slow right answer leaves it as it is and asks for the fact once
// more in the session. A miss starts a short loop counted in operations, like Leitner's first box:
// the fact comes back after two other operations, then after four, until it has been answered
// right and fluently twice; its half-life then starts again from the next session, and the gaps
// grow from there (next session, days, a week and more).
//
// Each choice, never the fact of the operation before: a fact of the short loop that is due; else
// the fact furthest past its half-life; else a new fact, while fewer than three are in the short
// loop; else, early, a fact not yet fluent three times in a row (the progress map's mastery), then
// any fact furthest along its half-life: known facts between those being relearnt, rather than
// more new ones.
//
// The ACT-R activation model (Pavlik & Anderson 2005) was weighed: it estimates each fact's decay
// from the same data, but sums over every past answer of every fact at each choice, and its
// fitted parameters come from word lists. The learning simulation (benchmarks/) checks this
// scheduler against simulated children of both kinds.
class PracticeScheduler
{
public:
    using Clock = std::function<qint64()>; // milliseconds since 1970 UTC

    static constexpr int kRelearnGap = 2;           // other operations before a missed fact returns
    static constexpr int kRelearnGapAfterRight = 4; // ... once it has been answered right once
    static constexpr int kFluentToRelearn = 2;      // fluent answers that end the short loop
    static constexpr int kNewAtOnce = 3;            // facts in the short loop before a new one enters
    static constexpr qint64 kShortLoopRestMs = 10 * 60'000; // a missed fact is due again after a pause
    static constexpr qint64 kNextSessionMs = 12 * 3'600'000LL;
    static constexpr double kEarlyNeed = 0.5; // part of its half-life after which a fact may come early
    static constexpr qint64 kKnownAtFirstMs = 20 * 3'600'000LL; // first answer right and fluent

    PracticeScheduler(RandomSource &random, Clock clock);

    // Every judged answer, the stored ones first (oldest first), then those of this run.
    // 'fluentMs' is the fluency limit of the progress map's mastery rule.
    void learn(const AnswerRecord &record, qint64 fluentMs = MasteryRule::kFluentMs);
    // Forgets everything learnt (another child's history is about to be read).
    void clear();

    Fact choose(const FactFrame &frame);

    // For tests and the simulation.
    bool inShortLoop(const Fact &fact) const { return state(fact).shortLoop; }
    qint64 halfLifeMs(const Fact &fact) const { return state(fact).halfLifeMs; }

private:
    struct FactState
    {
        bool seen = false;
        bool shortLoop = false; // missed, or slow, and not yet fluent twice since
        int fluentSinceMiss = 0;
        int fluentRun = 0;      // right and fluent answers in a row, up to now
        int lastAnswer = 0;     // the answer count when it was last answered
        qint64 lastMs = 0;
        qint64 halfLifeMs = 0;
    };
    static constexpr int kTables = 12;
    static int index(const Fact &fact);
    FactState &state(const Fact &fact) { return m_facts[index(fact)]; }
    const FactState &state(const Fact &fact) const { return m_facts[index(fact)]; }
    int operationsSince(const FactState &s) const { return m_answers - s.lastAnswer; }
    int gap(const FactState &s) const { return s.fluentSinceMiss == 0 ? kRelearnGap : kRelearnGapAfterRight; }
    // Operations still to wait before a fact of the short loop is due; 0 or less when due.
    int wait(const FactState &s, qint64 now) const
    {
        return now - s.lastMs >= kShortLoopRestMs ? -operationsSince(s) : gap(s) - operationsSince(s);
    }

    RandomSource &m_random;
    Clock m_clock;
    std::array<FactState, 2 * kTables * kTables> m_facts{};
    int m_answers = 0;
    std::optional<Fact> m_last; // shown or answered last
    qint64 m_lastAt = 0;
};
