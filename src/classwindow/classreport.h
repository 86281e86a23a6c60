#pragma once

#include "classroll.h"
#include "languagecatalog.h"
#include "report.h"

#include <QList>

// The teacher's class report as worksheet pages, painted by the same renderer as the other
// sheets: a row per learner with the facts mastered in each table, then the class's weakest facts.
namespace ClassReport {

QList<Report> pages(const ClassSummary &summary, const Captions &texts, const QString &divisionSign,
                    const QString &dateLabel);

} // namespace ClassReport
