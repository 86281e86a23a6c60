/*
 * Runs the two class-server commands of the command line: preparing a class database, and writing
 * the class report as a PDF. Both print their problems on the error stream after "quorvel: " and
 * return a status: 0 when done, 1 when the server refused or failed, 2 for a wrong address or bad
 * arguments. The report first loads the sheet settings through the worksheet command's loader. It
 * then checks the address, reads the roll from the server, builds the summary and writes the
 * pages.
 */
#include "classcommand.h"

#include "apperror.h"
#include "classreport.h"
#include "classroll.h"
#include "classschema.h"
#include "classtexts.h"
#include "pagerenderer.h"
#include "pdfexport.h"
#include "sheetcontent.h"
#include "worksheetcommand.h"

#include <QFileInfo>

namespace {

constexpr int kBadArguments = 2;
constexpr int kFailed = 1;

// A wrong address is the caller's mistake and counts as bad arguments (2); every other problem
// from the server counts as a failure (1).
int problemStatus(ClassProblem problem)
{
    return problem == ClassProblem::WrongUri ? kBadArguments : kFailed;
}

} // namespace

int initClass(const CommandLine::Class &request, QTextStream &out, QTextStream &errors)
{
    const ClassSchema::Outcome outcome = ClassSchema::initialize(request.server);
    const QString where = ClassUri::shown(request.server);
    if (outcome.problem != ClassProblem::None) {
        errors << "quorvel: " << ClassServerLink::describe(outcome.problem, request.server, outcome.detail) << "\n";
        return problemStatus(outcome.problem);
    }
    // A second run on a database already prepared still ends with 0; only the message differs.
    if (outcome.alreadyPrepared)
        out << "The class in " << where << " was already prepared (schema version " << ClassServerLink::kSchemaVersion
            << "); its rights are set again.\n";
    else
        out << "The class in " << where << " is prepared (schema version " << ClassServerLink::kSchemaVersion
            << "). Children's roles join " << ClassSchema::kChildRole << ", teachers' roles "
            << ClassSchema::kTeacherRole << ".\n";
    return 0;
}

int makeClassReport(const CommandLine::Class &request, const DataFolders &folders, QTextStream &errors)
{
    // The worksheet loader takes a worksheet request; only the language is carried over, so every
    // other setting comes from the user's files.
    CommandLine::Worksheet asked;
    asked.language = request.language;
    const std::optional<SheetSettings> loaded = loadSheetSettings(asked, folders, errors);
    if (!loaded)
        return kBadArguments;
    QString uriError;
    // The address is parsed only to learn whether it is well formed, before any connection is
    // tried; the parsed value is not kept.
    ClassUri::parse(request.server, &uriError);
    if (!uriError.isEmpty()) {
        errors << "quorvel: " << ClassServerLink::describe(ClassProblem::WrongUri, request.server, uriError) << "\n";
        return kBadArguments;
    }
    const ClassRoll roll = ClassRoll::read(request.server);
    if (roll.problem != ClassProblem::None) {
        errors << "quorvel: " << ClassServerLink::describe(roll.problem, request.server, roll.detail) << "\n";
        return problemStatus(roll.problem);
    }
    const Settings &settings = loaded->settings;
    // The limit for a fluent answer comes from the first timer setting, as it does for the
    // weak-facts sheet.
    const ClassSummary summary =
        ClassSummary::build(roll.learners, MasteryRule::fluentLimitMs(settings.Timer1));
    const Captions texts = LanguageCatalog::LoadCaptions(loaded->languageFile, ClassTexts::section);
    const QString date =
        LanguageCatalog::LoadCaptions(loaded->languageFile, CaptionSections::PrintDlg).text(u"vQRDateString");
    // An AppError from writing the pages ends with 2, as bad arguments, rather than 1.
    try {
        PdfExport::write(ClassReport::pages(summary, texts, SheetContent::divisionSign(settings.Language), date),
                         QFileInfo(request.pdfPath).absoluteFilePath(), PageRenderer::todayText());
    } catch (const AppError &error) {
        errors << "quorvel: " << error.text() << "\n";
        return kBadArguments;
    }
    return 0;
}
