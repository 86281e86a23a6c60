#pragma once

#include "answerrecord.h"

#include <QDateTime>
#include <QVector>

#include <array>

// How well a fact is known, from its last answers.
enum class Mastery {
    NotSeen,   // no answer in the period
    NeedsWork, // the last answer was wrong, late, empty or revealed
    Learning,  // anything between
    Mastered,  // the last three answers right and fluent: each within the fluency limit
};

namespace MasteryRule {

inline constexpr int kMasteredStreak = 3;
inline constexpr qint64 kMissHalfLifeMs = 7 * 86'400'000LL;

// Whether an answer shows the fact was not known: anything but a right answer in time.
inline bool missed(Verdict verdict)
{
    return verdict != Verdict::Right;
}

// Fluency is right and fast: three seconds, the usual threshold for a known fact.
inline constexpr qint64 kFluentMs = 3000;

// The fluency limit with a thinking time of 'thinkingSeconds' (1 to 15 in use): the shorter of the two.
qint64 fluentLimitMs(int thinkingSeconds);

struct TimedVerdict
{
    Verdict verdict = Verdict::Right;
    qint64 thinkingMs = 0;
};

// 'answers' oldest first; only the last three matter. A revealed answer counts as a miss: the
// child did not know the fact.
Mastery of(const QVector<TimedVerdict> &answers, qint64 fluentMs = kFluentMs);

} // namespace MasteryRule

// The periods the progress window offers.
enum class Period { Today = 0, SevenDays = 1, ThirtyDays = 2, All = 3 };

// The first moment (ms since 1970 UTC) of 'period' seen from 'now': today starts at local midnight.
qint64 periodStart(Period period, const QDateTime &now);

inline constexpr int kTables = 12;

// One fact of the map: an operation, a table and a multiplier from 1 to 12.
struct FactCell
{
    Mastery mastery = Mastery::NotSeen;
    int answers = 0;
    int right = 0;        // right and in time
    qint64 medianMs = -1; // of the thinking times; -1 without answers
    int misses = 0;       // answers wrong, late, with nothing typed or revealed
    // The misses, each counted less the longer before the period's last answer it came: a miss
    // a week older than another weighs half as much.
    double missWeight = 0;
};

struct TableTotals
{
    int answers = 0;
    int right = 0;
};

// The two 12 × 12 grids built from a history; facts outside 1..12 are left out.
struct ProgressMap
{
    // [operation][table - 1][multiplier - 1]
    std::array<std::array<std::array<FactCell, kTables>, kTables>, 2> cells{};
    std::array<std::array<TableTotals, kTables>, 2> tables{};
    int answers = 0;

    // 'fluentMs' is the fluency limit that mastery asks of the last three answers.
    static ProgressMap build(const QVector<AnswerRecord> &records, qint64 fluentMs = MasteryRule::kFluentMs);

    const FactCell &cell(FactOperation op, int table, int multiplier) const
    {
        return cells[int(op)][table - 1][multiplier - 1];
    }
};
