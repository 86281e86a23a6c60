/*
 * Judges each multiplication and division fact from its answers. MasteryRule::of() classifies a
 * fact by its last few verdicts, and periodStart() turns a period into a starting moment.
 * ProgressMap::build() walks the records once, filling per-fact and per-table counts, decayed miss
 * weights, the last kMasteredStreak verdicts and all thinking times. A second pass sets each
 * fact's mastery and median thinking time.
 */
#include "mastery.h"

#include <algorithm>
#include <cmath>

namespace MasteryRule {

qint64 fluentLimitMs(int thinkingSeconds)
{
    // Zero or negative seconds mean no chosen limit; otherwise the smaller wins, so 3 seconds
    // gives 3000 ms unless kFluentMs is lower.
    if (thinkingSeconds < 1)
        return kFluentMs;
    return qMin<qint64>(kFluentMs, thinkingSeconds * 1000LL);
}

Mastery of(const QVector<TimedVerdict> &answers, qint64 fluentMs)
{
    if (answers.isEmpty())
        return Mastery::NotSeen;
    // The latest answer decides first: a miss gives NeedsWork whatever came before it.
    if (missed(answers.last().verdict))
        return Mastery::NeedsWork;
    if (answers.size() < kMasteredStreak)
        return Mastery::Learning;
    // Only the last kMasteredStreak answers count, and each must be Right, not merely right late,
    // and within fluentMs.
    const bool fluent = std::all_of(answers.end() - kMasteredStreak, answers.end(), [fluentMs](const TimedVerdict &a) {
        return a.verdict == Verdict::Right && a.thinkingMs <= fluentMs;
    });
    return fluent ? Mastery::Mastered : Mastery::Learning;
}

} // namespace MasteryRule

qint64 periodStart(Period period, const QDateTime &now)
{
    switch (period) {
    case Period::Today:
        // Local midnight of now's date, so "today" follows the computer's time zone.
        return QDateTime(now.toLocalTime().date(), QTime(0, 0)).toMSecsSinceEpoch();
    case Period::SevenDays:
        return now.addDays(-7).toMSecsSinceEpoch();
    case Period::ThirtyDays:
        return now.addDays(-30).toMSecsSinceEpoch();
    case Period::All:
        break;
    }
    // Period::All gives 0, the epoch, so every record passes "moment >= ?".
    return 0;
}

ProgressMap ProgressMap::build(const QVector<AnswerRecord> &records, qint64 fluentMs)
{
    ProgressMap map;
    constexpr int kFacts = 2 * kTables * kTables;
    std::array<QVector<MasteryRule::TimedVerdict>, kFacts> last;   // the last three verdicts of each fact
    std::array<QVector<qint64>, kFacts> times;
    // Miss weights decay relative to the newest answer, not the clock, so an idle history keeps
    // its weights.
    qint64 newest = 0;
    for (const AnswerRecord &r : records)
        newest = qMax(newest, r.moment);
    for (const AnswerRecord &r : records) {
        const JudgedAnswer &j = r.judged;
        // Facts outside 1..kTables are skipped entirely and count in no total.
        if (j.table < 1 || j.table > kTables || j.multiplier < 1 || j.multiplier > kTables)
            continue;
        const int op = int(j.operation);
        // Operation first, then table, then multiplier, the same order as
        // cells[op][table-1][multiplier-1]; the loop below decodes it back.
        const int index = (op * kTables + j.table - 1) * kTables + j.multiplier - 1;
        FactCell &cell = map.cells[op][j.table - 1][j.multiplier - 1];
        const bool right = j.verdict == Verdict::Right;
        ++cell.answers;
        cell.right += right;
        ++map.tables[op][j.table - 1].answers;
        map.tables[op][j.table - 1].right += right;
        ++map.answers;
        if (MasteryRule::missed(j.verdict)) {
            ++cell.misses;
            // Weight 2^(-age / half-life): the newest miss adds 1, and a miss one half-life older
            // adds 0.5.
            cell.missWeight += std::exp2(-double(newest - r.moment) / double(MasteryRule::kMissHalfLifeMs));
        }
        QVector<MasteryRule::TimedVerdict> &v = last[index];
        // Only the last kMasteredStreak verdicts are kept, oldest dropped first.
        if (v.size() == MasteryRule::kMasteredStreak)
            v.removeFirst();
        v.append({j.verdict, r.thinkingMs});
        times[index].append(r.thinkingMs);
    }
    for (int index = 0; index < kFacts; ++index) {
        FactCell &cell = map.cells[index / (kTables * kTables)][index / kTables % kTables][index % kTables];
        cell.mastery = MasteryRule::of(last[index], fluentMs);
        QVector<qint64> &t = times[index];
        if (t.isEmpty())
            continue;
        // nth_element places the middle value; for an even count it is averaged with the largest
        // lower value, e.g. 400, 900, 1000, 3000 give (1000 + 900) / 2 = 950.
        const auto middle = t.begin() + t.size() / 2;
        std::nth_element(t.begin(), middle, t.end());
        cell.medianMs = *middle;
        if (t.size() % 2 == 0) // the mean of the two middle values
            cell.medianMs = (cell.medianMs + *std::max_element(t.begin(), middle)) / 2;
    }
    return map;
}
