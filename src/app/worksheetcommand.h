#pragma once

#include "commandline.h"
#include "datafolders.h"
#include "settings.h"

#include <QTextStream>

#include <optional>

// The user's saved settings, read only, with the language the command line asks for or else the
// one the program would start in, and that language's file. Empty, after saying so on 'errors',
// when the language asked for has no file: bad arguments.
struct SheetSettings
{
    Settings settings;
    QString languageFile;
};
std::optional<SheetSettings> loadSheetSettings(const CommandLine::Worksheet &request, const DataFolders &folders,
                                               QTextStream &errors);

// Writes the worksheet a command line asks for, with the print step and renderer the windows
// use. Reads the user's settings and ticked tables without writing either. Needs a
// QGuiApplication for the fonts; opens no window. Returns the exit status: 0 done, 2 bad
// arguments (nothing written), 1 another failure.
int makeWorksheet(const CommandLine::Worksheet &request, const DataFolders &folders, const QString &homePage,
                  QTextStream &errors);
