#include "trend.h"

#include <QDateTime>

#include <algorithm>
#include <array>
#include <vector>

namespace {

qint64 dayStart(QDate day)
{
    return day.startOfDay().toMSecsSinceEpoch();
}

} // namespace

MasteryTrend MasteryTrend::build(const QVector<AnswerRecord> &records, QDate from, QDate to, qint64 fluentMs)
{
    MasteryTrend trend;
    if (!from.isValid()) {
        if (records.isEmpty())
            return trend;
        from = QDateTime::fromMSecsSinceEpoch(records.first().moment).date();
    }
    if (!to.isValid() || to < from)
        return trend;
    trend.first = from;
    trend.mastered.fill(0, from.daysTo(to) + 1);

    constexpr int kFacts = 2 * kTables * kTables;
    std::array<QVector<MasteryRule::TimedVerdict>, kFacts> last;
    std::array<bool, kFacts> mastered{};
    int count = 0;
    // Each day's first moment, worked out once: finding an answer's day is then a search among
    // them, not a conversion to local time for each of a long history's answers.
    const int days = int(trend.mastered.size());
    std::vector<qint64> starts(size_t(days) + 1);
    for (int d = 0; d <= days; ++d)
        starts[size_t(d)] = dayStart(from.addDays(d));
    int day = 0; // the day being filled
    const auto close = [&](int upTo) {
        for (; day < upTo; ++day)
            trend.mastered[day] = count;
    };
    for (const AnswerRecord &r : records) {
        if (r.moment >= starts[size_t(day) + 1]) {
            const int index = int(std::upper_bound(starts.begin(), starts.end(), r.moment) - starts.begin()) - 1;
            if (index >= days)
                continue; // after the last day asked for
            close(index);
        }
        // An answer stamped before the day being filled (a clock set back) counts from that day on.
        const JudgedAnswer &j = r.judged;
        if (j.table < 1 || j.table > kTables || j.multiplier < 1 || j.multiplier > kTables)
            continue;
        const int index = (int(j.operation) * kTables + j.table - 1) * kTables + j.multiplier - 1;
        QVector<MasteryRule::TimedVerdict> &v = last[size_t(index)];
        if (v.size() == MasteryRule::kMasteredStreak)
            v.removeFirst();
        v.append({j.verdict, r.thinkingMs});
        const bool now = MasteryRule::of(v, fluentMs) == Mastery::Mastered;
        count += int(now) - int(mastered[size_t(index)]);
        mastered[size_t(index)] = now;
    }
    close(days);
    return trend;
}
