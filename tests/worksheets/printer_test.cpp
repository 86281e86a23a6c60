/*
 * Checks that a sheet lands in the same place on paper, in the saved PDF, in the preview window
 * and in PageRenderer's own drawing. It also checks the language of print failures, the progress
 * label, and the path proposed by Save as PDF. sheets() builds all four sheet kinds and fills them
 * through PrintStep with scripted randomness and a language's longest operation name. inkBounds
 * measures the dark pixels of a page pictured at kPixelsPerMm, turning PDF, preview and renderer
 * output into millimetre rectangles that can be compared. pdfPicture uses poppler's pdftoppm,
 * which must be on the path.
 */
#include "apperror.h"
#include "fakes.h"
#include "languagecatalog.h"
#include "pagerenderer.h"
#include "pdfexport.h"
#include "pdfwords.h"
#include "previewwindow.h"
#include "reportengine.h"
#include "textfile.h"
#include "worksheetlayouts.h"

#include <QDate>
#include <QDir>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QApplication>
#include <QPrinter>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTimer>

// Where the printer, the preview and the PDF put a sheet, and what printing says when it fails.

namespace {

// At this scale an A4 page, 210 × 297 mm, becomes 840 × 1188 pixels.
constexpr double kPixelsPerMm = 4; // the pictures compared below: 101.6 dots per inch

QString languageFile(const char *code, const char *suffix)
{
    // Reads from the source tree's data folder; for example "fr" with ".lng" gives
    // data/sys/fr.lng.
    return QStringLiteral(QUORVEL_SOURCE_DIR "/data/sys/%1%2").arg(QLatin1String(code), QLatin1String(suffix));
}

Captions languageTexts(const char *code)
{
    // Only the print-dialog section of the captions is loaded.
    return LanguageCatalog::LoadCaptions(languageFile(code, ".lng"), CaptionSections::PrintDlg);
}

// The four sheets filled as the print step fills them in the given language, with its longest
// operation name.
QList<Report> sheets(const char *code)
{
    const Captions texts = languageTexts(code);
    QString operation;
    // Keeps the longest name, so layouts are tested at their widest operation label. On equal
    // lengths the earlier line stays, because the comparison is strict.
    for (const QString &mode : TextFile::readLines(languageFile(code, "OpSel.txt"))) {
        if (mode.size() > operation.size())
            operation = mode;
    }
    const QString web = QStringLiteral("https://quorvel.example.org/");
    QList<Report> made = {Report(WorksheetLayouts::random(web)), Report(WorksheetLayouts::tablesWithoutAnswers(web)),
                          Report(WorksheetLayouts::tablesWithAnswers(web)), Report(WorksheetLayouts::grid(web))};
    const SheetKind kinds[] = {SheetKind::Random, SheetKind::TablesWithoutAnswers, SheetKind::TablesWithAnswers,
                               SheetKind::Grid};
    ScriptedRandom random;
    PrintStep step(random);
    // Each pass fills one sheet kind. The step is given all four reports, and only the first
    // recorded output call's snapshot is kept.
    for (int i = 0; i < 4; ++i) {
        RecordingOutput output;
        PrintChoice choice;
        choice.sheet = kinds[i];
        choice.exercises = {{"3", "7", "12"}, {"10", "11", "12"}, 2, true, "fr"};
        choice.operationText = operation;
        choice.smallestMultiplier = 10;
        step.run(choice, texts, {&made[0], &made[1], &made[2], &made[3]}, output);
        made[i] = Report(output.calls.first().snapshot); // the random sheet's columns are cleared after it
    }
    return made;
}

// The bounds of everything dark on a page pictured at kPixelsPerMm, in millimetres.
QRectF inkBounds(const QImage &page)
{
    // The bounds start inverted, so any dark pixel narrows them, and right < 0 afterwards means
    // none was found.
    int left = page.width(), top = page.height(), right = -1, bottom = -1;
    for (int y = 0; y < page.height(); ++y) {
        // Reading scan lines as QRgb holds only for 32-bit images; every caller passes RGB32.
        const auto *line = reinterpret_cast<const QRgb *>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x) {
            // Grey below 128, the middle of 0 to 255, counts as ink.
            if (qGray(line[x]) < 128) {
                left = qMin(left, x);
                right = qMax(right, x);
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
        }
    }
    if (right < 0)
        return {};
    // The +1 counts the last pixel. For example, dark columns 40 to 839 give a width of 800 px,
    // which is 200 mm, starting at 10 mm.
    return QRectF(left / kPixelsPerMm, top / kPixelsPerMm, (right + 1 - left) / kPixelsPerMm,
                  (bottom + 1 - top) / kPixelsPerMm);
}

// The PDF's first page as poppler draws it.
QImage pdfPicture(const QString &pdf)
{
    const QString stem = pdf + QStringLiteral("-page");
    // Renders only page 1 at 4 × 25.4 = 101.6 dpi. -singlefile writes stem.png with no page number
    // added. If the tool fails, the image loads null, and the callers assert against that.
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(kPixelsPerMm * 25.4),
                                                   QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                   QStringLiteral("1"), QStringLiteral("-singlefile"),
                                                   QStringLiteral("-png"), pdf, stem});
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// The preview's first page as its window shows it: the page item of its scene, drawn at kPixelsPerMm.
QImage previewPicture(PreviewWindow &preview)
{
    // Lays the preview out before its scene is read.
    preview.view()->updatePreview();
    auto *view = preview.view()->findChild<QGraphicsView *>();
    if (!view || !view->scene())
        return {};
    const QGraphicsItem *first = nullptr;
    for (const QGraphicsItem *item : view->scene()->items()) {
        // The item placed highest in the scene is taken as the first page.
        if (!first || item->scenePos().y() < first->scenePos().y())
            first = item;
    }
    if (!first)
        return {};
    const QPrinter &printer = preview.printer();
    // The printer's full page in printer pixels, mapped into scene coordinates, is the paper area
    // to capture.
    const QRectF paper = first->mapRectToScene(QRectF(printer.pageLayout().fullRectPixels(printer.resolution())));
    QImage picture(qRound(210 * kPixelsPerMm), qRound(297 * kPixelsPerMm), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // Stretching the paper onto the fixed 840 × 1188 picture gives the preview image the same
    // millimetre scale as the PDF picture.
    view->scene()->render(&painter, QRectF(picture.rect()), paper, Qt::IgnoreAspectRatio);
    return picture;
}

void expectSameBounds(const QRectF &actual, const QRectF &expected, double tolerance)
{
    EXPECT_NEAR(actual.left(), expected.left(), tolerance) << "left";
    EXPECT_NEAR(actual.top(), expected.top(), tolerance) << "top";
    EXPECT_NEAR(actual.right(), expected.right(), tolerance) << "right";
    EXPECT_NEAR(actual.bottom(), expected.bottom(), tolerance) << "bottom";
}

// A lambda with no captures converts to this function pointer. The engine gets its texts through a
// callable like this.
Captions (*const kDesignTexts)() = [] { return Captions::designTime(CaptionSections::PrintDlg); };

} // namespace

TEST(PaperPlace, APreparedPrinterPutsEveryWordWhereThePdfDoes)
{
    // Computed once and handed to the exporter, so the date text is the same for every sheet's
    // export.
    const QString date = PageRenderer::todayText();
    ReportEngine engine(nullptr, kDesignTexts);
    for (const Report &sheet : sheets("fr")) {
        SCOPED_TRACE(sheet.layout().name.toStdString());
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("printed.pdf")));
        engine.printOn(printer, sheet);
        PdfExport::write(sheet, dir.filePath(QStringLiteral("exported.pdf")), date);

        const QList<PdfWord> printed = readPdfWords(dir.filePath(QStringLiteral("printed.pdf")));
        const QList<PdfWord> exported = readPdfWords(dir.filePath(QStringLiteral("exported.pdf")));
        ASSERT_GT(exported.size(), 40);
        ASSERT_EQ(printed.size(), exported.size());
        // Stops at the first failure so one shifted word does not flood the output.
        for (qsizetype i = 0; i < printed.size() && !HasFailure(); ++i) {
            EXPECT_EQ(printed[i].text, exported[i].text);
            // The 0.1 tolerance is in the units readPdfWords reports for word boxes.
            EXPECT_NEAR(printed[i].box.left(), exported[i].box.left(), 0.1) << exported[i].text.toStdString();
            EXPECT_NEAR(printed[i].box.top(), exported[i].box.top(), 0.1) << exported[i].text.toStdString();
        }
    }
}

TEST(PaperPlace, ThePreviewsPageShowsItsInkWhereThePdfHasIt)
{
    for (const char *language : {"fr", "nl"}) {
        const Captions texts = languageTexts(language);
        for (const Report &sheet : sheets(language)) {
            SCOPED_TRACE(testing::Message() << language << " " << sheet.layout().name.toStdString());
            PreviewWindow preview(sheet, texts);
            const QImage shown = previewPicture(preview);
            ASSERT_FALSE(shown.isNull()) << "no page in the preview";
            QTemporaryDir dir;
            preview.savePdf(dir.filePath(QStringLiteral("sheet.pdf")));
            const QImage paper = pdfPicture(dir.filePath(QStringLiteral("sheet.pdf")));
            ASSERT_FALSE(paper.isNull());
            // 0.75 mm is 3 pixels at this scale.
            expectSameBounds(inkBounds(shown), inkBounds(paper), 0.75);
        }
    }
}

TEST(PaperPlace, NoSheetInAnyLanguageReachesTheMarginsWhereAPrinterMayNotPrint)
{
    for (const char *language : {"en", "fr", "nl", "de", "it", "es"}) {
        for (const Report &sheet : sheets(language)) {
            SCOPED_TRACE(testing::Message() << language << " " << sheet.layout().name.toStdString());
            // The renderer that writes the PDF, drawing into a picture.
            QImage page(qRound(210 * kPixelsPerMm), qRound(297 * kPixelsPerMm), QImage::Format_RGB32);
            // 4000 dots per metre tells the painter the image is at 101.6 dpi, as the PDF pictures
            // are.
            page.setDotsPerMeterX(qRound(kPixelsPerMm * 1000));
            page.setDotsPerMeterY(qRound(kPixelsPerMm * 1000));
            page.fill(Qt::white);
            QPainter painter(&page);
            PageRenderer::render(sheet, painter, PageRenderer::todayText());
            // The painter is ended so the drawing is complete before the pixels are read.
            painter.end();
            const QRectF ink = inkBounds(page);
            // A 10 mm band on every side of A4 must stay free: ink must lie within 10 to 200 mm
            // across and 10 to 287 mm down.
            EXPECT_TRUE(QRectF(10, 10, 190, 277).contains(ink))
                << ink.left() << ", " << ink.top() << " - " << ink.right() << ", " << ink.bottom();
        }
    }
}

TEST(PaperPlace, APrintJobThatCannotStartSaysSoInTheLanguage)
{
    const Captions german = languageTexts("de");
    // The engine's texts come from the German file rather than the design-time captions.
    ReportEngine engine(nullptr, [german] { return german; });
    const Report grid(WorksheetLayouts::grid(QStringLiteral("web")));
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // A file no one can create: the job cannot start, as with a printer that refuses it.
    printer.setOutputFileName(dir.filePath(QStringLiteral("no/such/folder/sheet.pdf")));
    try {
        engine.printOn(printer, grid);
        ADD_FAILURE() << "a job that did not start was taken for a print";
    } catch (const AppError &error) {
        // The message is the language's failure text with %1 replaced by the printer's name.
        EXPECT_EQ(error.text(), german.text(u"vPrintFailedMsg").replace(QLatin1String("%1"), printer.printerName()));
        EXPECT_TRUE(error.text().startsWith(QLatin1String("Der Drucker"))) << error.text().toStdString();
    }
}

TEST(PaperPlace, SaveAsPdfProposesTheSheetAndTheDayInTheDocumentsFolder)
{
    QTemporaryDir home;
    const QString documents = home.filePath(QStringLiteral("Documents"));
    // A fixed day keeps the expected names independent of when the test runs.
    const QDate day(2026, 12, 11);
    struct Case
    {
        const char *title;
        bool documentsExist;
        QString expected;
    };
    const Case cases[] = {
        {"Multiplication grid", true, documents + QStringLiteral("/Multiplication grid 2026-12-11.pdf")},
        {"Multiplication grid", false, home.filePath(QStringLiteral("Multiplication grid 2026-12-11.pdf"))},
        {"Tables 1/12: \"x\" ?", true, documents + QStringLiteral("/Tables 1 12 x 2026-12-11.pdf")},
        {"", true, documents + QStringLiteral("/Quorvel 2026-12-11.pdf")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        // The cases share one folder, so each case creates or removes Documents itself before it
        // is checked.
        if (c.documentsExist)
            QDir().mkpath(documents);
        else
            QDir(documents).removeRecursively();
        EXPECT_EQ(PreviewWindow::suggestedPdfPath(QString::fromUtf8(c.title), day, documents, home.path()), c.expected);
    }
    // With no documents folder given, the file is proposed in HOME.
    EXPECT_EQ(PreviewWindow::suggestedPdfPath(QStringLiteral("Grid"), day, QString(), home.path()),
              home.filePath(QStringLiteral("Grid 2026-12-11.pdf")))
        << "no documents folder known";
}

TEST(PaperPlace, PrintingShowsItsProgressInTheLanguage)
{
    const Captions dutch = languageTexts("nl");
    ReportEngine engine(nullptr, [dutch] { return dutch; });
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("sheet.pdf")));
    QString shown;
    // The progress window lets waiting events be handled once it is made.
    QTimer::singleShot(0, [&shown] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *progress = qobject_cast<QProgressDialog *>(window))
                shown = progress->labelText();
        }
    });
    engine.printOn(printer, Report(WorksheetLayouts::grid(QStringLiteral("web"))));
    EXPECT_EQ(shown.toStdString(), dutch.text(u"vPrintingMsg").toStdString());
    // The literal pins the Dutch wording, in case the catalogue's lookup returns something
    // unexpected.
    EXPECT_EQ(shown.toStdString(), "Bezig met afdrukken...");
}
