#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <vector>

// A worksheet page as data. Every length is in millimetres from the paper's top-left corner.

struct FontStyle
{
    double points = 10;
    bool bold = false;
    bool underline = false;
};

enum class ElementKind {
    TextBox,   // one line of text
    Column,    // lines one under the other, each right-aligned in the box
    DateField, // the day's date, filled when the page is built
    Picture,   // the multiplication grid, drawn as rules and text
    Polyline,  // straight lines joining 'points' in turn (a chart's axes or curve)
};

enum class Alignment { Left, Right };

struct LayoutElement
{
    QString name;
    ElementKind kind = ElementKind::TextBox;
    QRectF box;                // a width of 0 means fitted: the box is as wide as its text
    FontStyle font;
    Alignment alignment = Alignment::Left;
    bool inTitleBlock = false; // printed with the title block at the top of the page
    QString endsBefore;        // a left-aligned text that would reach this element moves left to end a blank before it
    QString text;              // fixed content, or the slot's current text
    QStringList lines;         // a column's lines
    QList<QPointF> points;     // a polyline's corners, in millimetres from the paper's corner

    bool fitted() const { return box.width() <= 0; }
};

// A text box with its content, as the reports drawn in code lay them out.
inline LayoutElement textElement(const QString &name, QRectF box, const QString &content, FontStyle font = {10},
                                 Alignment alignment = Alignment::Left, bool inTitleBlock = false)
{
    LayoutElement element;
    element.name = name;
    element.box = box;
    element.font = font;
    element.alignment = alignment;
    element.inTitleBlock = inTitleBlock;
    element.text = content;
    return element;
}

// The date line of a report's title block: the lead-in, right-aligned, before the date that is
// filled in when the page is drawn.
inline void addDateLine(std::vector<LayoutElement> &elements, const QString &dateLabel)
{
    elements.push_back(
        textElement(QStringLiteral("QRDate"), QRectF(110, 12, 50, 5), dateLabel, {10}, Alignment::Right, true));
    LayoutElement date =
        textElement(QStringLiteral("QRSysData1"), QRectF(161, 12, 0, 5), QString(), {10}, Alignment::Left, true);
    date.kind = ElementKind::DateField;
    elements.push_back(date);
}

// The title block starts at the top and left margins and spans the printable width.
struct TitleBlock
{
    QString name;
    double height = 0;
};

struct PageLayout
{
    static constexpr const char *kFontFamily = "Arial";

    QString name;
    QString title;          // the sheet's name as the user knows it, for the preview and its PDF; may be empty
    QString homePage;       // the program's web address that the sheet prints
    QSizeF paper{210, 297}; // A4 portrait
    double margin = 10;     // on all four sides
    TitleBlock titleBlock;
    std::vector<LayoutElement> elements;

    LayoutElement *find(const QString &elementName);
    const LayoutElement *find(const QString &elementName) const;
};
