/*
 * Shows worksheet pages in a print-preview dialog with a toolbar to zoom, print and save a PDF.
 * The QPrintPreviewWidget shares m_printer with the print dialog and asks paintPage to draw on
 * each refresh. Both paintPage and printWithDialog choose pages through pagesToPrint from the
 * printer's range. The date is read once at construction, so the preview, prints and PDFs agree.
 * Every toolbar action runs through UserInterface::runStep, so a thrown error is shown as a
 * message and the window stays open.
 */
#include "previewwindow.h"

#include "apperror.h"
#include "pagerenderer.h"
#include "pdfexport.h"
#include "reportengine.h"
#include "userinterface.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const QString kProgram = QStringLiteral("Quorvel");

} // namespace

PreviewWindow::PreviewWindow(const Report &report, const Captions &texts, QWidget *parent)
    : PreviewWindow(QList<Report>{report}, texts, parent)
{
}

PreviewWindow::PreviewWindow(QList<Report> pages, const Captions &texts, QWidget *parent)
    : QDialog(parent), m_pages(std::move(pages)), m_texts(texts), m_date(PageRenderer::todayText()),
      m_printer(QPrinter::HighResolution)
{
    // At least one page is needed, because the title, the PDF's metadata and the suggested file
    // name all read the first.
    Q_ASSERT(!m_pages.isEmpty());
    setObjectName(QStringLiteral("PreviewWindow"));
    const QString &sheet = m_pages.first().layout().title;
    // For example, the title "Times tables" gives "Quorvel - Times tables"; an empty title leaves
    // only the program's name.
    setWindowTitle(sheet.isEmpty() ? kProgram : kProgram + QStringLiteral(" - ") + sheet);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    ReportEngine::preparePrinter(m_printer);

    m_view = new QPrintPreviewWidget(&m_printer, this);
    m_view->setObjectName(QStringLiteral("PreviewPage"));
    // paintRequested is what fills the preview; without this connection its pages stay blank.
    connect(m_view, &QPrintPreviewWidget::paintRequested, this, &PreviewWindow::paintPage);

    auto *bar = new QToolBar(this);
    const auto action = [this, bar](const char *name, const QString &text, auto slot) {
        QAction *added = bar->addAction(text);
        added->setObjectName(QString::fromLatin1(name));
        // The slot is captured by value, so the connection holds its own copy after the helper
        // returns.
        connect(added, &QAction::triggered, this, [this, slot] { UserInterface::runStep(this, slot); });
        return added;
    };
    const auto text = [this](const char16_t *key) { return m_texts.text(key); };
    action("wholePage", text(u"vPreviewWholePage"), [this] { m_view->fitInView(); });
    action("actualSize", QStringLiteral("100 %"), [this] {
        m_view->setZoomMode(QPrintPreviewWidget::CustomZoom);
        m_view->setZoomFactor(1.0);
    });
    action("pageWidth", text(u"vPreviewPageWidth"), [this] { m_view->fitToWidth(); });
    bar->addSeparator();
    QAction *print = action("print", text(u"vPreviewPrint"), [this] { printWithDialog(); });
    // Without an installed printer, Print is disabled and a tooltip explains why; saving a PDF
    // stays available.
    print->setEnabled(ReportEngine::printerInstalled());
    if (!print->isEnabled())
        print->setToolTip(text(u"vPreviewNoPrinter"));
    action("savePdf", text(u"vPreviewSavePdf"), [this] { chooseAndSavePdf(); });
    bar->addSeparator();
    action("close", text(u"vPreviewClose"), [this] { close(); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(m_view);

    QSize size(760, 980);
    if (const QScreen *screen = this->screen())
        size = size.boundedTo(screen->availableSize() * 0.9);
    resize(size);
    // Fitting after resizing makes the first view show the whole page.
    m_view->fitInView();
}

PreviewWindow::~PreviewWindow() = default;

QList<int> PreviewWindow::pagesToPrint(const QPrinter &printer, int pageCount)
{
    // The printer counts pages from 1, the list from 0. A fromPage of 0 means no range, so every
    // page is kept. For example, a range of 2 to 5 on 3 pages gives indexes 1 and 2.
    int first = 0;
    int last = pageCount - 1;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = printer.fromPage() - 1;
        last = qMin(last, printer.toPage() - 1);
    }
    QList<int> pages;
    for (int page = first; page <= last; ++page)
        pages.append(page);
    return pages;
}

void PreviewWindow::paintPage(QPrinter *printer)
{
    QList<Report> chosen;
    for (int page : pagesToPrint(*printer, int(m_pages.size())))
        chosen.append(m_pages[page]);
    QPainter painter(printer);
    PageRenderer::renderPages(chosen, painter, m_date);
}

void PreviewWindow::printWithDialog()
{
    QPrintDialog dialog(&m_printer, this);
    // The page range can be chosen only when there is more than one page.
    dialog.setMinMax(1, int(m_pages.size()));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, m_pages.size() > 1);
    // The preview shares the printer: it goes on showing every page, whatever happens.
    const struct ShowEveryPage {
        QPrinter &printer;
        ~ShowEveryPage()
        {
            printer.setPrintRange(QPrinter::AllPages);
            printer.setFromTo(0, 0);
        }
    } restore{m_printer};
    if (dialog.exec() != QDialog::Accepted)
        return;
    QList<Report> chosen;
    for (int page : pagesToPrint(m_printer, int(m_pages.size())))
        chosen.append(m_pages[page]);
    const auto notStarted = [this] {
        // "%1" in the message text is replaced by the printer's name.
        return AppError(m_texts.text(u"vPrintFailedMsg").replace(QLatin1String("%1"), m_printer.printerName()));
    };
    // For native printing, a printer reported as stopped is refused before any page is sent; PDF
    // output skips this check.
    if (m_printer.outputFormat() == QPrinter::NativeFormat && ReportEngine::printerStopped(m_printer.printerName()))
        throw notStarted();
    QPainter painter;
    // A failed begin or end raises the same message naming the printer.
    if (!painter.begin(&m_printer))
        throw notStarted();
    PageRenderer::renderPages(chosen, painter, m_date);
    if (!painter.end())
        throw notStarted();
}

void PreviewWindow::savePdf(const QString &path) const
{
    PdfExport::write(m_pages, path, m_date);
}

QString PreviewWindow::suggestedPdfPath(const QString &sheetTitle, QDate day, const QString &documents,
                                        const QString &home)
{
    // For example, " Times: 1/2 " becomes "Times 1 2", followed by a blank, the day as yyyy-MM-dd
    // and ".pdf".
    QString name = sheetTitle.simplified();
    // Characters that some file systems or desktops refuse in a name.
    static const QRegularExpression refused(QStringLiteral(R"([/\\:*?"<>|\x00-\x1f])"));
    name.replace(refused, QStringLiteral(" "));
    name = name.simplified();
    // A title that is empty, or made only of refused characters, falls back to the program's name.
    if (name.isEmpty())
        name = kProgram;
    const QString file = name + QLatin1Char(' ') + day.toString(Qt::ISODate) + QStringLiteral(".pdf");
    // The documents folder is used only when it exists as a directory; otherwise the home folder
    // is used.
    const bool haveDocuments = !documents.isEmpty() && QFileInfo(documents).isDir();
    return QDir(haveDocuments ? documents : home).filePath(file);
}

void PreviewWindow::chooseAndSavePdf()
{
    const QString suggested =
        suggestedPdfPath(m_pages.first().layout().title, QDate::currentDate(),
                         QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), QDir::homePath());
    QString title = m_texts.text(u"vPreviewSavePdf"); // the button's text, without its "..."
    if (title.endsWith(QLatin1String("...")))
        title.chop(3);
    QString path = QFileDialog::getSaveFileName(this, title, suggested,
                                                m_texts.text(u"vPreviewPdfFiles") + QStringLiteral(" (*.pdf)"));
    // A cancelled dialog returns an empty path, and nothing is written.
    if (path.isEmpty())
        return;
    // A name typed without the suffix gets ".pdf" added. The check ignores case, so "x.PDF" stays
    // as it is.
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    // Errors from writing propagate to runStep, which shows them.
    savePdf(path);
}
