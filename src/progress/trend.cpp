#include "trend.h"

#include <QDateTime>

#include <array>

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
    // The day being filled, with its bounds; a local date is worked out only when a record leaves
    // them, so a long history costs one conversion a day, not one an answer.
    int day = 0;
    qint64 begin = dayStart(from), end = dayStart(from.addDays(1));
    const auto close = [&](int upTo) {
        for (; day < upTo && day < trend.mastered.size(); ++day)
            trend.mastered[day] = count;
    };
    for (const AnswerRecord &r : records) {
        if (r.moment < begin || r.moment >= end) {
            const qint64 index = from.daysTo(QDateTime::fromMSecsSinceEpoch(r.moment).date());
            if (index >= trend.mastered.size())
                continue; // after the last day asked for
            if (index > day) {
                close(int(index));
                begin = dayStart(from.addDays(day));
                end = dayStart(from.addDays(day + 1));
            }
            // An answer stamped before the day being filled (a clock set back) counts from that day on.
        }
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
    close(int(trend.mastered.size()));
    return trend;
}
