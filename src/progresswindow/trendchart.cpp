/*
 * Paints a trend's daily counts of mastered facts as a green line under a bold title, scaled so
 * the largest count reaches the top. The left axis is labelled 0 and that count, and the first and
 * last dates sit below. setTrend and setTitle each store their value, rebuild the screen-reader
 * description from the title and the first and last days, and schedule a repaint.
 */
#include "trendchart.h"

#include <QLocale>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kHeight = 96;

QString shortDate(QDate day)
{
    return QLocale().toString(day, QLocale::ShortFormat);
}

} // namespace

TrendChart::TrendChart(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TrendChart"));
    setMinimumHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize TrendChart::sizeHint() const
{
    return {400, kHeight};
}

void TrendChart::setTrend(const MasteryTrend &trend)
{
    m_trend = trend;
    describe();
    update();
}

void TrendChart::setTitle(const QString &title)
{
    m_title = title;
    describe();
    update();
}

// What a screen reader says: the title, then the first and last days' counts.
void TrendChart::describe()
{
    setAccessibleName(m_title);
    if (m_trend.mastered.isEmpty()) {
        setAccessibleDescription(QString());
        return;
    }
    // The last day is counted from the first; for example, five counts starting on the 1st end on
    // the 5th.
    const QDate last = m_trend.first.addDays(m_trend.mastered.size() - 1);
    setAccessibleDescription(QStringLiteral("%1: %2, %3: %4")
                                 .arg(shortDate(m_trend.first))
                                 .arg(m_trend.mastered.first())
                                 .arg(shortDate(last))
                                 .arg(m_trend.mastered.last()));
}

void TrendChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics(font());
    const int line = metrics.height();
    painter.setPen(palette().color(QPalette::WindowText));
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.drawText(QPoint(0, metrics.ascent()), m_title);
    painter.setFont(font());

    int most = 0;
    for (int n : m_trend.mastered)
        most = qMax(most, n);
    // At least 1, so an all-zero trend labels its top "1" and at() never divides by zero.
    const QString top = QString::number(qMax(most, 1));
    const int left = metrics.horizontalAdvance(top) + 6;
    // Below the title with room for the largest count's label, above the dates.
    const int top2 = line + line / 2 + 4;
    // Leaves room on the left for the widest label, and a text line at the bottom for the dates.
    const QRect plot(left, top2, width() - left - 4, height() - top2 - line - 4);
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.drawText(QRect(0, plot.top() - line / 2, left - 4, line), Qt::AlignRight | Qt::AlignVCenter, top);
    painter.drawText(QRect(0, plot.bottom() - line / 2, left - 4, line), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("0"));
    // With no days, only the axes and their labels are drawn.
    if (m_trend.mastered.isEmpty())
        return;
    const int days = int(m_trend.mastered.size());
    painter.drawText(QRect(plot.left(), plot.bottom() + 2, plot.width(), line), Qt::AlignLeft,
                     shortDate(m_trend.first));
    if (days > 1)
        painter.drawText(QRect(plot.left(), plot.bottom() + 2, plot.width(), line), Qt::AlignRight,
                         shortDate(m_trend.first.addDays(days - 1)));

    const auto at = [&](int day) {
        // A single day sits mid-plot. Otherwise days spread evenly from edge to edge; for example,
        // three days on a 300 px plot fall at 0, 150 and 300 px from its left.
        const double x = days == 1 ? plot.center().x() : plot.left() + double(plot.width()) * day / (days - 1);
        const double y = plot.bottom() - double(plot.height()) * m_trend.mastered[day] / qMax(most, 1);
        return QPointF(x, y);
    };
    QPen pen(QColor(0x2e, 0x8b, 0x3e));
    pen.setWidthF(2);
    painter.setPen(pen);
    QPainterPath path(at(0));
    for (int day = 1; day < days; ++day)
        path.lineTo(at(day));
    painter.drawPath(path);
    painter.setBrush(pen.color());
    // A dot marks the last day's value.
    painter.drawEllipse(at(days - 1), 3, 3);
}
