/*
 * Fills one of four worksheets according to the print dialog's choice and hands it to a
 * ReportOutput. run picks the report for the chosen sheet kind and titles it with the matching
 * radio-button caption, with the shortcut marker removed. It then writes the language texts into
 * that sheet's named slots and sends it to paper or to a preview. Only the random sheet draws new
 * exercises: fillRandom does this with the step's draw state and random source. That sheet is
 * previewed blocking, and its columns are emptied once the output returns.
 */
#include "printstep.h"

namespace {

// Element names of the random sheet's columns. fillRandom puts column c of the drawn exercises
// into kColumnNames[c], and the ClearColumns guard in run empties them by the same names.
const char *const kColumnNames[SheetContent::kColumns] = {"QRMemo1", "QRMemo2", "QRMemo3"};

// A radio button's caption as plain text: "&&" is a "&", a lone "&" marks the shortcut.
QString withoutShortcut(const QString &caption)
{
    // The caption is walked once. On a "&" with a character after it, the "&" is skipped and that
    // next character is appended, so "&Random" gives "Random" and "A&&B" gives "A&B". A trailing
    // lone "&" is kept because nothing follows it.
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        plain.append(caption[i]);
    }
    return plain;
}

// 'blocking' only matters for the screen, where it selects the preview that returns only after the
// user has closed it; paper output ignores it.
void output(const Report &report, SheetOutput where, bool blocking, ReportOutput &to)
{
    if (where == SheetOutput::Paper)
        to.print(report);
    else if (blocking)
        to.previewBlocking(report);
    else
        to.previewNonBlocking(report);
}

} // namespace

void PrintStep::run(const PrintChoice &choice, const Captions &texts, const WorksheetReports &reports,
                    ReportOutput &to)
{
    const auto text = [&texts](const char16_t *key) { return texts.text(key); };
    // The preview and its PDF name the sheet as the dialog's choice does.
    const auto name = [&texts](Report &report, const char16_t *key) {
        report.setTitle(withoutShortcut(texts.text(key)));
    };
    // Each case dereferences the matching pointer in 'reports', so that pointer must be set for
    // the chosen sheet; a value outside the four kinds does nothing.
    switch (choice.sheet) {
    case SheetKind::Random: {
        Report &report = *reports.random;
        // Each random sheet starts from empty columns, also when the output failed.
        const struct ClearColumns {
            Report &report;
            ~ClearColumns()
            {
                for (const char *column : kColumnNames)
                    report.clearColumn(QString::fromLatin1(column));
            }
        } clearAfterwards{report};
        name(report, u"vRandomRBCaption");
        fillRandom(report, choice, texts);
        // Blocking, so the user has closed the preview before the guard empties the columns.
        output(report, choice.output, true, to);
        break;
    }
    case SheetKind::TablesWithoutAnswers: {
        Report &report = *reports.tablesWithoutAnswers;
        name(report, u"vNoAnswerRBCaption");
        // The sheet without answers gets a comment line as well; the sheet with answers has only a
        // title and the date text.
        report.setText(QStringLiteral("QROtherTitle"), text(u"vQROtherSheetTitle"));
        report.setText(QStringLiteral("QRComment"), text(u"vQROtherSheetComment"));
        report.setText(QStringLiteral("QRDate"), text(u"vQRDateString"));
        output(report, choice.output, false, to);
        break;
    }
    case SheetKind::TablesWithAnswers: {
        Report &report = *reports.tablesWithAnswers;
        name(report, u"vWithAnswerRBCaption");
        report.setText(QStringLiteral("QROtherTitle"), text(u"vQROtherSheetTitle"));
        report.setText(QStringLiteral("QRDate"), text(u"vQRDateString"));
        output(report, choice.output, false, to);
        break;
    }
    case SheetKind::Grid: {
        Report &report = *reports.grid;
        name(report, u"vGridRBCaption");
        report.setText(QStringLiteral("QRGridCaption"), text(u"vQRPrintGridCaption"));
        report.setText(QStringLiteral("QRDate"), text(u"vQRDateString"));
        const QString lead = text(u"vQRGridDownload");
        const QString &address = report.layout().homePage;
        // An empty lead-in leaves only the layout's home-page address; otherwise the lead-in, one
        // space and the address are joined.
        report.setText(QStringLiteral("QRLabel1"), lead.isEmpty() ? address : lead + QLatin1Char(' ') + address);
        output(report, choice.output, false, to);
        break;
    }
    }
}

// Draws the exercises with the step's draw state, which persists across runs until resetDrawState,
// and fills the columns and the option texts of the random sheet.
void PrintStep::fillRandom(Report &report, const PrintChoice &choice, const Captions &texts)
{
    const std::array<QStringList, SheetContent::kColumns> columns =
        SheetContent::drawExercises(choice.exercises, m_draw, m_random);
    for (int c = 0; c < SheetContent::kColumns; ++c) {
        for (const QString &line : columns[size_t(c)])
            report.appendLine(QString::fromLatin1(kColumnNames[c]), line);
    }
    report.setText(QStringLiteral("QRRandomTitle"), texts.text(u"vQRRandSheetTitle"));
    // The comment text is followed by a space and the list of the chosen tables.
    report.setText(QStringLiteral("QRRandomComment"),
                   texts.text(u"vQRRandSheetComment") + QLatin1Char(' ') + SheetContent::tableList(choice.exercises.tables));
    report.setText(QStringLiteral("QRDate"), texts.text(u"vQRDateString"));
    report.setText(QStringLiteral("QROptions"), texts.text(u"vQROptions"));
    // One of two texts, chosen by whether crossing is on.
    report.setText(QStringLiteral("QROptionCrossed"),
                   texts.text(choice.exercises.crossing ? u"vQRRandSheetCrossed" : u"vQRRandSheetNotCrossed"));
    // For example, a smallest multiplier of 2 gives the vQRRandSheetMult text followed by " 2".
    report.setText(QStringLiteral("QROptionMultiplier"),
                   texts.text(u"vQRRandSheetMult") + QLatin1Char(' ') + QString::number(choice.smallestMultiplier));
    // Empty when no operation is selected, so the slot then shows nothing.
    report.setText(QStringLiteral("QRLabel2"), choice.operationText);
}
