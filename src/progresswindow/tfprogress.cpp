/*
 * A modal dialog that shows, for a chosen period, how well each multiplication and division fact
 * is mastered, as two grids with per-table totals, a trend chart and a legend. refresh reads that
 * period's answer records from the history store, builds m_map and the trend, then fills the
 * grids, the chart and the no-history notice. The print, PDF and weak-sheet actions reuse m_map
 * and the chart's trend from the last refresh rather than reading the store again. Clock,
 * confirmations, file choices and report output go through m_edges, so callers can replace any of
 * them. Each button action runs through step.
 */
#include "tfprogress.h"

#include "historycsv.h"
#include "masterylook.h"
#include "operation.h"
#include "pdfexport.h"
#include "pagerenderer.h"
#include "previewwindow.h"
#include "progressreports.h"
#include "progresstexts.h"
#include "reportengine.h"
#include "sheetcontent.h"
#include "userinterface.h"
#include "trendchart.h"
#include "weakfacts.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPalette>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Columns 0 to kTables-1 hold multipliers 1 to kTables, so the totals take the column just after
// the last multiplier.
constexpr int kTotalsColumn = kTables;
// Pixel sizes that keep both grids side by side on a 1024 px wide screen.
constexpr int kCellWidth = 32;
constexpr int kCellHeight = 21;
constexpr int kRowHeaderWidth = 26;
constexpr int kTotalsWidth = 70;
constexpr int kColumnHeaderHeight = 34; // two lines: the totals' title is broken at its slash
// Best level first. Its index also numbers the legend's swatches and names (LegendSwatch0..3,
// m_legendNames[0..3]).
constexpr Mastery kLegendOrder[] = {Mastery::Mastered, Mastery::Learning, Mastery::NeedsWork, Mastery::NotSeen};
// One caption per period box item. refresh casts the box's index straight to Period, so this order
// has to follow Period's values.
constexpr const char16_t *kPeriodKeys[] = {u"vPeriodToday", u"vPeriodWeek", u"vPeriodMonth", u"vPeriodAll"};

// Multiplication reads multiplier then table; division divides the product by the table. For
// example, table 7 and multiplier 3 give "3 x 7" and "21 <sign> 7".
QString factText(FactOperation op, int table, int multiplier, const QString &divisionSign)
{
    if (op == FactOperation::Multiply)
        return QStringLiteral("%1 x %2").arg(multiplier).arg(table);
    return QStringLiteral("%1 %2 %3").arg(table * multiplier).arg(divisionSign).arg(table);
}

// Every cell gets an empty, centred item up front, so fillGrid can call item() and write into it
// without creating one.
QTableWidget *makeGrid(const char *name)
{
    auto *grid = new QTableWidget(kTables, kTables + 1);
    grid->setObjectName(QLatin1String(name));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    // A mastered cell holds its median time ("+1.8"): a smaller font, and never cut short.
    QFont small = grid->font();
    small.setPixelSize(11);
    grid->setFont(small);
    grid->setTextElideMode(Qt::ElideNone);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->horizontalHeader()->setDefaultSectionSize(kCellWidth);
    // Overrides the default width for the totals column only; the multiplier columns keep
    // kCellWidth.
    grid->horizontalHeader()->resizeSection(kTotalsColumn, kTotalsWidth);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(kCellHeight);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int i = 0; i < kTables; ++i) {
        grid->setHorizontalHeaderItem(i, new QTableWidgetItem(QString::number(i + 1)));
        grid->setVerticalHeaderItem(i, new QTableWidgetItem(QString::number(i + 1)));
        for (int c = 0; c <= kTables; ++c) {
            auto *item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            grid->setItem(i, c, item);
        }
    }
    // The totals header item has to exist here, because applyCaptions fetches it with
    // horizontalHeaderItem and sets its text.
    grid->setHorizontalHeaderItem(kTotalsColumn, new QTableWidgetItem);
    // Every cell in view: the headers' own sizes, the cells and the frame.
    grid->horizontalHeader()->setMinimumSectionSize(kCellWidth);
    grid->verticalHeader()->setFixedWidth(kRowHeaderWidth);
    grid->horizontalHeader()->setFixedHeight(kColumnHeaderHeight);
    // frameWidth is one side of the frame; both sides add to the size.
    const int frame = 2 * grid->frameWidth();
    // With kTables at 12, the width is 26 + 32 × 12 + 70 = 480 px plus the frame, and the height
    // is 34 + 21 × 12 = 286 px plus the frame. Both scroll bars are off, so a grid is never
    // smaller than its cells.
    grid->setFixedSize(kRowHeaderWidth + kCellWidth * kTables + kTotalsWidth + frame,
                       kColumnHeaderHeight + kCellHeight * kTables + frame);
    return grid;
}

// The map's previews stand over the map itself: opened while the map (and perhaps the drill window
// under it) is modal, a preview without a parent would be blocked until the map closes.
class MapPreviews final : public ReportOutput
{
public:
    // 'texts' gives the print dialog's texts, which the previews' own controls show.
    MapPreviews(QWidget *map, std::function<Captions()> texts) : m_map(map), m_texts(texts), m_engine(map, texts) {}

    // Blocking previews and printing go to the ReportEngine made with the map as parent. A
    // non-blocking preview is a one-page previewPages.
    void previewBlocking(const Report &report) override { m_engine.previewBlocking(report); }
    void previewNonBlocking(const Report &report) override { previewPages({report}); }
    void print(const Report &report) override { m_engine.print(report); }
    void previewPages(const QList<Report> &pages) override
    {
        // The window is parented to the map, and it gets fresh print-dialog texts on each call.
        // WA_DeleteOnClose frees it when closed, since no pointer to it is kept.
        auto *preview = new PreviewWindow(pages, m_texts(), m_map);
        preview->setAttribute(Qt::WA_DeleteOnClose);
        preview->show();
    }

private:
    QWidget *m_map;
    // Called at each preview, so a language changed since construction shows in the next preview.
    std::function<Captions()> m_texts;
    ReportEngine m_engine;
};

} // namespace

// m_texts starts with the section's built-in French texts (Captions::designTime) until
// LoadCaptions reads a language file. buildControls has to run before applyCaptions, which writes
// into its widgets.
TFProgress::TFProgress(ProgramState &state, HistoryStore &store, QString homePage, QWidget *parent)
    : QDialog(parent), m_state(state), m_store(store), m_homePage(std::move(homePage)),
      m_texts(Captions::designTime(ProgressTexts::section))
{
    setObjectName(QStringLiteral("TFProgress"));
    // Only a Yes answer counts as consent.
    m_edges.confirm = [](QWidget *parent, const QString &question) {
        return QMessageBox::question(parent, QStringLiteral("Quorvel"), question) == QMessageBox::Yes;
    };
    // getSaveFileName returns an empty string on cancel, and saveMapPdf and exportCsv both stop on
    // empty.
    m_edges.choosePdfPath = [](QWidget *parent) {
        return QFileDialog::getSaveFileName(parent, QString(), QString(), QStringLiteral("PDF (*.pdf)"));
    };
    m_edges.chooseCsvPath = [](QWidget *parent) {
        return QFileDialog::getSaveFileName(parent, QString(), QString(), QStringLiteral("CSV (*.csv)"));
    };
    buildControls();
    applyCaptions();
}

TFProgress::~TFProgress() = default;

// Merges piece by piece: any function left empty keeps the current one. output is not merged,
// because a null output already means the window's own engine.
void TFProgress::setEdges(Edges edges)
{
    // What is not given keeps the window's own.
    if (!edges.now)
        edges.now = m_edges.now;
    if (!edges.confirm)
        edges.confirm = m_edges.confirm;
    if (!edges.choosePdfPath)
        edges.choosePdfPath = m_edges.choosePdfPath;
    if (!edges.chooseCsvPath)
        edges.chooseCsvPath = m_edges.chooseCsvPath;
    m_edges = std::move(edges);
}

// Every user action and period change funnels through UserInterface::runStep with this window.
void TFProgress::step(const std::function<void()> &work)
{
    UserInterface::runStep(this, work);
}

void TFProgress::buildControls()
{
    m_periodLabel = new QLabel;
    m_periodLabel->setObjectName(QStringLiteral("PeriodLbl"));
    m_periodBox = new QComboBox;
    m_periodBox->setObjectName(QStringLiteral("PeriodBox"));
    // The four items stay blank until applyCaptions names them from kPeriodKeys. The signal is
    // connected at the end of buildControls, so selecting All here does not trigger a refresh.
    for (int i = 0; i < 4; ++i)
        m_periodBox->addItem(QString());
    m_periodBox->setCurrentIndex(int(Period::All));
    // Lets the label's mnemonic move focus to the box.
    m_periodLabel->setBuddy(m_periodBox);

    auto *top = new QHBoxLayout;
    top->addWidget(m_periodLabel);
    top->addWidget(m_periodBox);
    top->addStretch();

    auto *grids = new QHBoxLayout;
    // Index 0 is multiplication and 1 is division, the same order refresh fills m_grids and
    // applyCaptions titles them.
    const char *names[2][2] = {{"MultiplyLbl", "MultiplyGrid"}, {"DivideLbl", "DivideGrid"}};
    for (int op = 0; op < 2; ++op) {
        auto *column = new QVBoxLayout;
        m_gridTitles[op] = new QLabel;
        m_gridTitles[op]->setObjectName(QLatin1String(names[op][0]));
        // Captions come from language files and are shown as plain text, never as rich text.
        m_gridTitles[op]->setTextFormat(Qt::PlainText);
        QFont bold = m_gridTitles[op]->font();
        bold.setBold(true);
        m_gridTitles[op]->setFont(bold);
        m_grids[op] = makeGrid(names[op][1]);
        // The axes: the tables down the rows, the multipliers along the columns.
        auto *axes = new QHBoxLayout;
        m_rowsAxis[op] = new QLabel;
        m_rowsAxis[op]->setObjectName(QLatin1String(names[op][1]) + QStringLiteral("RowsAxis"));
        m_columnsAxis[op] = new QLabel;
        m_columnsAxis[op]->setObjectName(QLatin1String(names[op][1]) + QStringLiteral("ColumnsAxis"));
        for (QLabel *axis : {m_rowsAxis[op], m_columnsAxis[op]})
            axis->setTextFormat(Qt::PlainText);
        axes->addWidget(m_rowsAxis[op]);
        axes->addStretch();
        axes->addWidget(m_columnsAxis[op]);
        axes->addStretch();
        column->addWidget(m_gridTitles[op]);
        column->addLayout(axes);
        column->addWidget(m_grids[op]);
        grids->addLayout(column);
    }

    m_noHistory = new QLabel;
    m_noHistory->setObjectName(QStringLiteral("NoHistoryLbl"));
    m_noHistory->setWordWrap(true);
    // The legend: for each level a swatch of its colour holding its symbol, then its name.
    m_legend = new QWidget;
    m_legend->setObjectName(QStringLiteral("Legend"));
    auto *legend = new QHBoxLayout(m_legend);
    legend->setContentsMargins(0, 0, 0, 0);
    // Symbols and colours are fixed here; only the names beside them come from captions. Black
    // text on the level colour matches the grid cells.
    for (int i = 0; i < 4; ++i) {
        const Mastery level = kLegendOrder[i];
        auto *swatch = new QLabel(MasteryLook::symbol(level));
        swatch->setObjectName(QStringLiteral("LegendSwatch%1").arg(i));
        swatch->setTextFormat(Qt::PlainText);
        swatch->setAlignment(Qt::AlignCenter);
        // Same size as a grid cell, so a swatch looks like the cells it explains.
        swatch->setFixedSize(kCellWidth, kCellHeight);
        swatch->setAutoFillBackground(true);
        QPalette palette = swatch->palette();
        palette.setColor(QPalette::Window, MasteryLook::colour(level));
        palette.setColor(QPalette::WindowText, Qt::black);
        swatch->setPalette(palette);
        m_legendNames[i] = new QLabel;
        m_legendNames[i]->setObjectName(QStringLiteral("LegendName%1").arg(i));
        m_legendNames[i]->setTextFormat(Qt::PlainText);
        legend->addWidget(swatch);
        legend->addWidget(m_legendNames[i]);
        legend->addSpacing(12);
    }
    legend->addStretch();

    // With autoDefault off, no button becomes the dialog's default on focus, so Enter does not
    // fire Print or Forget.
    const auto button = [this](const char *name) {
        auto *b = new QPushButton;
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        return b;
    };
    m_printButton = button("PrintBtn");
    m_pdfButton = button("PdfBtn");
    m_weakSheetButton = button("WeakSheetBtn");
    m_forgetButton = button("ForgetBtn");
    m_csvButton = button("CsvBtn");
    m_closeButton = button("CloseBtn");
    auto *buttons = new QHBoxLayout;
    // The on-screen order differs from the creation order: CSV comes before Forget, and Close sits
    // alone at the right after the stretch.
    for (QPushButton *b : {m_printButton, m_pdfButton, m_weakSheetButton, m_csvButton, m_forgetButton})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(m_closeButton);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_noHistory);
    layout->addLayout(grids);
    m_trendChart = new TrendChart;
    layout->addWidget(m_trendChart);
    layout->addWidget(m_legend);
    layout->addLayout(buttons);

    // Close calls accept directly, so exec in showModal returns Accepted. Every other action goes
    // through step.
    connect(m_periodBox, &QComboBox::currentIndexChanged, this, [this] { step([this] { refresh(); }); });
    connect(m_printButton, &QPushButton::clicked, this, [this] { step([this] { printMap(); }); });
    connect(m_pdfButton, &QPushButton::clicked, this, [this] { step([this] { saveMapPdf(); }); });
    connect(m_weakSheetButton, &QPushButton::clicked, this, [this] { step([this] { printWeakSheet(); }); });
    connect(m_csvButton, &QPushButton::clicked, this, [this] { step([this] { exportCsv(); }); });
    connect(m_forgetButton, &QPushButton::clicked, this, [this] { step([this] { forget(); }); });
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::accept);
}

// The window title set here is set again by showModal, because the learner can change between
// openings.
void TFProgress::LoadCaptions()
{
    m_texts = LanguageCatalog::LoadCaptions(m_state.languageFile(), ProgressTexts::section);
    applyCaptions();
}

void TFProgress::applyCaptions()
{
    setWindowTitle(mapTitle());
    m_periodLabel->setText(m_texts.text(u"vPeriodLbl"));
    for (int i = 0; i < 4; ++i)
        m_periodBox->setItemText(i, m_texts.text(kPeriodKeys[i]));
    m_periodBox->setAccessibleName(m_texts.text(u"vPeriodLbl"));
    const char16_t *titles[] = {u"vMultiplyGrid", u"vDivideGrid"};
    for (int op = 0; op < 2; ++op) {
        m_gridTitles[op]->setText(m_texts.text(titles[op]));
        m_grids[op]->setAccessibleName(m_texts.text(titles[op]));
        QTableWidgetItem *totals = m_grids[op]->horizontalHeaderItem(kTotalsColumn);
        // Breaks the caption at " / " so it fits the two-line header that kColumnHeaderHeight
        // allows; for example, "A / B" becomes "A /" over "B". The tooltip keeps the one-line
        // text.
        totals->setText(QString(m_texts.text(u"vTotalLbl")).replace(QStringLiteral(" / "), QStringLiteral(" /\n")));
        totals->setToolTip(m_texts.text(u"vTotalLbl"));
        // A down arrow for the rows axis and a right arrow for the columns axis.
        m_rowsAxis[op]->setText(m_texts.text(u"vRowsAxis") + QStringLiteral(" \u2193"));
        m_columnsAxis[op]->setText(m_texts.text(u"vColumnsAxis") + QStringLiteral(" \u2192"));
        m_grids[op]->verticalHeader()->setAccessibleName(m_texts.text(u"vRowsAxis"));
        m_grids[op]->horizontalHeader()->setAccessibleName(m_texts.text(u"vColumnsAxis"));
    }
    for (int i = 0; i < 4; ++i)
        m_legendNames[i]->setText(m_texts.text(MasteryLook::nameKey(kLegendOrder[i])));
    // Runs after the legend names are set; it puts the rule on the legend and every child widget.
    applyRuleHint();
    m_printButton->setText(m_texts.text(u"vPrintBtn"));
    m_pdfButton->setText(m_texts.text(u"vPdfBtn"));
    m_weakSheetButton->setText(m_texts.text(u"vWeakSheetBtn"));
    m_forgetButton->setText(m_texts.text(u"vForgetBtn"));
    m_csvButton->setText(m_texts.text(u"vCsvBtn"));
    m_trendChart->setTitle(m_texts.text(u"vTrendTitle"));
    m_closeButton->setText(m_texts.text(u"vCloseBtn"));
}

// The mastery rule with the fluency limit in force, on the legend and each of its parts.
void TFProgress::applyRuleHint()
{
    // The fluency limit comes from the Timer1 setting, so the rule shown follows the thinking time
    // currently set.
    const QString rule = MasteryLook::ruleText(m_texts, MasteryRule::fluentLimitMs(m_state.settings.Timer1));
    m_legend->setToolTip(rule);
    for (QWidget *part : m_legend->findChildren<QWidget *>())
        part->setToolTip(rule);
    m_legend->setAccessibleDescription(rule);
}

// With no learner the plain caption is used; otherwise the learner's name fills the %1 of the "Of"
// caption.
QString TFProgress::mapTitle() const
{
    const QString &learner = m_state.settings.Learner;
    return learner.isEmpty() ? m_texts.text(u"vProgressCaption") : m_texts.text(u"vProgressCaptionOf").arg(learner);
}

// refresh runs before exec, so the grids reflect the store as it is when the window opens. exec
// blocks until the dialog closes.
int TFProgress::showModal()
{
    setWindowTitle(mapTitle()); // the learner may have changed since
    refresh();
    return exec();
}

void TFProgress::refresh()
{
    applyRuleHint(); // the thinking time may have changed since
    const Period period = Period(m_periodBox->currentIndex());
    bool readable = true;
    // Only records since the period's start are read, and WithoutAnswers leaves out the answer
    // field. readable is cleared when the store could not read them.
    const QVector<AnswerRecord> records = m_store.records(periodStart(period, m_edges.now()), &readable,
                                                         HistoryStore::Fields::WithoutAnswers);
    // A store that did not open over an existing file, or a page that cannot be read: the
    // history is there but unreadable, which is not the same as empty. The file is left as it is.
    const bool unreadable = !readable && !m_store.path().isEmpty() && QFileInfo::exists(m_store.path());
    const qint64 fluentMs = MasteryRule::fluentLimitMs(m_state.settings.Timer1);
    m_map = ProgressMap::build(records, fluentMs);
    const QDateTime now = m_edges.now();
    // A null start date for All, so the trend begins wherever the records do; other periods start
    // on periodStart's day.
    const QDate from = period == Period::All ? QDate() : QDateTime::fromMSecsSinceEpoch(periodStart(period, now)).date();
    m_trendChart->setTrend(MasteryTrend::build(records, from, now.date(), fluentMs));
    fillGrid(m_grids[0], FactOperation::Multiply);
    fillGrid(m_grids[1], FactOperation::Divide);
    // The unreadable message names the file in the platform's native path form.
    m_noHistory->setText(unreadable ? m_texts.text(u"vHistoryUnreadable").arg(QDir::toNativeSeparators(m_store.path()))
                                    : m_texts.text(u"vNoHistory"));
    // Shown when nothing was answered or the history is unreadable. An unreadable history shows
    // its own message even if some answers were read.
    m_noHistory->setVisible(m_map.answers == 0 || unreadable);
}

void TFProgress::fillGrid(QTableWidget *grid, FactOperation op)
{
    // Looked up once per fill from the language setting, and used in every cell's fact text.
    const QString sign = Operation::DivisionSign(m_state.settings.Language);
    for (int t = 1; t <= kTables; ++t) {
        for (int m = 1; m <= kTables; ++m) {
            // The row is the table and the column is the multiplier, both counted from 1, while
            // grid items are counted from 0.
            const FactCell &cell = m_map.cell(op, t, m);
            QTableWidgetItem *item = grid->item(t - 1, m - 1);
            const QString fact = factText(op, t, m, sign);
            const QString level = m_texts.text(MasteryLook::nameKey(cell.mastery));
            QString hint = fact + QStringLiteral(": ") + level;
            // Cells that were answered get the full hint: fact, answers, right answers and median
            // seconds with one decimal in the user's locale. For example, 1840 ms shows as "1.8",
            // or "1,8" in a French locale. Unanswered cells keep "fact: level".
            if (cell.answers > 0)
                hint = m_texts.text(u"vCellHint")
                           .arg(fact)
                           .arg(cell.answers)
                           .arg(cell.right)
                           .arg(QLocale().toString(cell.medianMs / 1000.0, 'f', 1));
            item->setText(MasteryLook::cellText(cell));
            item->setBackground(MasteryLook::colour(cell.mastery));
            // Black text on all themes, since the level colours behind it are fixed.
            item->setForeground(Qt::black);
            item->setToolTip(hint);
            item->setData(Qt::AccessibleTextRole, fact + QStringLiteral(", ") + level);
            item->setData(Qt::AccessibleDescriptionRole, hint);
        }
        // Totals are kept per operation and per table, and read "right / answers"; for example, 17
        // right of 20 shows "17 / 20".
        const TableTotals &totals = m_map.tables[int(op)][t - 1];
        QTableWidgetItem *total = grid->item(t - 1, kTotalsColumn);
        total->setText(QStringLiteral("%1 / %2").arg(totals.right).arg(totals.answers));
        total->setData(Qt::AccessibleTextRole,
                       m_texts.text(u"vTableLbl") + QStringLiteral(" %1: ").arg(t) + total->text());
    }
}

// The translated name of the selected period, as shown in the box.
QString TFProgress::periodName() const
{
    return m_periodBox->currentText();
}

// Reads the print dialog's section from the current language file on each call, unless a
// ReadEachFileOnce is caching it.
QString TFProgress::dateLabel() const
{
    return LanguageCatalog::LoadCaptions(m_state.languageFile(), CaptionSections::PrintDlg).text(u"vQRDateString");
}

// A replacement given through setEdges wins. Otherwise one MapPreviews is made on first use and
// kept.
ReportOutput &TFProgress::output()
{
    if (m_edges.output)
        return *m_edges.output;
    if (!m_engine)
        m_engine = std::make_unique<MapPreviews>(
            this, [this] { return LanguageCatalog::LoadCaptions(m_state.languageFile(), CaptionSections::PrintDlg); });
    return *m_engine;
}

// Prints the map and trend from the last refresh, with the fluency limit in force now.
void TFProgress::printMap()
{
    output().previewNonBlocking(ProgressReports::map(m_map, m_trendChart->trend(), m_texts, mapTitle(), periodName(), dateLabel(),
                                                     MasteryRule::fluentLimitMs(m_state.settings.Timer1)));
}

// Nothing is written on cancel.
void TFProgress::saveMapPdf()
{
    QString path = m_edges.choosePdfPath(this);
    if (path.isEmpty())
        return;
    // The test ignores case, so "Map.PDF" is kept as it is, while "Map" becomes "Map.pdf".
    if (!path.endsWith(QLatin1StringView(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    PdfExport::write(ProgressReports::map(m_map, m_trendChart->trend(), m_texts, mapTitle(), periodName(), dateLabel(),
                                                     MasteryRule::fluentLimitMs(m_state.settings.Timer1)), path,
                     PageRenderer::todayText());
}

void TFProgress::printWeakSheet()
{
    // The exercises come from the map of the shown period, drawn with the program's shared random
    // source. When no weak fact exists, only a message is shown.
    const QVector<WeakExercise> exercises = WeakFacts::draw(m_map, m_state.random);
    if (exercises.isEmpty()) {
        UserInterface::showMessage(this, m_texts.text(u"vNoWeakFacts"));
        return;
    }
    const QString sign = SheetContent::divisionSign(m_state.settings.Language);
    const QString date = dateLabel();
    // One document: the sheet, then its answer key on the second page.
    output().previewPages({ProgressReports::weakSheet(exercises, m_texts, sign, date, m_homePage, false),
                           ProgressReports::weakSheet(exercises, m_texts, sign, date, m_homePage, true)});
}

// The whole history, whatever the period shown, for a teacher's spreadsheet.
void TFProgress::exportCsv()
{
    // Like saveMapPdf: stops on cancel, and adds ".csv" unless it is there in any case.
    QString path = m_edges.chooseCsvPath(this);
    if (path.isEmpty())
        return;
    if (!path.endsWith(QLatin1StringView(".csv"), Qt::CaseInsensitive))
        path += QStringLiteral(".csv");
    bool readable = true;
    // Reads from time 0, with the store's default fields, unlike refresh, which reads only the
    // period and without answers.
    const QVector<AnswerRecord> records = m_store.records(0, &readable);
    // Stops only when an existing file could not be read. A missing file leaves records empty, and
    // the export goes on with them.
    if (!readable && QFileInfo::exists(m_store.path())) {
        UserInterface::showError(this, m_texts.text(u"vHistoryUnreadable").arg(QDir::toNativeSeparators(m_store.path())));
        return;
    }
    QString error;
    if (!HistoryCsv::write(records, path, error))
        UserInterface::showError(this, error);
}

// The question names the learner when one is set.
void TFProgress::forget()
{
    const QString &learner = m_state.settings.Learner;
    const QString question = learner.isEmpty() ? m_texts.text(u"vForgetQuestion")
                                               : m_texts.text(u"vForgetLearnerQuestion").arg(learner);
    if (!m_edges.confirm(this, question))
        return;
    // A failed clear shows the store's error only while the store is open. In every case refresh
    // then shows whatever the store now holds.
    if (!m_store.clear() && m_store.isOpen())
        UserInterface::showError(this, m_store.lastError());
    refresh();
}
