/*
 * Maps each mastery level to its colour, its symbol and the key of its name, so that the map, the
 * legend and the printed page show a level the same way. In every switch NotSeen falls through to
 * the value after it, and any value outside the enum gets that value too.
 */
#include "masterylook.h"

#include <QLocale>

namespace MasteryLook {

QColor colour(Mastery mastery)
{
    switch (mastery) {
    case Mastery::Mastered:
        return QColor(0x7c, 0xc5, 0x76);
    case Mastery::Learning:
        return QColor(0xff, 0xd8, 0x66);
    case Mastery::NeedsWork:
        return QColor(0xf0, 0x80, 0x80);
    case Mastery::NotSeen:
        break;
    }
    return QColor(0xee, 0xee, 0xee);
}

QString symbol(Mastery mastery)
{
    switch (mastery) {
    case Mastery::Mastered:
        return QStringLiteral("+");
    case Mastery::Learning:
        return QStringLiteral("~");
    case Mastery::NeedsWork:
        return QStringLiteral("!");
    case Mastery::NotSeen:
        break;
    }
    return QStringLiteral("\u00B7");
}

QString cellText(const FactCell &cell)
{
    // Only a mastered cell that has a median shows a number, in the locale's decimal sign:
    // medianMs 1834 gives "+1.8". Any other cell shows its symbol alone.
    if (cell.mastery != Mastery::Mastered || cell.medianMs < 0)
        return symbol(cell.mastery);
    return symbol(cell.mastery) + QLocale().toString(cell.medianMs / 1000.0, 'f', 1);
}

// The breaks are replaced before arg() fills %1. The limit is shown with at most three significant
// digits, so 3000 ms reads "3" and 2500 ms reads "2.5".
QString ruleText(const Captions &texts, qint64 fluentMs)
{
    // The language files hold one line per text: the rule's line breaks are written "\\n".
    return texts.text(u"vMasteryRule")
        .replace(QStringLiteral("\\n"), QStringLiteral("\n"))
        .arg(QLocale().toString(fluentMs / 1000.0, 'g', 3));
}

const char16_t *nameKey(Mastery mastery)
{
    switch (mastery) {
    case Mastery::Mastered:
        return u"vMastered";
    case Mastery::Learning:
        return u"vLearning";
    case Mastery::NeedsWork:
        return u"vNeedsWork";
    case Mastery::NotSeen:
        break;
    }
    return u"vNotSeen";
}

} // namespace MasteryLook
