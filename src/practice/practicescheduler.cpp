#include "practicescheduler.h"

#include "randomsource.h"

#include <limits>

PracticeScheduler::PracticeScheduler(RandomSource &random, Clock clock) : m_random(random), m_clock(std::move(clock))
{
}

int PracticeScheduler::index(const Fact &fact)
{
    return (int(fact.operation) * kTables + fact.table - 1) * kTables + fact.multiplier - 1;
}

void PracticeScheduler::clear()
{
    m_facts = {};
    m_answers = 0;
    m_last.reset();
}

void PracticeScheduler::learn(const AnswerRecord &record, qint64 fluentMs)
{
    const JudgedAnswer &j = record.judged;
    if (j.table < 1 || j.table > kTables || j.multiplier < 1 || j.multiplier > kTables)
        return;
    ++m_answers;
    FactState &s = m_facts[index({j.operation, j.table, j.multiplier})];
    const bool fluent = j.verdict == Verdict::Right && record.thinkingMs <= fluentMs;
    const qint64 gapMs = s.seen ? qMax<qint64>(0, record.moment - s.lastMs) : 0;

    if (MasteryRule::missed(j.verdict)) {
        s.shortLoop = true;
        s.fluentSinceMiss = 0;
        s.halfLifeMs = kNextSessionMs; // what was thought to last did not
    } else if (!s.seen) {
        // Right and fluent at first sight: most likely known already. Right but slow: not yet.
        s.shortLoop = !fluent;
        s.fluentSinceMiss = 0;
        s.halfLifeMs = fluent ? kKnownAtFirstMs : kNextSessionMs;
    } else if (s.shortLoop) {
        if (fluent && ++s.fluentSinceMiss >= kFluentToRelearn)
            s.shortLoop = false;
    } else if (!fluent) {
        // Remembered, but with effort: once more in this session, and no longer gap yet.
        s.shortLoop = true;
        s.fluentSinceMiss = kFluentToRelearn - 1;
    } else if (gapMs * 2 >= s.halfLifeMs) {
        // Remembered fluently across a real gap: the gap proves the memory lasts that long.
        const double speed = 1.0 - double(qBound<qint64>(0, record.thinkingMs, fluentMs)) / double(fluentMs);
        s.halfLifeMs = qint64(double(qMax(s.halfLifeMs, gapMs)) * (2.0 + speed));
    }
    s.fluentRun = fluent ? s.fluentRun + 1 : 0;
    s.seen = true;
    s.lastAnswer = m_answers;
    s.lastMs = record.moment;
    m_last = Fact{j.operation, j.table, j.multiplier};
    m_lastAt = record.moment;
}

Fact PracticeScheduler::choose(const FactFrame &frame)
{
    QVector<Fact> candidates;
    for (const FactOperation operation : {FactOperation::Multiply, FactOperation::Divide}) {
        if ((operation == FactOperation::Multiply && !frame.multiply) || (operation == FactOperation::Divide && !frame.divide))
            continue;
        for (const int table : frame.tables)
            for (const int multiplier : frame.multipliers)
                if (table >= 1 && table <= kTables && multiplier >= 1 && multiplier <= kTables)
                    candidates.append({operation, table, multiplier});
    }
    if (candidates.isEmpty()) // only numbers outside the tables: take them as they are
        return {frame.multiply ? FactOperation::Multiply : FactOperation::Divide, frame.tables.value(0),
                frame.multipliers.value(0)};
    // Never the same fact twice in a row, unless it is the only one there is (a drill of another
    // day is no row).
    const qint64 now = m_clock();
    int inLoop = 0; // of the frame's facts, also the one left out
    if (candidates.size() > 1 && m_last && now - m_lastAt < kShortLoopRestMs && candidates.removeOne(*m_last))
        inLoop += state(*m_last).shortLoop;

    const Fact *dueLoop = nullptr;     // in the short loop, the longest overdue
    const Fact *nextLoop = nullptr;    // in the short loop, the nearest to being due
    const Fact *dueReview = nullptr;   // half-life reached, the furthest past it
    const Fact *mostNeeded = nullptr;  // seen, the furthest along its half-life
    const Fact *unsure = nullptr;      // seen, not yet fluent three times in a row, the furthest along
    double unsureNeed = -1;
    const Fact *unsureLater = nullptr; // the same, of those not asked in this session yet
    double unsureLaterNeed = -1;
    int loopOverdue = std::numeric_limits<int>::min();
    double reviewNeed = -1;
    QVector<int> unseen;
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        const Fact &fact = candidates.at(i);
        const FactState &s = state(fact);
        if (!s.seen) {
            unseen.append(int(i));
            continue;
        }
        if (s.shortLoop) {
            ++inLoop;
            const int overdue = -wait(s, now);
            if (overdue > loopOverdue) {
                loopOverdue = overdue;
                nextLoop = &fact;
            }
            continue;
        }
        const double need = double(now - s.lastMs) / double(qMax<qint64>(1, s.halfLifeMs));
        if (need > reviewNeed) {
            reviewNeed = need;
            mostNeeded = &fact;
        }
        if (s.fluentRun < MasteryRule::kMasteredStreak) {
            if (need > unsureNeed) {
                unsureNeed = need;
                unsure = &fact;
            }
            if (now - s.lastMs >= kShortLoopRestMs && need > unsureLaterNeed) {
                unsureLaterNeed = need;
                unsureLater = &fact;
            }
        }
    }
    if (nextLoop && loopOverdue >= 0)
        dueLoop = nextLoop;
    if (mostNeeded && reviewNeed >= 1.0)
        dueReview = mostNeeded;

    const Fact *chosen = dueLoop ? dueLoop : dueReview;
    if (!chosen && !unseen.isEmpty() && inLoop < kNewAtOnce)
        chosen = &candidates.at(unseen.at(m_random.random(int(unseen.size()))));
    // Nothing due: early, a fact not yet sure that is halfway to due, then one not yet sure from
    // another session, then the fact furthest along its half-life. Between the facts being
    // relearnt, known facts rather than more new ones; new ones only when no other fact is seen,
    // and a missed fact before its gap last of all.
    if (!chosen && unsure && unsureNeed >= kEarlyNeed)
        chosen = unsure;
    if (!chosen)
        chosen = unsureLater;
    if (!chosen)
        chosen = mostNeeded;
    if (!chosen && !unseen.isEmpty())
        chosen = &candidates.at(unseen.at(m_random.random(int(unseen.size()))));
    if (!chosen)
        chosen = nextLoop;
    if (!chosen) // nothing seen and nothing new left: only possible with a single, excluded fact
        chosen = &candidates.at(m_random.random(int(candidates.size())));
    m_last = *chosen;
    m_lastAt = now;
    return *chosen;
}
