#pragma once

#include "classserverlink.h"
#include "languagecatalog.h"
#include "languagekeys.h"

// The texts of the class window, the class report and the class server's messages: section
// [Class] of each language file. A file without it shows the English fallbacks.
namespace ClassTexts {
extern const CaptionSection section;

// What the user is told of a problem with the class server at 'uri' (shown without a password).
QString message(const Captions &texts, ClassProblem problem, const QString &uri, const QString &detail);
} // namespace ClassTexts
