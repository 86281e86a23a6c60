#pragma once

#include "commandline.h"
#include "datafolders.h"

#include <QTextStream>

// --class-init: prepares the class database; 0 done (or already prepared), 1 the server
// refused or failed, 2 a wrong address.
int initClass(const CommandLine::Class &request, QTextStream &out, QTextStream &errors);

// --class-report: reads the class from the server and writes its report as PDF, in the language
// asked for or the program's. Needs a QGuiApplication for the fonts. 0 done, 1 the server could
// not be read, 2 bad arguments (nothing written).
int makeClassReport(const CommandLine::Class &request, const DataFolders &folders, QTextStream &errors);
