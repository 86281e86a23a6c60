#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The program's command-line options. Without any argument the program opens its windows.
struct CommandLine
{
    enum class Action {
        RunProgram, // no arguments
        ShowHelp,
        ShowVersion, // the about box's version line
        MakeWorksheet,
        ClassInit,   // prepares a class database on a server
        ClassReport, // writes the class report as PDF
        Error, // 'error' says what is wrong; the program ends with status 2
    };

    // What --worksheet asks for; what is left out comes from the user's files.
    struct Worksheet
    {
        QString sheet;                     // random, without, with, grid or weak
        std::optional<QStringList> tables; // increasing decimal texts, each 1 to 12
        std::optional<int> operation;      // 0 to 3
        std::optional<QString> language;
        std::optional<QString> learner; // weak only: whose answers; default the current learner
        QString pdfPath;
    };

    // What --class-init and --class-report ask for.
    struct Class
    {
        QString server; // a libpq address, postgresql://...
        std::optional<QString> language;
        QString pdfPath;
    };

    Action action = Action::RunProgram;
    QString error;
    Worksheet worksheet;
    Class classRequest;
    QString helpText;

    // 'arguments' starts with the program's name, as QCoreApplication::arguments() does.
    static CommandLine parse(const QStringList &arguments);
    // The one-line summary of the options, shown with an error.
    static QString usage();
    // 'arguments' without Qt's own options (-platform offscreen, -reverse, -style fusion...) and
    // their values, which the application object takes for itself.
    static QStringList withoutQtOptions(const QStringList &arguments);
};
