/*
 * Turns the class options of a command line that is already parsed into a CommandLine, or into an
 * Error line when they clash. It returns nullopt when no class option is set, so that the caller
 * goes on to the worksheet options.
 */
#include "classoptions.h"

namespace {

CommandLine failure(const QString &error)
{
    CommandLine line;
    line.action = CommandLine::Action::Error;
    line.error = error;
    return line;
}

} // namespace

std::optional<CommandLine> parseClassOptions(const QCommandLineParser &parser, const ClassOptions &options,
                                             const QCommandLineOption &language, const QCommandLineOption &pdf)
{
    const bool init = parser.isSet(options.init);
    // --class-server alone counts as asking for a report, so that it is caught below with its own
    // message rather than by the worksheet checks.
    const bool report = parser.isSet(options.report) || parser.isSet(options.server);
    if (!init && !report)
        return std::nullopt;
    // --worksheet is looked up by name, as its option object belongs to the caller.
    if (parser.isSet(QStringLiteral("worksheet")) || (init && report))
        return failure(QStringLiteral("--worksheet, --class-init and --class-report go one at a time"));
    CommandLine line;
    if (init) {
        if (parser.isSet(language) || parser.isSet(pdf))
            return failure(QStringLiteral("--class-init takes no other option"));
        line.action = CommandLine::Action::ClassInit;
        line.classRequest.server = parser.value(options.init);
        return line;
    }
    // Reached only with --class-server set but --class-report not.
    if (!parser.isSet(options.report))
        return failure(QStringLiteral("--class-server goes with --class-report"));
    line.action = CommandLine::Action::ClassReport;
    line.classRequest.server = parser.value(options.server);
    if (line.classRequest.server.isEmpty())
        return failure(QStringLiteral("--class-report needs --class-server URI"));
    if (parser.isSet(language)) {
        line.classRequest.language = parser.value(language);
        // A language given but empty, as in "--language=", is refused rather than falling back to
        // the program's.
        if (line.classRequest.language->isEmpty())
            return failure(QStringLiteral("--language needs a language code"));
    }
    line.classRequest.pdfPath = parser.value(pdf);
    if (line.classRequest.pdfPath.isEmpty())
        return failure(QStringLiteral("--class-report needs --pdf FILE"));
    return line;
}

