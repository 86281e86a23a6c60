#pragma once

#include "mastery.h"

#include <QDate>
#include <QVector>

// How many facts were mastered at the end of each day of a period: the progress map's trend.
struct MasteryTrend
{
    QDate first;            // the day of mastered.first()
    QVector<int> mastered;  // one count a day, from 'first' to the last day asked for

    // 'records' oldest first, as the history gives them; each day's count is the number of facts
    // (of both grids) mastered with the answers up to that day's end, by the rule of the map.
    // The days run from 'from' (or the first answer's day when 'from' is null) to 'to'.
    static MasteryTrend build(const QVector<AnswerRecord> &records, QDate from, QDate to,
                              qint64 fluentMs = MasteryRule::kFluentMs);
};
