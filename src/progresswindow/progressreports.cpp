/*
 * Lays out the printable progress reports. map() places text and polyline elements at fixed
 * millimetre positions on one page: both fact grids, the mastered-facts trend scaled to its
 * largest daily count, a legend and the mastery rule. MasteryLook supplies the cell text, the
 * symbols and the rule. weakSheet() reuses the random worksheet layout, filling its three column
 * memos from WeakFacts::columns and replacing its title, comment and date. Every caption comes
 * from the 'texts' passed in, read from the Progress section.
 */
#include "progressreports.h"

#include "masterylook.h"
#include "worksheetlayouts.h"

#include <QLocale>

namespace ProgressReports {

namespace {

// The twelve cell columns start at kCellsLeft and sit kCellWidth apart. The last one ends at 36 +
// 12 × 10.5 = 162, just before the totals column starts at 163.
constexpr double kLeft = 16;
constexpr double kCellsLeft = 36;
constexpr double kCellWidth = 10.5;
constexpr double kRowHeight = 6.2;
constexpr double kTotalsLeft = 163;
constexpr double kTotalsWidth = 25;
// Everything within the printable 190 x 277 mm.
constexpr double kGridTop[2] = {32, 121};
// The second grid's last row starts at 121 + 8 + 12 × 6.2 = 203.4 and ends at 208.4. The trend
// band runs from 211 to 245, and the legend starts at 248.
constexpr double kTrendTop = 211;
constexpr double kTrendHeight = 34;
constexpr double kLegendTop = 248;

// A number or symbol right-aligned in one cell of a grid row.
LayoutElement cell(const QString &name, double left, double top, const QString &content, bool bold = false)
{
    // The text box is 2 mm narrower than the column, so right-aligned neighbours keep a gap
    // between them.
    return textElement(name, QRectF(left, top, kCellWidth - 2, 5), content, {10, bold}, Alignment::Right);
}

// 'op' 0 is multiplication and 1 is division, and it is also the first index of map.cells and
// map.tables. The prefix keeps the two grids' element names apart.
void addGrid(PageLayout &page, const ProgressMap &map, int op, const Captions &texts)
{
    const double top = kGridTop[op];
    const QString prefix = op == 0 ? QStringLiteral("Multiply") : QStringLiteral("Divide");
    page.elements.push_back(textElement(prefix + QStringLiteral("Title"), QRectF(kLeft, top, 0, 6),
                                        texts.text(op == 0 ? u"vMultiplyGrid" : u"vDivideGrid"), {12, true}));
    // The column numbers sit 8 mm below the title. Table t lies t row heights lower, so table 1
    // starts one row under the numbers.
    const double header = top + 8;
    page.elements.push_back(textElement(prefix + QStringLiteral("Corner"), QRectF(kLeft, header, 0, 5),
                                        texts.text(u"vRowsAxis") + QStringLiteral(" \u2193"), {8, true}));
    // The axis name is right-aligned over the full span of the twelve columns, 1 mm below the grid
    // title.
    page.elements.push_back(
        textElement(prefix + QStringLiteral("ColumnsAxis"), QRectF(kCellsLeft, top + 1, kTables * kCellWidth - 2, 5),
                    texts.text(u"vColumnsAxis") + QStringLiteral(" \u2192"), {9}, Alignment::Right));
    for (int m = 1; m <= kTables; ++m)
        page.elements.push_back(cell(prefix + QStringLiteral("Col%1").arg(m), kCellsLeft + (m - 1) * kCellWidth, header,
                                     QString::number(m), true));
    page.elements.push_back(textElement(prefix + QStringLiteral("TotalsHeader"),
                                        QRectF(kTotalsLeft, header, kTotalsWidth, 5), texts.text(u"vTotalLbl"),
                                        {9, true}, Alignment::Right));
    for (int t = 1; t <= kTables; ++t) {
        const double y = header + t * kRowHeight;
        page.elements.push_back(textElement(prefix + QStringLiteral("Row%1").arg(t), QRectF(kLeft, y, 12, 5),
                                            QString::number(t), {10, true}, Alignment::Right));
        for (int m = 1; m <= kTables; ++m)
            page.elements.push_back(cell(prefix + QStringLiteral("Cell%1x%2").arg(t).arg(m),
                                         kCellsLeft + (m - 1) * kCellWidth, y,
                                         MasteryLook::cellText(map.cells[op][t - 1][m - 1])));
        const TableTotals &totals = map.tables[op][t - 1];
        // Each table's totals read right over all answers, for example "9 / 12".
        page.elements.push_back(
            textElement(prefix + QStringLiteral("Total%1").arg(t), QRectF(kTotalsLeft, y, kTotalsWidth, 5),
                        QStringLiteral("%1 / %2").arg(totals.right).arg(totals.answers), {10}, Alignment::Right));
    }
}

// The facts mastered day by day: two axes, the curve, the largest count and the first and last days.
void addTrend(PageLayout &page, const MasteryTrend &trend, const Captions &texts)
{
    page.elements.push_back(textElement(QStringLiteral("TrendTitle"), QRectF(kLeft, kTrendTop, 0, 5),
                                        texts.text(u"vTrendTitle"), {12, true}));
    // The plot runs from the cells' left edge to the totals' right edge, 36 to 188 mm. It spans
    // 220 to 240 mm in height, which leaves room for the day labels from 241 to 245 mm.
    const QRectF plot(kCellsLeft, kTrendTop + 9, kTotalsLeft + kTotalsWidth - kCellsLeft, kTrendHeight - 14);
    LayoutElement axes;
    axes.name = QStringLiteral("TrendAxes");
    axes.kind = ElementKind::Polyline;
    axes.points = {plot.topLeft(), plot.bottomLeft(), plot.bottomRight()};
    page.elements.push_back(axes);
    // The count starts at 1, so an all-zero trend lies flat on the axis without a division by
    // zero, and its top label reads 1.
    int most = 1;
    for (int n : trend.mastered)
        most = qMax(most, n);
    page.elements.push_back(textElement(QStringLiteral("TrendMost"),
                                        QRectF(kLeft, plot.top() - 2, plot.left() - kLeft - 2, 4),
                                        QString::number(most), {8}, Alignment::Right));
    page.elements.push_back(textElement(QStringLiteral("TrendZero"),
                                        QRectF(kLeft, plot.bottom() - 2, plot.left() - kLeft - 2, 4),
                                        QStringLiteral("0"), {8}, Alignment::Right));
    const int days = int(trend.mastered.size());
    // With no days, only the axes and the two count labels are drawn.
    if (days == 0)
        return;
    LayoutElement curve;
    curve.name = QStringLiteral("TrendCurve");
    curve.kind = ElementKind::Polyline;
    for (int day = 0; day < days; ++day) {
        // Days are spread evenly from edge to edge. With 31 days, day 15 lands at 36 + 152 × 15 /
        // 30 = 112 mm.
        const double x = days == 1 ? plot.center().x() : plot.left() + plot.width() * day / (days - 1);
        curve.points << QPointF(x, plot.bottom() - plot.height() * trend.mastered[day] / most);
    }
    // The dash spans 2 mm, centred on the plot at that day's height.
    if (days == 1) // a single day: a short dash at its count
        curve.points = {curve.points[0] - QPointF(1, 0), curve.points[0] + QPointF(1, 0)};
    page.elements.push_back(curve);
    const QLocale locale;
    page.elements.push_back(textElement(QStringLiteral("TrendFirst"), QRectF(plot.left(), plot.bottom() + 1, 0, 4),
                                        locale.toString(trend.first, QLocale::ShortFormat), {8}));
    // Both dates share the strip under the axis: the first day's is left-aligned and the last
    // day's right-aligned.
    page.elements.push_back(
        textElement(QStringLiteral("TrendLast"), QRectF(plot.left(), plot.bottom() + 1, plot.width(), 4),
                    locale.toString(trend.first.addDays(days - 1), QLocale::ShortFormat), {8}, Alignment::Right));
}

} // namespace

Report map(const ProgressMap &map, const MasteryTrend &trend, const Captions &texts, const QString &title,
           const QString &periodName, const QString &dateLabel, qint64 fluentMs)
{
    PageLayout page;
    page.name = QStringLiteral("ProgressMap");
    page.titleBlock = {QStringLiteral("TitleBand"), 22};
    page.elements.push_back(textElement(QStringLiteral("Title"), QRectF(kLeft, 12, 0, 6),
                                        title + QStringLiteral(" - ") + periodName, {14, true, true}, Alignment::Left,
                                        true));
    addDateLine(page.elements, dateLabel);
    // A period without answers still gets both grids and the trend. Only this notice says that
    // there is nothing yet.
    if (map.answers == 0)
        page.elements.push_back(
            textElement(QStringLiteral("NoHistory"), QRectF(kLeft, 24, 0, 5), texts.text(u"vNoHistory"), {9}));
    for (int op = 0; op < 2; ++op)
        addGrid(page, map, op, texts);
    addTrend(page, trend, texts);
    QStringList legend;
    // The levels are listed from mastered to unseen, each symbol followed by its name and joined
    // by five spaces, so the legend also reads without colour.
    for (Mastery m : {Mastery::Mastered, Mastery::Learning, Mastery::NeedsWork, Mastery::NotSeen})
        legend << MasteryLook::symbol(m) + QLatin1Char(' ') + texts.text(MasteryLook::nameKey(m));
    page.elements.push_back(
        textElement(QStringLiteral("Legend"), QRectF(kLeft, kLegendTop, 0, 5), legend.join(QStringLiteral("     "))));
    // Each line of the rule becomes its own element, 4 mm apart starting at 254 mm. Four lines end
    // at 270 mm, inside the printable 277 mm.
    const QStringList rule = MasteryLook::ruleText(texts, fluentMs).split(QLatin1Char('\n'));
    for (int i = 0; i < rule.size(); ++i)
        page.elements.push_back(textElement(QStringLiteral("Rule%1").arg(i + 1),
                                            QRectF(kLeft, kLegendTop + 6 + i * 4, 0, 4), rule.at(i), {8}));
    return Report(std::move(page));
}

Report weakSheet(const QVector<WeakExercise> &exercises, const Captions &texts, const QString &divisionSign,
                 const QString &dateLabel, const QString &homePage, bool answers)
{
    Report report(WorksheetLayouts::random(homePage));
    const auto columns = WeakFacts::columns(exercises, divisionSign, answers);
    // These are element names of the random sheet's layout. Column c of WeakFacts::columns goes
    // into memo c + 1, line by line.
    static const QString kColumns[] = {QStringLiteral("QRMemo1"), QStringLiteral("QRMemo2"), QStringLiteral("QRMemo3")};
    for (int c = 0; c < 3; ++c)
        for (const QString &line : columns[size_t(c)])
            report.appendLine(kColumns[c], line);
    report.setText(QStringLiteral("QRRandomTitle"), texts.text(answers ? u"vAnswerKeyTitle" : u"vWeakSheetTitle"));
    // With no exercises the columns stay empty, and the comment says there are no facts to work
    // on.
    report.setText(QStringLiteral("QRRandomComment"),
                   exercises.isEmpty() ? texts.text(u"vNoWeakFacts") : texts.text(u"vWeakSheetMissedComment"));
    report.setText(QStringLiteral("QRDate"), dateLabel);
    return report;
}

} // namespace ProgressReports
