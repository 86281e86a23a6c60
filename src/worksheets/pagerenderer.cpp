/*
 * Paints PageLayout elements onto a QPainter device. render() wraps one page in save and restore
 * and walks the layout's elements in order, handing each to a Page. Page converts millimetres to
 * device dots using the device's logical resolution. renderPages() starts a new page before every
 * report except the first. Text is placed by its left or right end from the line's top. Columns
 * wrap between words, and a left-aligned text may shift left so it ends before a named neighbour.
 */
#include "pagerenderer.h"

#include "gridpicture.h"

#include <QDate>
#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

namespace {

class Page
{
public:
    // These are dots per millimetre. For example, 1200 dpi gives about 47.24, so a box at 10 mm
    // lies about 472 dots from the corner.
    Page(QPainter &painter, const PageLayout &layout, const QString &dateText)
        : m_painter(painter), m_layout(layout), m_device(painter.device()), m_dateText(dateText),
          m_dotsX(m_device->logicalDpiX() / 25.4), m_dotsY(m_device->logicalDpiY() / 25.4)
    {
    }

    void draw(const LayoutElement &element)
    {
        switch (element.kind) {
        case ElementKind::TextBox:
            drawTextBox(element, element.text);
            break;
        case ElementKind::DateField:
            drawTextBox(element, m_dateText);
            break;
        case ElementKind::Column:
            drawColumn(element);
            break;
        case ElementKind::Picture:
            // The grid receives its box in millimetres, together with the scales to convert it.
            GridPicture::paint(m_painter, element.box, m_dotsX, m_dotsY);
            break;
        case ElementKind::Polyline:
            drawPolyline(element);
            break;
        }
    }

private:
    QFont font(const FontStyle &style) const
    {
        QFont font(QString::fromLatin1(PageLayout::kFontFamily));
        font.setPointSizeF(style.points);
        font.setBold(style.bold);
        font.setUnderline(style.underline);
        font.setHintingPreference(QFont::PreferNoHinting); // widths as designed, at every resolution
        font.setKerning(false);
        // Rebuilding the font for the device gives metrics at the page's resolution rather than
        // the screen's.
        return QFont(font, m_device);
    }

    // 'top' is the top of the text's line; 'x' its left end, or its right end when right-aligned.
    void drawLine(const QFont &font, const QString &text, double x, double top, Alignment alignment)
    {
        const QFontMetricsF metrics(font, m_device);
        if (alignment == Alignment::Right)
            x -= metrics.horizontalAdvance(text);
        // drawText places text on its baseline, so the ascent is added to get from the line's top
        // down to it.
        m_painter.drawText(QPointF(x, top + metrics.ascent()), text);
    }

    void drawPolyline(const LayoutElement &element)
    {
        QPolygonF corners;
        for (const QPointF &p : element.points)
            corners << QPointF(p.x() * m_dotsX, p.y() * m_dotsY);
        // Saving and restoring keeps this pen from reaching the elements drawn after it.
        m_painter.save();
        QPen pen(Qt::black);
        // The width uses the horizontal scale: about 14 dots at 1200 dpi.
        pen.setWidthF(0.3 * m_dotsX); // 0.3 mm
        m_painter.setPen(pen);
        m_painter.drawPolyline(corners);
        m_painter.restore();
    }

    void drawTextBox(const LayoutElement &element, const QString &text)
    {
        // An empty text draws nothing, including a date field given an empty date.
        if (text.isEmpty())
            return;
        const QFont f = font(element.font);
        m_painter.setFont(f);
        const QRectF box = dots(element.box);
        // A text wider than a fixed box runs over its left edge; nothing is cut.
        const bool right = element.alignment == Alignment::Right && !element.fitted();
        drawLine(f, text, right ? box.right() : leftEnd(element, f, text), box.top(),
                 right ? Alignment::Right : Alignment::Left);
    }

    // A left-aligned text starts at its box's left edge, or further left if it would otherwise come
    // nearer than a blank to the element it must end before.
    double leftEnd(const LayoutElement &element, const QFont &font, const QString &text) const
    {
        const double left = dots(element.box).left();
        // An empty name, or one that finds no element, leaves the text at its box's edge.
        const LayoutElement *next = element.endsBefore.isEmpty() ? nullptr : m_layout.find(element.endsBefore);
        if (!next)
            return left;
        const QFontMetricsF metrics(font, m_device);
        // The latest start is the neighbour's left edge, minus one blank, minus the text's width.
        // For example, with the neighbour at 1000 dots, a 20-dot blank and a 300-dot text, the
        // latest start is 680. A box starting at 700 moves to 680, while one at 600 stays.
        const double latest = dots(next->box).left() - metrics.horizontalAdvance(QLatin1Char(' ')) -
                              metrics.horizontalAdvance(text);
        return qMin(left, latest);
    }

    void drawColumn(const LayoutElement &element)
    {
        const QFont f = font(element.font);
        m_painter.setFont(f);
        const QFontMetricsF metrics(f, m_device);
        const QRectF box = dots(element.box);
        double top = box.top();
        // Each source line starts a new row. Its wrapped parts stack one line spacing apart, and
        // every part is right-aligned to the box's right edge.
        for (const QString &line : element.lines) {
            for (const QString &part : wrapped(line, metrics, box.width())) {
                drawLine(f, part, box.right(), top, Alignment::Right);
                top += metrics.lineSpacing();
            }
        }
    }

    // Breaks a line between words where it is wider than the column; a single word stays whole.
    static QStringList wrapped(const QString &line, const QFontMetricsF &metrics, double width)
    {
        // A line that fits stays whole, with its spaces as written. Only wider lines are split,
        // and splitting drops repeated blanks.
        if (metrics.horizontalAdvance(line) <= width)
            return {line};
        QStringList parts;
        QString current;
        for (const QString &word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString longer = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
            // A word wider than the column on its own still becomes its own part; it is never cut.
            if (!current.isEmpty() && metrics.horizontalAdvance(longer) > width) {
                parts.append(current);
                current = word;
            } else {
                current = longer;
            }
        }
        parts.append(current);
        return parts;
    }

    QRectF dots(const QRectF &mm) const
    {
        return {mm.left() * m_dotsX, mm.top() * m_dotsY, mm.width() * m_dotsX, mm.height() * m_dotsY};
    }

    QPainter &m_painter;
    const PageLayout &m_layout;
    QPaintDevice *m_device;
    const QString &m_dateText;
    const double m_dotsX;
    const double m_dotsY;
};

} // namespace

namespace PageRenderer {

void render(const Report &report, QPainter &painter, const QString &dateText)
{
    // Restoring undoes the hints, the pen and every element's font, so the caller's painter is
    // left as it was.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::black);
    Page page(painter, report.layout(), dateText);
    for (const LayoutElement &element : report.layout().elements)
        page.draw(element);
    painter.restore();
}

void renderPages(const QList<Report> &pages, QPainter &painter, const QString &dateText)
{
    // The painter must be on a QPagedPaintDevice, such as a printer or a PDF writer. The cast is
    // not checked.
    auto *device = static_cast<QPagedPaintDevice *>(painter.device());
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (i > 0)
            device->newPage();
        render(pages[i], painter, dateText);
    }
}

QString todayText()
{
    // The system locale's short date is read fresh on each call. The preview keeps one value, so
    // all its pages share a date.
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

} // namespace PageRenderer
