/*
 * Parses the program's arguments into one CommandLine: an action and the request it carries.
 * withoutQtOptions runs first on the raw arguments. parse then uses QCommandLineParser and answers
 * help and version before any other check. It hands the class options to parseClassOptions and
 * checks the worksheet options one at a time, returning an Error line with its message at the
 * first problem. A list that holds only the program's name gives the default RunProgram line.
 */
#include "commandline.h"

#include "classoptions.h"

#include <QCommandLineParser>

#include <set>

namespace {

// The sheet names --worksheet accepts, matched exactly, case included.
const QStringList kSheets = {QStringLiteral("random"), QStringLiteral("without"), QStringLiteral("with"),
                             QStringLiteral("grid"), QStringLiteral("weak")};

CommandLine failure(const QString &error)
{
    CommandLine line;
    line.action = CommandLine::Action::Error;
    line.error = error;
    return line;
}

// "2,5,7" -> "2", "5", "7": each a whole number from 1 to 12, in increasing order, once each.
std::optional<QStringList> parseTables(const QString &text, QString &error)
{
    // The set sorts the tables and drops repeats: " 7,2,7" gives 2 and 7, then "2", "7". An empty
    // text splits into one empty part, which fails toInt and is refused, as is an empty part in
    // "2,,5".
    std::set<int> tables;
    for (const QString &part : text.split(QLatin1Char(','))) {
        bool ok = false;
        const int table = part.trimmed().toInt(&ok);
        if (!ok || table < 1 || table > 12) {
            error = QStringLiteral("--tables: '%1' is not a table from 1 to 12").arg(part.trimmed());
            return std::nullopt;
        }
        tables.insert(table);
    }
    QStringList list;
    for (const int table : tables)
        list.append(QString::number(table));
    return list;
}

// The options that Qt's application objects and its X11 platform take out of the command line:
// those that are followed by a value, and those that stand alone. Qt also accepts them with two
// dashes, and a few as -option=value.
const QStringList kQtOptionsWithValue = {
    QStringLiteral("platform"),  QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
    QStringLiteral("plugin"),    QStringLiteral("qwindowgeometry"),    QStringLiteral("qwindowicon"),
    QStringLiteral("qwindowtitle"), QStringLiteral("session"),        QStringLiteral("qmljsdebugger"),
    QStringLiteral("display"),   QStringLiteral("geometry"),           QStringLiteral("title"),
    QStringLiteral("icon"),      QStringLiteral("name"),               QStringLiteral("visual"),
    QStringLiteral("style"),     QStringLiteral("stylesheet"),
};
const QStringList kQtFlags = {QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("nograb"),
                              QStringLiteral("dograb"), QStringLiteral("sync")};

} // namespace

QStringList CommandLine::withoutQtOptions(const QStringList &arguments)
{
    // The program's name at index 0 is always kept and never tested as an option.
    QStringList kept = arguments.mid(0, 1);
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        QString name = argument;
        // One dash is removed from "--name", so that both spellings reach the next test as
        // "-name": "--reverse" becomes "-reverse", then "reverse".
        if (name.startsWith(QLatin1String("--")))
            name.remove(0, 1);
        // Anything not starting with a dash is kept, such as the value in "--pdf out.pdf".
        if (!name.startsWith(QLatin1Char('-'))) {
            kept.append(argument);
            continue;
        }
        name.remove(0, 1);
        if (kQtFlags.contains(name))
            continue;
        if (kQtOptionsWithValue.contains(name)) {
            // The value is skipped as well; when the option is the last argument, the loop simply
            // ends.
            ++i; // its value
            continue;
        }
        // The -option=value form: "-style=fusion" gives "style" before the '=' and is dropped
        // whole. Without '=', a name in the list has already been handled above.
        if (kQtOptionsWithValue.contains(name.section(QLatin1Char('='), 0, 0)) && name.contains(QLatin1Char('=')))
            continue;
        // Every other option, this program's own included, is kept with its original spelling.
        kept.append(argument);
    }
    return kept;
}

QString CommandLine::usage()
{
    return QStringLiteral("Usage: quorvel [--worksheet SHEET --pdf FILE [--tables LIST] [--operation MODE] "
                          "[--language CODE] [--learner NAME]] [--class-init URI] [--class-report --class-server URI "
                          "[--language CODE] --pdf FILE] [--help] [--version]");
}

CommandLine CommandLine::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Quorvel drills the multiplication tables 1 to 12. Without options it opens its start window.\n"
        "With --worksheet it writes one worksheet as a PDF file and ends without opening a window;\n"
        "what the options leave out comes from the user's saved settings and ticked tables."));
    // Options after a positional argument are still parsed as options rather than taken as
    // positional.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Displays version information."));
    parser.addOption(version);
    const QCommandLineOption worksheet(QStringLiteral("worksheet"),
                                       QStringLiteral("The sheet: random (72 exercises from the tables), without "
                                                      "(the tables 1 to 12 without answers), with (with answers), "
                                                      "grid (the multiplication grid) or weak (the facts missed "
                                                      "in the drill, from the answer history, with their answer key)."),
                                       QStringLiteral("sheet"));
    const QCommandLineOption tables(QStringLiteral("tables"),
                                    QStringLiteral("The tables of the random sheet, e.g. 2,5,7 (1 to 12). "
                                                   "Default: the tables ticked in the program."),
                                    QStringLiteral("list"));
    const QCommandLineOption operation(QStringLiteral("operation"),
                                       QStringLiteral("The random sheet's operations: 0 multiply, 1 divide, "
                                                      "2 alternate, 3 random. Default: the saved choice."),
                                       QStringLiteral("mode"));
    const QCommandLineOption language(QStringLiteral("language"),
                                      QStringLiteral("The language of the sheet's texts, e.g. en, fr, de. "
                                                     "Default: the program's language."),
                                      QStringLiteral("code"));
    const QCommandLineOption learner(QStringLiteral("learner"),
                                     QStringLiteral("Whose answers the weak-facts sheet is drawn from. "
                                                    "Default: the learner practising in the program."),
                                     QStringLiteral("name"));
    const QCommandLineOption pdf(QStringLiteral("pdf"), QStringLiteral("The PDF file to write."),
                                 QStringLiteral("file"));
    parser.addOptions({worksheet, tables, operation, language, learner, pdf});
    // The class options are built here because parseClassOptions needs the very objects the parser
    // knows to ask whether they are set.
    const ClassOptions classOptions;
    parser.addOptions({classOptions.init, classOptions.report, classOptions.server});

    // An unknown option or an option missing its value becomes an Error line with Qt's own
    // message.
    if (!parser.parse(arguments))
        return failure(parser.errorText());
    // --help-all is Qt's own, also listed by --help: the same text, as no Qt option applies here.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        CommandLine line;
        line.action = Action::ShowHelp;
        line.helpText = parser.helpText();
        return line;
    }
    if (parser.isSet(version)) {
        CommandLine line;
        line.action = Action::ShowVersion;
        return line;
    }
    // The program takes no positional argument, so the first one is refused.
    if (!parser.positionalArguments().isEmpty())
        return failure(QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
    // Only the program's name: the default line, whose action is RunProgram.
    if (arguments.size() <= 1)
        return {};

    // A class line, whether an action or an error, is returned as it stands, before any worksheet
    // check.
    if (const std::optional<CommandLine> classLine = parseClassOptions(parser, classOptions, language, pdf))
        return *classLine;
    // Worksheet options without --worksheet, such as "--pdf x" alone, end here.
    if (!parser.isSet(worksheet))
        return failure(QStringLiteral("--tables, --operation, --language, --learner and --pdf go with --worksheet"));
    CommandLine line;
    line.action = Action::MakeWorksheet;
    Worksheet &request = line.worksheet;
    request.sheet = parser.value(worksheet);
    if (!kSheets.contains(request.sheet))
        return failure(QStringLiteral("unknown worksheet '%1': choose random, without, with, grid or weak").arg(request.sheet));
    // The weak-facts sheet draws its facts from the history: there is nothing to choose.
    if (request.sheet == QLatin1String("weak") && (parser.isSet(tables) || parser.isSet(operation)))
        return failure(QStringLiteral("--tables and --operation do not go with --worksheet weak"));
    // The name is trimmed, so a name of blanks only is refused as empty.
    if (parser.isSet(learner)) {
        if (request.sheet != QLatin1String("weak"))
            return failure(QStringLiteral("--learner goes with --worksheet weak"));
        request.learner = parser.value(learner).trimmed();
        if (request.learner->isEmpty())
            return failure(QStringLiteral("--learner needs a learner's name"));
    }
    if (parser.isSet(tables)) {
        QString error;
        // parseTables fills 'error' only when it returns nullopt.
        request.tables = parseTables(parser.value(tables), error);
        if (!request.tables)
            return failure(error);
    }
    if (parser.isSet(operation)) {
        bool ok = false;
        const int mode = parser.value(operation).toInt(&ok);
        // The range 0 to 3 is the one the help text and the Worksheet field name: multiply,
        // divide, alternate, random.
        if (!ok || mode < 0 || mode > 3)
            return failure(QStringLiteral("--operation: '%1' is not 0, 1, 2 or 3").arg(parser.value(operation)));
        request.operation = mode;
    }
    if (parser.isSet(language)) {
        request.language = parser.value(language);
        if (request.language->isEmpty())
            return failure(QStringLiteral("--language needs a language code"));
    }
    // value() gives an empty text both when --pdf is missing and when its value is empty, and both
    // are refused.
    request.pdfPath = parser.value(pdf);
    if (request.pdfPath.isEmpty())
        return failure(QStringLiteral("--worksheet needs --pdf FILE"));
    return line;
}
