#pragma once

#include "languagecatalog.h"
#include "report.h"

#include <QDialog>
#include <QPrinter>

class QPrintPreviewWidget;

// The report engine's preview: the pages at whole-page, 100 % or page-width size, printing with
// the printer dialog (printer, copies, page range), and Save as PDF for homes without a printer.
// It keeps its own copy of the sheets, dated when the window is made. Its texts are those of the
// print dialog's section (PrintDlg) in the current language.
class PreviewWindow : public QDialog
{
    Q_OBJECT

public:
    PreviewWindow(const Report &report, const Captions &texts, QWidget *parent = nullptr);
    // Several sheets as one document, a page each; 'pages' must not be empty.
    PreviewWindow(QList<Report> pages, const Captions &texts, QWidget *parent = nullptr);
    ~PreviewWindow() override;

    // Throws AppError when the file cannot be written.
    void savePdf(const QString &path) const;
    QPrintPreviewWidget *view() const { return m_view; }
    const QPrinter &printer() const { return m_printer; }
    // The pages, counted from 0, that a printer set up by the printer dialog is to print.
    static QList<int> pagesToPrint(const QPrinter &printer, int pageCount);
    // Where Save as PDF proposes to write: the sheet's name and the day's date, in the user's
    // documents folder, or in 'home' when there is none.
    static QString suggestedPdfPath(const QString &sheetTitle, QDate day, const QString &documents,
                                    const QString &home);

private:
    void paintPage(QPrinter *printer);
    void printWithDialog();
    void chooseAndSavePdf();

    QList<Report> m_pages;
    Captions m_texts;
    QString m_date;
    QPrinter m_printer;
    QPrintPreviewWidget *m_view;
};
