/*
 * A modal window that reads the class from the server on a worker thread, fills a grid of learners
 * by table and a list of the weakest facts, and saves the same summary as a PDF report. refresh
 * starts a ClassReader, and when its thread finishes, showClass builds the ClassSummary from the
 * roll. savePdf uses that kept summary, so it does nothing until one has been shown. showModal
 * loads the captions and starts a read before entering exec.
 */
#include "tfclass.h"

#include "apperror.h"
#include "classreport.h"
#include "classtexts.h"
#include "pagerenderer.h"
#include "pdfexport.h"
#include "sheetcontent.h"
#include "userinterface.h"
#include "weakfacts.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>


namespace {

// The learner name, then one column per table, then the answers, which is why showClass puts
// answers at kColumns - 1.
constexpr int kColumns = 2 + kTables; // learner, tables 1 to 12, answers

// Reads the class on its own thread; the roll is read once the thread has finished.
class ClassReader : public QThread
{
public:
    // roll is written only in run, on the reader's thread, and the window reads it only after
    // finished, so the two never touch it at once.
    explicit ClassReader(QString uri) : m_uri(std::move(uri)) {}
    ClassRoll roll;

private:
    void run() override { roll = ClassRoll::read(m_uri); }
    QString m_uri;
};

} // namespace

// Captions start as design-time texts; the buttons and headers get their words only in
// LoadCaptions, which showModal calls. PdfBtn stays disabled until a class has been shown.
TFClass::TFClass(ProgramState &state, QString uri, QWidget *parent)
    : QDialog(parent), m_state(state), m_uri(std::move(uri)), m_texts(Captions::designTime(ClassTexts::section))
{
    setObjectName(QStringLiteral("FClass"));
    setModal(true);
    Status = new QLabel(this);
    Status->setObjectName(QStringLiteral("Status"));
    Status->setWordWrap(true);
    LearnerGrid = new QTableWidget(0, kColumns, this);
    LearnerGrid->setObjectName(QStringLiteral("LearnerGrid"));
    LearnerGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LearnerGrid->verticalHeader()->hide();
    LearnerGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    LearnerGrid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    WeakestList = new QListWidget(this);
    WeakestList->setObjectName(QStringLiteral("WeakestList"));
    RefreshBtn = new QPushButton(this);
    RefreshBtn->setObjectName(QStringLiteral("RefreshBtn"));
    PdfBtn = new QPushButton(this);
    PdfBtn->setObjectName(QStringLiteral("PdfBtn"));
    CloseBtn = new QPushButton(this);
    CloseBtn->setObjectName(QStringLiteral("CloseBtn"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(RefreshBtn);
    buttons->addWidget(PdfBtn);
    buttons->addStretch();
    buttons->addWidget(CloseBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Status);
    layout->addWidget(LearnerGrid, 3);
    layout->addWidget(WeakestList, 2);
    layout->addLayout(buttons);
    resize(760, 560);

    connect(RefreshBtn, &QPushButton::clicked, this, [this] { UserInterface::runStep(this, [this] { refresh(); }); });
    connect(PdfBtn, &QPushButton::clicked, this, [this] { UserInterface::runStep(this, [this] { savePdf(); }); });
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::reject);
    PdfBtn->setEnabled(false);
}

TFClass::~TFClass() = default;

void TFClass::LoadCaptions()
{
    m_texts = LanguageCatalog::LoadCaptions(m_state.languageFile(), ClassTexts::section);
    setWindowTitle(m_texts.text(u"vClassCaption"));
    RefreshBtn->setText(m_texts.text(u"vClassRefreshBtn"));
    PdfBtn->setText(m_texts.text(u"vClassPdfBtn"));
    CloseBtn->setText(m_texts.text(u"vClassCloseBtn"));
    QStringList headers{m_texts.text(u"vClassLearnerLbl")};
    for (int t = 1; t <= kTables; ++t)
        headers << QString::number(t);
    headers << m_texts.text(u"vClassAnswersLbl");
    LearnerGrid->setHorizontalHeaderLabels(headers);
    LearnerGrid->setToolTip(m_texts.text(u"vClassTablesLbl"));
    LearnerGrid->setAccessibleDescription(m_texts.text(u"vClassTablesLbl"));
    WeakestList->setAccessibleName(m_texts.text(u"vClassWeakestTitle"));
}

int TFClass::showModal()
{
    LoadCaptions();
    refresh();
    return exec();
}

void TFClass::refresh()
{
    m_reading = true;
    // Each read takes a new generation. A read that finishes after a later one has started is
    // dropped, so only the newest roll reaches the window.
    const int generation = ++m_generation;
    Status->setText(m_texts.text(u"vClassReading"));
    RefreshBtn->setEnabled(false);
    auto *reader = new ClassReader(m_uri);
    // The reader deletes itself once finished, whether or not the window still takes its roll.
    connect(reader, &QThread::finished, reader, &QObject::deleteLater);
    // Not delivered once the window is gone: the reader then only ends and goes.
    connect(reader, &QThread::finished, this, [this, reader, generation] {
        if (generation == m_generation)
            showClass(reader->roll);
    });
    reader->start();
}

void TFClass::showClass(const ClassRoll &roll)
{
    m_reading = false;
    RefreshBtn->setEnabled(true);
    // On a server problem only Status changes; the grid, list and PDF button keep what the last
    // successful read put there.
    if (roll.problem != ClassProblem::None) {
        Status->setText(ClassTexts::message(m_texts, roll.problem, m_uri, roll.detail));
        emit classShown();
        return;
    }
    // m_summary keeps the result so savePdf can lay out the same data without reading the server
    // again.
    m_summary = ClassSummary::build(roll.learners, MasteryRule::fluentLimitMs(m_state.settings.Timer1));
    Status->setText(m_summary->rows.isEmpty() ? m_texts.text(u"vClassNoAnswers") : m_texts.text(u"vClassTablesLbl"));
    LearnerGrid->setRowCount(int(m_summary->rows.size()));
    for (int r = 0; r < m_summary->rows.size(); ++r) {
        const ClassSummary::Row &row = m_summary->rows.at(r);
        LearnerGrid->setItem(r, 0, new QTableWidgetItem(row.name));
        for (int t = 1; t <= kTables; ++t) {
            auto *item = new QTableWidgetItem(QString::number(row.mastered[size_t(t - 1)]));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            LearnerGrid->setItem(r, t, item);
        }
        auto *answers = new QTableWidgetItem(QString::number(row.answers));
        answers->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        LearnerGrid->setItem(r, kColumns - 1, answers);
    }
    WeakestList->clear();
    // The division sign follows the language setting; savePdf makes the same call, so the weakest
    // facts read alike here and in the PDF.
    const QString sign = SheetContent::divisionSign(m_state.settings.Language);
    if (!m_summary->weakest.isEmpty())
        WeakestList->addItem(m_texts.text(u"vClassWeakestTitle"));
    for (const ClassSummary::WeakFact &fact : m_summary->weakest)
        WeakestList->addItem(QStringLiteral("    ")
                             + m_texts.text(u"vClassWeakestLine")
                                   .arg(WeakFacts::line({fact.operation, fact.table, fact.multiplier}, sign, true),
                                        QString::number(fact.misses), QString::number(fact.learners)));
    PdfBtn->setEnabled(true);
    emit classShown();
}

void TFClass::savePdf()
{
    if (!m_summary)
        return;
    // The dialog title is the button text without '...', so 'Save as PDF...' gives 'Save as PDF'.
    // Cancelling gives an empty path and nothing is written.
    const QString path = QFileDialog::getSaveFileName(this, PdfBtn->text().remove(QStringLiteral("...")), QString(),
                                                      QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    // The date label is read from the PrintDlg section, not from [Class].
    const QString date = LanguageCatalog::LoadCaptions(m_state.languageFile(), CaptionSections::PrintDlg).text(u"vQRDateString");
    PdfExport::write(ClassReport::pages(*m_summary, m_texts, SheetContent::divisionSign(m_state.settings.Language), date),
                     path, PageRenderer::todayText());
}
