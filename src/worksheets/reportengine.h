#pragma once

#include "apperror.h"
#include "languagecatalog.h"
#include "printstep.h"

#include <QList>
#include <QPointer>

#include <functional>

class PreviewWindow;
class QPrinter;
class QWidget;

// Shows worksheets in preview windows and prints them on the current printer.
class ReportEngine final : public ReportOutput
{
public:
    // 'owner' is the window the blocking preview and the progress window stand over; 'texts'
    // gives the print dialog's texts (section PrintDlg) in the current language when asked.
    ReportEngine(QWidget *owner, std::function<Captions()> texts);
    ~ReportEngine() override; // closes the previews still open

    void previewBlocking(const Report &report) override;
    void previewNonBlocking(const Report &report) override;
    // Throws AppError, saying which, when no printer is installed or the job cannot start:
    // nothing printed is never taken for a print.
    void print(const Report &report) override;
    void previewPages(const QList<Report> &pages) override;

    // Prints on 'printer' as it stands, after preparing it; throws AppError when the job cannot
    // start or cannot be finished.
    void printOn(QPrinter &printer, const Report &report);

    static bool printerInstalled();
    // Whether the print system holds the printer stopped (offline, paused): a job would wait unseen.
    static bool printerStopped(const QString &printerName);
    // A4 portrait, the painter's origin at the paper's corner.
    static void preparePrinter(QPrinter &printer);

    // The non-blocking previews still open.
    QList<PreviewWindow *> openPreviews() const;

private:
    AppError notStarted(const QString &printerName) const;

    QWidget *m_owner;
    std::function<Captions()> m_texts;
    QList<QPointer<PreviewWindow>> m_previews;
};
