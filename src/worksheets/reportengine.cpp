/*
 * Puts worksheets on screen and on paper for the print step. A blocking preview lives on the stack
 * for its exec call. Non-blocking previews have no parent, delete themselves on close and are
 * tracked through QPointer, so the engine can list or close those still open. Printing picks the
 * default printer, or else the first one installed, and refuses a stopped one. It then prepares
 * the printer and paints the page while a progress window shows. Each failure becomes an AppError
 * carrying the dialog's text.
 */
#include "reportengine.h"

#include "pagerenderer.h"
#include "previewwindow.h"

#include <QApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>

ReportEngine::ReportEngine(QWidget *owner, std::function<Captions()> texts) : m_owner(owner), m_texts(std::move(texts))
{
}

ReportEngine::~ReportEngine()
{
    // A QPointer turns null once its preview has deleted itself on close, and deleting null does
    // nothing.
    for (const QPointer<PreviewWindow> &preview : std::as_const(m_previews))
        delete preview.data();
}

bool ReportEngine::printerInstalled()
{
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

bool ReportEngine::printerStopped(const QString &printerName)
{
    const QPrinter::PrinterState state = QPrinterInfo::printerInfo(printerName).state();
    // Only the Error and Aborted states count as stopped; any other state lets the job go.
    return state == QPrinter::Error || state == QPrinter::Aborted;
}

void ReportEngine::preparePrinter(QPrinter &printer)
{
    // The layout carries its own mode, which replaces the printer's: full page must be part of it.
    QPageLayout page(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                     QPageLayout::Millimeter);
    page.setMode(QPageLayout::FullPageMode);
    printer.setPageLayout(page);
}

void ReportEngine::previewBlocking(const Report &report)
{
    // m_texts is asked at each call, so the preview gets the texts of the language current at that
    // moment.
    PreviewWindow preview(report, m_texts(), m_owner);
    preview.setWindowModality(Qt::ApplicationModal);
    preview.exec();
}

void ReportEngine::previewNonBlocking(const Report &report)
{
    previewPages({report});
}

void ReportEngine::previewPages(const QList<Report> &pages)
{
    // Without a parent, so that it stays open when the print dialog closes.
    auto *preview = new PreviewWindow(pages, m_texts());
    preview->setAttribute(Qt::WA_DeleteOnClose);
    // Drops entries for previews already closed, so the list does not grow with every preview
    // shown.
    m_previews.removeAll(nullptr);
    m_previews.append(preview);
    preview->show();
}

QList<PreviewWindow *> ReportEngine::openPreviews() const
{
    QList<PreviewWindow *> open;
    for (const QPointer<PreviewWindow> &preview : m_previews) {
        if (preview)
            open.append(preview.data());
    }
    return open;
}

AppError ReportEngine::notStarted(const QString &printerName) const
{
    // Every "%1" in the message becomes the printer's name.
    return AppError(m_texts().text(u"vPrintFailedMsg").replace(QLatin1String("%1"), printerName));
}

void ReportEngine::print(const Report &report)
{
    QPrinterInfo target = QPrinterInfo::defaultPrinter();
    // With no default printer, the first installed printer is used; with none at all, the
    // no-printer message is thrown.
    if (target.isNull()) {
        const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
        if (printers.isEmpty())
            throw AppError(m_texts().text(u"vNoPrinterMsg"));
        target = printers.first();
    }
    // Checked before the QPrinter is made, so no job is queued on a printer that would hold it.
    if (printerStopped(target.printerName()))
        throw notStarted(target.printerName());
    QPrinter printer(target, QPrinter::HighResolution);
    if (!printer.isValid())
        throw notStarted(target.printerName());
    printOn(printer, report);
}

void ReportEngine::printOn(QPrinter &printer, const Report &report)
{
    preparePrinter(printer);
    // Whatever the printer was set to, exactly one copy of all pages is printed.
    printer.setCopyCount(1);
    printer.setPrintRange(QPrinter::AllPages);
    // The title set by the print step names the job; the layout's name is used when that title is
    // empty.
    printer.setDocName(report.layout().title.isEmpty() ? report.layout().name : report.layout().title);

    // A null cancel text gives the progress window no cancel button; its range is 0 to 1 for the
    // single page.
    QProgressDialog progress(m_texts().text(u"vPrintingMsg"), QString(), 0, 1, m_owner);
    progress.setWindowModality(Qt::ApplicationModal);
    // A zero minimum duration and processEvents get the window drawn before painting blocks the
    // event loop.
    progress.setMinimumDuration(0);
    progress.setValue(0);
    QApplication::processEvents();
    QPainter painter;
    if (!painter.begin(&printer))
        throw notStarted(printer.printerName());
    PageRenderer::render(report, painter, PageRenderer::todayText());
    // A failing end means the job could not be finished; it is reported with the same message as a
    // job that did not start.
    if (!painter.end())
        throw notStarted(printer.printerName());
    progress.setValue(1);
}
