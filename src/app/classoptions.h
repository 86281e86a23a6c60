#pragma once

#include "commandline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <optional>

// The class server's options: preparing a class database, and the teacher's report.
struct ClassOptions
{
    QCommandLineOption init{QStringLiteral("class-init"),
                            QStringLiteral("Prepares the class database at URI (postgresql://user@host/database) "
                                           "for the answers of a class, and ends."),
                            QStringLiteral("uri")};
    QCommandLineOption report{QStringLiteral("class-report"),
                              QStringLiteral("Writes the class report of --class-server as PDF (--pdf): each "
                                             "learner's mastery of each table and the class's weakest facts.")};
    QCommandLineOption server{QStringLiteral("class-server"),
                              QStringLiteral("The class database that --class-report reads."), QStringLiteral("uri")};
};

// The command line when a class option is given (an error when they do not fit together);
// nullopt when none is.
std::optional<CommandLine> parseClassOptions(const QCommandLineParser &parser, const ClassOptions &options,
                                             const QCommandLineOption &language, const QCommandLineOption &pdf);
