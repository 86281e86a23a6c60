/*
 * Writes the weak-facts worksheet as a PDF from the answers stored in the drill. It loads the
 * sheet settings, opens the answer history for reading only, chooses the learner, and draws
 * exercises from the progress map built with the fluent limit. The PDF gets two pages from
 * ProgressReports::weakSheet, built with the last flag false and then true. The status is 2 for
 * bad settings, an unknown learner or a PDF that cannot be written, and 1 for a missing or
 * unreadable history, no answers, or no fact left to work on.
 */
#include "weaksheetcommand.h"

#include "worksheetcommand.h"

#include "apperror.h"
#include "historystore.h"
#include "languagecatalog.h"
#include "learners.h"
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

// Whose answers the sheet is drawn from: the learner asked for, else the one practising in the
// program (the first learner while the settings name none). A history from before learners
// belongs to the account's learner. Nullopt, with the error, when no learner has the name asked.
std::optional<qint64> chooseLearner(const HistoryStore &store, const std::optional<QString> &asked,
                                    const QString &current, QTextStream &errors)
{
    // With no learners stored, id 0 is chosen when no name was asked or the name asked is the
    // account's, in any case; any other name is refused. With learners stored, an empty wanted
    // name means the settings name none and the first learner is taken. Otherwise the name must be
    // found among them.
    const QVector<Learner> learners = store.learners();
    const QString wanted = asked.value_or(current);
    if (learners.isEmpty()) {
        if (!asked || asked->compare(Learners::accountName(), Qt::CaseInsensitive) == 0)
            return 0;
    } else if (wanted.isEmpty()) {
        return learners.first().id;
    } else if (const std::optional<Learner> found = Learners::find(learners, wanted)) {
        return found->id;
    }
    QStringList names;
    for (const Learner &learner : learners)
        names.append(learner.name);
    // With no learners stored, the account's name is the only one the error can list.
    if (names.isEmpty())
        names.append(Learners::accountName());
    errors << "quorvel: no learner is named '" << wanted << "'; the learners are: " << names.join(QStringLiteral(", "))
           << "\n";
    return std::nullopt;
}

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
    // Shared by both ways a read can fail; it reads lastError at the moment of the call, so it
    // reports the latest failure.
    const auto unreadable = [&] {
        errors << "quorvel: the answer history " << shownPath << " cannot be read: " << store.lastError()
               << "; it is left as it is\n";
        return kFailed;
    };
    if (!store.openForReading(historyPath))
        return unreadable();
    const std::optional<qint64> learner = chooseLearner(store, request.learner, settings.Learner, errors);
    if (!learner)
        return kBadArguments;
    // The learner is set before the records are read.
    store.setCurrentLearner(*learner);
    bool readable = true;
    // The flag tells an unreadable history apart from one that is merely empty, which is handled
    // next with its own message.
    const QVector<AnswerRecord> records = store.records(0, &readable);
    if (!readable)
        return unreadable();
    if (records.isEmpty()) {
        errors << "quorvel: no answers are stored yet in " << shownPath
               << ": the weak-facts sheet is drawn from the answers given in the drill window\n";
        return kFailed;
    }
    ClockSeededRandom generator;
    generator.seedFromClock();
    // The same fluent limit, from the first timer, as the class report uses.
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
