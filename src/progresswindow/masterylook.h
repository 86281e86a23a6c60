#pragma once

#include "languagecatalog.h"
#include "mastery.h"

#include <QColor>
#include <QString>

// How a mastery level looks on screen and on paper: a colour, and a symbol that reads without it.
namespace MasteryLook {

QColor colour(Mastery mastery);
QString symbol(Mastery mastery); // "+", "~", "!", "·"
// What a cell of the map shows: its symbol, and in a mastered cell its median time in seconds ("+1.8").
QString cellText(const FactCell &cell);
// The mastery rule as the legend explains it, with the fluency limit in force; lines end with '\n'.
QString ruleText(const Captions &texts, qint64 fluentMs);
// The key of the level's name in the [Progress] section.
const char16_t *nameKey(Mastery mastery);

} // namespace MasteryLook
