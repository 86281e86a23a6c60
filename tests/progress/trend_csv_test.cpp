/*
 * Checks MasteryTrend::build, which counts for each day in a range the facts mastered by that
 * day's end, and HistoryCsv, which quotes fields and writes answer records as CSV lines. Records
 * are built with local times from a fixed day.
 */
#include "historycsv.h"
#include "tempfolders.h"
#include "trend.h"

#include <QDateTime>
#include <QFile>
#include <gtest/gtest.h>

namespace {

const QDate kMonday(2026, 3, 9);

// Stamps the record at the given hour in local time. The operation is left at its default, which
// the CSV test shows as multiply.
AnswerRecord at(QDate day, int hour, int table, int multiplier, Verdict verdict, qint64 ms = 1000)
{
    AnswerRecord r;
    r.moment = QDateTime(day, QTime(hour, 0)).toMSecsSinceEpoch();
    r.judged.table = table;
    r.judged.multiplier = multiplier;
    r.judged.verdict = verdict;
    r.thinkingMs = ms;
    return r;
}

} // namespace

TEST(MasteryTrend, CountsTheFactsMasteredAtEachDaysEnd)
{
    QVector<AnswerRecord> records;
    for (int i = 0; i < 3; ++i)
        records << at(kMonday, 9 + i, 7, 3, Verdict::Right);              // mastered on Monday
    for (int i = 0; i < 3; ++i)
        records << at(kMonday.addDays(2), 9 + i, 7, 4, Verdict::Right);   // and 7 x 4 on Wednesday
    records << at(kMonday.addDays(2), 23, 7, 3, Verdict::Wrong);          // 7 x 3 lost the same evening
    for (int i = 0; i < 3; ++i)
        records << at(kMonday.addDays(3), 8 + i, 2, 2, Verdict::Right, 5000); // right but slow: not mastered
    records << at(kMonday.addDays(4), 8, 13, 2, Verdict::Right);          // outside the grid

    // Seven days, from the day before through the fifth day after. None are mastered before the
    // first day. 7 x 3 is mastered on day one. On day three 7 x 4 joins and 7 x 3 is lost that
    // evening, leaving 1. 2 x 2 at 5000 ms is too slow to count, and 13 x 2 is beyond the grid.
    const MasteryTrend week = MasteryTrend::build(records, kMonday.addDays(-1), kMonday.addDays(5));
    EXPECT_EQ(week.first, kMonday.addDays(-1));
    EXPECT_EQ(week.mastered, (QVector<int>{0, 1, 1, 1, 1, 1, 1}));

    // An invalid first date starts the range at the earliest answer's day and runs through the
    // last date given, four days here.
    const MasteryTrend all = MasteryTrend::build(records, QDate(), kMonday.addDays(3));
    EXPECT_EQ(all.first, kMonday); // from the first answer's day
    EXPECT_EQ(all.mastered, (QVector<int>{1, 1, 1, 1}));

    // A shorter thinking time lowers the limit; a day range after the answers keeps the last count.
    records << at(kMonday.addDays(4), 9, 2, 2, Verdict::Right, 1000) << at(kMonday.addDays(4), 10, 2, 2, Verdict::Right, 1000)
            << at(kMonday.addDays(4), 11, 2, 2, Verdict::Right, 1000);
    // Three fluent 2 x 2 answers on day four bring the count to 2, 7 x 4 and 2 x 2, and the two
    // days after keep it.
    EXPECT_EQ(MasteryTrend::build(records, kMonday.addDays(4), kMonday.addDays(6)).mastered, (QVector<int>{2, 2, 2}));
    // A 900 ms limit makes the 1000 ms answers slow, so nothing is mastered.
    EXPECT_EQ(MasteryTrend::build(records, kMonday.addDays(4), kMonday.addDays(4), 900).mastered, (QVector<int>{0}));

    // With no records and no first date there is no day to start from; with a first date every day
    // counts 0.
    EXPECT_TRUE(MasteryTrend::build({}, QDate(), kMonday).mastered.isEmpty());
    EXPECT_EQ(MasteryTrend::build({}, kMonday, kMonday.addDays(1)).mastered, (QVector<int>{0, 0}));
}

TEST(MasteryTrend, AnAnswerStampedBeforeTheDayBeingFilledCountsFromThatDay)
{
    const QVector<AnswerRecord> records = {
        at(kMonday.addDays(1), 9, 5, 5, Verdict::Right), at(kMonday.addDays(1), 10, 5, 5, Verdict::Right),
        at(kMonday, 11, 5, 5, Verdict::Right), // the clock set back a day
    };
    // The answers are taken in their stored order. The third, stamped a day earlier than the two
    // before it, counts on the second day, so the first day stays at 0 and no earlier day is
    // rewritten.
    EXPECT_EQ(MasteryTrend::build(records, kMonday, kMonday.addDays(2)).mastered, (QVector<int>{0, 1, 1}));
}

TEST(HistoryCsv, FieldsAsRfc4180)
{
    struct Case { QString in, out; };
    // A field is quoted when it holds a comma, a quote or a line break, with quotes inside
    // doubled; empty and non-ASCII fields pass as they are.
    const Case cases[] = {
        {"42", "42"}, {"", ""}, {"4,2", "\"4,2\""}, {"say \"42\"", "\"say \"\"42\"\"\""},
        {"4\n2", "\"4\n2\""}, {"4\r\n2", "\"4\r\n2\""}, {"\u00BD", "\u00BD"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(HistoryCsv::field(c.in), c.out) << qPrintable(c.in);
}

TEST(HistoryCsv, OneLinePerAnswerInUtf8WithCrLf)
{
    AnswerRecord a = at(kMonday, 15, 7, 8, Verdict::RightLate, 4321);
    a.moment += 65'000; // 15:01:05
    a.judged.answer = "56";
    AnswerRecord b = at(kMonday.addDays(1), 8, 6, 9, Verdict::Wrong, 1200);
    b.judged.operation = FactOperation::Divide;
    b.judged.answer = "9,5 \u00F7";
    AnswerRecord c = at(kMonday.addDays(1), 9, 3, 3, Verdict::NothingTyped, 10000);
    const QByteArray csv = HistoryCsv::toCsv({a, b, c});
    // A header line, then one line per record in CRLF: local date and time, table, multiplier,
    // operation and verdict words, the typed answer quoted when it holds a comma, ÷ as its UTF-8
    // bytes, an empty answer as an empty field, and the thinking milliseconds.
    EXPECT_EQ(csv, QByteArray("date and time,table,multiplier,operation,verdict,answer typed,milliseconds\r\n"
                              "2026-03-09 15:01:05,7,8,multiply,right late,56,4321\r\n"
                              "2026-03-10 08:00:00,6,9,divide,wrong,\"9,5 \xC3\xB7\",1200\r\n"
                              "2026-03-10 09:00:00,3,3,multiply,nothing typed,,10000\r\n"));

    TempFolders temp;
    QString error;
    ASSERT_TRUE(HistoryCsv::write({a}, temp.root() + "history.csv", error)) << qPrintable(error);
    QFile file(temp.root() + "history.csv");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), HistoryCsv::toCsv({a}));
    // A folder that does not exist is not created: write returns false and sets the error text.
    EXPECT_FALSE(HistoryCsv::write({a}, temp.root() + "missing/folder/history.csv", error));
    EXPECT_FALSE(error.isEmpty());
}
