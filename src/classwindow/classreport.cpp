/*
 * Lays the class summary out as report pages. Each page gets a title band, a date line and a
 * column header, then one row per learner with the mastered count for each table and the answer
 * count. A row that would pass kLastLine starts a new page. The weakest facts follow the rows,
 * moved whole to a new page when they do not fit.
 */
#include "classreport.h"

#include "weakfacts.h"

namespace ClassReport {

namespace {

constexpr double kLeft = 10;
constexpr double kNameWidth = 46;
// The tables start 2 after the name column (10 + 46 + 2 = 58), each table cell is kCellWidth wide,
// and the answers column starts 2 after the last cell.
constexpr double kTablesLeft = kLeft + kNameWidth + 2;
constexpr double kCellWidth = 9.5;
constexpr double kAnswersLeft = kTablesLeft + kTables * kCellWidth + 2;
constexpr double kAnswersWidth = 22;
constexpr double kRowHeight = 6;
constexpr double kFirstRow = 42;
constexpr double kLastLine = 280; // the printable height ends at 287
constexpr double kWeakLineHeight = 5.5;

// Page names are numbered from 1 (ClassReport1, ClassReport2, ...) from the count of pages already
// finished.
PageLayout newPage(const Captions &texts, const QString &dateLabel, int number)
{
    PageLayout page;
    page.name = QStringLiteral("ClassReport%1").arg(number);
    page.title = texts.text(u"vClassReportTitle");
    page.titleBlock = {QStringLiteral("TitleBand"), 22};
    page.elements.push_back(textElement(QStringLiteral("Title"), QRectF(kLeft + 6, 12, 0, 6),
                                        texts.text(u"vClassReportTitle"), {14, true, true}, Alignment::Left, true));
    addDateLine(page.elements, dateLabel);
    return page;
}

void addHeader(PageLayout &page, const Captions &texts)
{
    page.elements.push_back(textElement(QStringLiteral("TablesAxis"),
                                        QRectF(kTablesLeft, 28, kTables * kCellWidth - 1, 5),
                                        texts.text(u"vClassTablesLbl"), {8}, Alignment::Right));
    const double y = kFirstRow - kRowHeight;
    page.elements.push_back(textElement(QStringLiteral("LearnerHeader"), QRectF(kLeft, y, 0, 5),
                                        texts.text(u"vClassLearnerLbl"), {10, true}));
    for (int t = 1; t <= kTables; ++t)
        page.elements.push_back(textElement(QStringLiteral("Table%1").arg(t),
                                            QRectF(kTablesLeft + (t - 1) * kCellWidth, y, kCellWidth - 1.5, 5),
                                            QString::number(t), {10, true}, Alignment::Right));
    page.elements.push_back(textElement(QStringLiteral("AnswersHeader"), QRectF(kAnswersLeft, y, kAnswersWidth, 5),
                                        texts.text(u"vClassAnswersLbl"), {10, true}, Alignment::Right));
}

// A long name is cut to what its column holds.
QString fitted(const QString &name)
{
    // A 30-character name becomes its first 25 characters and an ellipsis, 26 in all.
    constexpr int kChars = 26;
    return name.size() <= kChars ? name : name.left(kChars - 1) + QChar(0x2026);
}

} // namespace

QList<Report> pages(const ClassSummary &summary, const Captions &texts, const QString &divisionSign,
                    const QString &dateLabel)
{
    QList<Report> out;
    PageLayout page = newPage(texts, dateLabel, 1);
    addHeader(page, texts);
    double y = kFirstRow;
    int row = 0;
    for (const ClassSummary::Row &learner : summary.rows) {
        // A row is started only if it ends by kLastLine. Rows run from 42 in steps of 6, so the
        // last one fits at 274 and a page holds 39 learners.
        if (y + kRowHeight > kLastLine) {
            out.append(Report(std::move(page)));
            page = newPage(texts, dateLabel, int(out.size()) + 1);
            addHeader(page, texts);
            y = kFirstRow;
        }
        // row is not reset per page, so element names like Mastered40x3 stay unique across the
        // report.
        ++row;
        page.elements.push_back(
            textElement(QStringLiteral("Learner%1").arg(row), QRectF(kLeft, y, 0, 5), fitted(learner.name)));
        for (int t = 1; t <= kTables; ++t)
            page.elements.push_back(textElement(QStringLiteral("Mastered%1x%2").arg(row).arg(t),
                                                QRectF(kTablesLeft + (t - 1) * kCellWidth, y, kCellWidth - 1.5, 5),
                                                QString::number(learner.mastered[size_t(t - 1)]), {10},
                                                Alignment::Right));
        page.elements.push_back(textElement(QStringLiteral("Answers%1").arg(row),
                                            QRectF(kAnswersLeft, y, kAnswersWidth, 5), QString::number(learner.answers),
                                            {10}, Alignment::Right));
        y += kRowHeight;
    }
    // With no learners the page still appears, holding the vClassNoAnswers line under the header.
    if (summary.rows.isEmpty()) {
        page.elements.push_back(
            textElement(QStringLiteral("NoAnswers"), QRectF(kLeft, y, 0, 5), texts.text(u"vClassNoAnswers")));
        y += kRowHeight;
    }

    // The weakest facts under the rows, or on a page of their own when they do not fit there.
    if (!summary.weakest.isEmpty()) {
        // 12 for the title plus one line per fact: 10 facts need 67, so rows ending past 213 push
        // them to a new page. That page has no column header and its text starts at 30.
        const double needed = 12 + summary.weakest.size() * kWeakLineHeight;
        if (y + needed > kLastLine) {
            out.append(Report(std::move(page)));
            page = newPage(texts, dateLabel, int(out.size()) + 1);
            y = 30;
        }
        y += 6;
        page.elements.push_back(textElement(QStringLiteral("WeakestTitle"), QRectF(kLeft, y, 0, 6),
                                            texts.text(u"vClassWeakestTitle"), {12, true}));
        y += 8;
        int n = 0;
        for (const ClassSummary::WeakFact &fact : summary.weakest) {
            const QString exercise =
                WeakFacts::line({fact.operation, fact.table, fact.multiplier}, divisionSign, true);
            page.elements.push_back(
                textElement(QStringLiteral("Weak%1").arg(++n), QRectF(kLeft + 6, y, 0, 5),
                            texts.text(u"vClassWeakestLine")
                                .arg(exercise, QString::number(fact.misses), QString::number(fact.learners))));
            y += kWeakLineHeight;
        }
    }
    // The last page is appended in every case, so the list is never empty.
    out.append(Report(std::move(page)));
    return out;
}

} // namespace ClassReport
