#include "weaksheetcommand.h"

#include "worksheetcommand.h"

#include "apperror.h"
#include "historystore.h"
#include "languagecatalog.h"
#include "pagerenderer.h"
#include "pdfexport.h"
#include "progressreports.h"
#include "progresstexts.h"
#include "randomsource.h"
#include "sheetcontent.h"
#include "weakfacts.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr int kBadArguments = 2;
constexpr int kFailed = 1;

} // namespace

int makeWeakSheet(const CommandLine::Worksheet &request, const DataFolders &folders, const QString &homePage,
                  QTextStream &errors)
{
    const std::optional<SheetSettings> loaded = loadSheetSettings(request, folders, errors);
    if (!loaded)
        return kBadArguments;
    const Settings &settings = loaded->settings;
    const QString &languageFile = loaded->languageFile;

    // Read only: a history that cannot be read is reported, never set aside or started anew.
    const QString historyPath = folders.user.isEmpty() ? QString() : folders.user + HistoryStore::kFileName;
    const QString shownPath = QDir::toNativeSeparators(historyPath);
    if (historyPath.isEmpty() || !QFileInfo::exists(historyPath)) {
        errors << "quorvel: no answers are stored yet (" << shownPath
               << "): the weak-facts sheet is drawn from the answers given in the drill window\n";
        return kFailed;
    }
    HistoryStore store;
    bool readable = store.openForReading(historyPath);
    const QVector<AnswerRecord> records = readable ? store.records(0, &readable) : QVector<AnswerRecord>();
    if (!readable) {
        errors << "quorvel: the answer history " << shownPath << " cannot be read: " << store.lastError()
               << "; it is left as it is\n";
        return kFailed;
    }
    if (records.isEmpty()) {
        errors << "quorvel: no answers are stored yet in " << shownPath
               << ": the weak-facts sheet is drawn from the answers given in the drill window\n";
        return kFailed;
    }
    ClockSeededRandom generator;
    generator.seedFromClock();
    const QVector<WeakExercise> exercises =
        WeakFacts::draw(ProgressMap::build(records, MasteryRule::fluentLimitMs(settings.Timer1)), generator);
    if (exercises.isEmpty()) {
        errors << "quorvel: no facts to work on: every fact answered is mastered\n";
        return kFailed;
    }

    const Captions texts = LanguageCatalog::LoadCaptions(languageFile, ProgressTexts::section);
    const QString date = LanguageCatalog::LoadCaptions(languageFile, CaptionSections::PrintDlg).text(u"vQRDateString");
    const QString sign = SheetContent::divisionSign(settings.Language);
    try {
        PdfExport::write({ProgressReports::weakSheet(exercises, texts, sign, date, homePage, false),
                          ProgressReports::weakSheet(exercises, texts, sign, date, homePage, true)},
                         QFileInfo(request.pdfPath).absoluteFilePath(), PageRenderer::todayText());
    } catch (const AppError &error) {
        errors << "quorvel: " << error.text() << "\n";
        return kBadArguments; // the PDF path cannot be written
    }
    return 0;
}
