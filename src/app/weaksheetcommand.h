#pragma once

#include "commandline.h"
#include "datafolders.h"

#include <QTextStream>

// Writes the weak-facts sheet with its answer key (one PDF, two pages) from the stored answer
// history, as the progress map does, without opening a window or changing the history. Returns
// the exit status: 0 done, 2 bad arguments (nothing written), 1 no history or nothing to draw.
int makeWeakSheet(const CommandLine::Worksheet &request, const DataFolders &folders, const QString &homePage,
                  QTextStream &errors);
