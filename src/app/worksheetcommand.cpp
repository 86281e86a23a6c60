/*
 * Turns a command-line worksheet request into a PDF: it reads the user's stored settings, ticked
 * tables and operation choice without writing any of them back, then hands a filled PrintChoice to
 * the print step the windows use. loadSheetSettings settles the language and its file first.
 * makeWorksheet then builds the choice, checks it against the arguments, loads captions and four
 * layouts, and runs the print step once.
 */
#include "worksheetcommand.h"

#include "apperror.h"
#include "gradientproperties.h"
#include "inifile.h"
#include "languagecatalog.h"
#include "pathresolve.h"
#include "pdfexport.h"
#include "settingsstore.h"
#include "tablechoice.h"
#include "textfile.h"
#include "worksheetlayouts.h"

#include <QFileInfo>

namespace {

constexpr int kBadArguments = 2;
constexpr int kFailed = 1;

// The ticked tables as a start-up restores them: whole numbers from 1 to 12, increasing.
QStringList savedTables(const DataFolders &folders)
{
    // Any AppError from reading or converting the choice file gives an empty list, and only a
    // random sheet rejects that later.
    try {
        return TableChoice::fromTicks(
            TableChoice::readChoiceFile(resolvePath(folders.user, SettingsStore::kChoiceFile)).ticked);
    } catch (const AppError &) {
        return {}; // no choice file yet: nothing ticked
    }
}

// Any other name, an empty one included, falls to the random sheet.
SheetKind sheetKind(const QString &name)
{
    if (name == QLatin1String("without"))
        return SheetKind::TablesWithoutAnswers;
    if (name == QLatin1String("with"))
        return SheetKind::TablesWithAnswers;
    if (name == QLatin1String("grid"))
        return SheetKind::Grid;
    return SheetKind::Random;
}

} // namespace

std::optional<SheetSettings> loadSheetSettings(const CommandLine::Worksheet &request, const DataFolders &folders,
                                               QTextStream &errors)
{
    const IniFile settingsFile(resolvePath(folders.user, SettingsStore::kSettingsFile));
    SheetSettings loaded;
    Settings &settings = loaded.settings;
    GradientProperties background;
    // load fills the background as well, but nothing here uses it.
    SettingsStore::load(settingsFile, settings, background);
    const QString stored = SettingsStore::readLanguage(settingsFile);
    // A language on the command line wins; otherwise the stored one goes to startupLanguage, which
    // is told whether the system is French only when nothing is stored.
    settings.Language = request.language.value_or(
        LanguageCatalog::startupLanguage(stored, stored.isEmpty() && LanguageCatalog::systemLanguageIsFrench()));
    loaded.languageFile = LanguageCatalog::languageFile(folders, settings.Language);
    // Only a language asked for is checked; a stored or default language without a file passes
    // unchecked.
    if (request.language && !QFileInfo::exists(loaded.languageFile)) {
        errors << "quorvel: unknown language '" << settings.Language << "': there is no " << loaded.languageFile << "\n";
        return std::nullopt;
    }
    return loaded;
}

int makeWorksheet(const CommandLine::Worksheet &request, const DataFolders &folders, const QString &homePage,
                  QTextStream &errors)
{
    const std::optional<SheetSettings> loaded = loadSheetSettings(request, folders, errors);
    if (!loaded)
        return kBadArguments;
    const Settings &settings = loaded->settings;
    const QString &languageFile = loaded->languageFile;

    PrintChoice choice;
    choice.sheet = sheetKind(request.sheet);
    choice.output = SheetOutput::Screen;
    // value_or evaluates its argument eagerly, so the choice file is read even when --tables
    // replaces it.
    choice.exercises.tables = request.tables.value_or(savedTables(folders));
    // Only a random sheet needs tables to draw from; the table sheets and the grid go on with an
    // empty list.
    if (choice.sheet == SheetKind::Random && choice.exercises.tables.isEmpty()) {
        errors << "quorvel: no tables to draw from: give --tables or tick tables in the program\n";
        return kBadArguments;
    }
    // The allowed multipliers as the expert options build them: from the smallest up to 12.
    choice.smallestMultiplier = qint16(qBound(1, int(settings.Range), 12));
    for (int multiplier = choice.smallestMultiplier; multiplier <= 12; ++multiplier)
        choice.exercises.multipliers.append(QString::number(multiplier));
    choice.exercises.crossing = settings.Inversion;
    choice.exercises.language = settings.Language;

    try {
        QStringList modes;
        const QString modesFile = LanguageCatalog::operationListFile(folders, settings.Language);
        // Only a random sheet reads the operation list; otherwise modes stays empty, so no
        // operation counts as listed and operationMode becomes -1.
        if (choice.sheet == SheetKind::Random)
            modes = TextFile::readLines(modesFile);
        int operation = request.operation.value_or(
            SettingsStore::readOperation(IniFile(resolvePath(folders.user, SettingsStore::kSettingsFile))));
        // A stored operation outside the list falls back to 0, e.g. stored 5 with three lines
        // gives 0; an operation given on the command line is kept as given.
        if (!request.operation && (operation < 0 || operation >= modes.size()))
            operation = 0; // as the print dialog selects, without writing it back
        const bool listed = operation >= 0 && operation < modes.size();
        // An operation asked for that the language's list lacks would make another sheet.
        if (request.operation && choice.sheet == SheetKind::Random && !listed) {
            errors << "quorvel: --operation " << operation << ": the operation list " << modesFile << " has only "
                   << modes.size() << (modes.size() == 1 ? " line" : " lines") << "\n";
            return kBadArguments;
        }
        choice.exercises.operationMode = listed ? operation : -1;
        choice.operationText = listed ? modes.at(operation) : QString();
    } catch (const AppError &error) {
        errors << "quorvel: " << error.text() << "\n";
        return kFailed;
    }

    const Captions texts = LanguageCatalog::LoadCaptions(languageFile, CaptionSections::PrintDlg);
    Report random(WorksheetLayouts::random(homePage));
    Report without(WorksheetLayouts::tablesWithoutAnswers(homePage));
    // All four layouts are built on every run, and the print step receives them in the order
    // random, without, with, grid.
    Report with(WorksheetLayouts::tablesWithAnswers(homePage));
    Report grid(WorksheetLayouts::grid(homePage));
    ClockSeededRandom generator;
    // Seeded from the clock, so two runs give different random sheets.
    generator.seedFromClock();
    PrintStep step(generator); // the draw state as at program start
    // A relative PDF path is made absolute against the current directory.
    PdfOutput output(QFileInfo(request.pdfPath).absoluteFilePath());
    try {
        step.run(choice, texts, {&random, &without, &with, &grid}, output);
    } catch (const AppError &error) {
        errors << "quorvel: " << error.text() << "\n";
        return kBadArguments; // the PDF path cannot be written
    }
    return 0;
}
