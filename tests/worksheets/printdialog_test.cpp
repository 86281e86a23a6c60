/*
 * Drives the program's print dialog end to end through the StartProgram fixture. Each test
 * installs the language data, starts the program with tables 3 and 7 ticked, then presses the
 * start window's Print button and works the dialog from a callback that runs while it is modal.
 * Before opening, tests change the saved operation in sys/multable.ini, the language menu or the
 * shared sys files to see how the dialog reacts. Previews are checked through the report engine's
 * list of open previews, or by saving them as PDF and reading back the words. The print-server
 * variable is set at namespace scope, so every test finds no printer.
 */
#include "startfixture.h"

#include "inifile.h"
#include "pdfwords.h"
#include "previewwindow.h"
#include "reportengine.h"
#include "settingsstore.h"
#include "textfile.h"
#include "tprintdlg.h"

#include <QComboBox>
#include <QDate>
#include <QFileDialog>
#include <QGroupBox>
#include <QPrintPreviewWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolBar>

namespace {

// The print system is asked for real, at a server that is not there: no printer is installed,
// whatever the machine running the tests has.
const bool noPrintServer = qputenv("CUPS_SERVER", "/nonexistent/quorvel-tests/cups.sock");

// HOME and the desktop's folder settings pointed at a temporary folder while it lives.
struct TemporaryHome
{
    QTemporaryDir dir;
    // Read during member initialisation, before the constructor body replaces HOME, so the
    // destructor can restore the old value.
    QByteArray home = qgetenv("HOME");
    // A null value means the variable was unset, which is different from an empty one.
    QByteArray config = qgetenv("XDG_CONFIG_HOME");
    TemporaryHome()
    {
        qputenv("HOME", dir.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", dir.filePath(".config").toLocal8Bit());
    }
    ~TemporaryHome()
    {
        qputenv("HOME", home);
        // isNull separates an unset variable from an empty one, so an unset variable is removed
        // again rather than left set to an empty string. The folder itself is removed after this
        // body, when the member is destroyed.
        config.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", config);
    }
};

// The whole program with tables 3 and 7 ticked; the print dialog is opened with the Print button.
struct PrintDialog : StartProgram
{
    QString operationInFile() const
    {
        return IniFile(userPath("sys/multable.ini")).ReadString("GLOBAL", "Operation", "<none>");
    }
    void saveOperation(int operation)
    {
        // Replaces the whole file with CRLF lines, so it must be called before start() for the
        // program to read it.
        putUser("sys/multable.ini", QStringLiteral("[GLOBAL]\r\nLanguage=en\r\nOperation=%1\r\n").arg(operation).toLatin1());
    }
    void startWithTables()
    {
        // The tables are ticked only after start(), in the running start window.
        start();
        table(3)->setChecked(true);
        table(7)->setChecked(true);
    }
    // The same dialog object outlives each showing, so tests can read its texts and state after it
    // closes.
    TPrintDlg &dialog() { return program->printDialog(); }
    template <typename T = QWidget>
    T *control(const char *name)
    {
        // Looked up by object name. A missing child is reported with that name, and null is
        // returned.
        T *found = dialog().findChild<T *>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    QComboBox *operBox() { return control<QComboBox>("OperBox"); }
    QRadioButton *radio(const char *name) { return control<QRadioButton>(name); }

    // Presses Print in the start window and runs 'inDialog' while the print dialog is open.
    void openPrintDialog(std::function<void()> inDialog)
    {
        bool opened = false;
        // Runs on the next modal window. The comparison keeps 'inDialog' from running inside some
        // other modal window, such as an error message.
        whenModal([&](QWidget *modal) {
            opened = modal == &dialog();
            if (opened)
                inDialog();
        });
        // The dialog's modal loop runs inside this click, so 'opened' is already settled when the
        // click returns.
        click("BitBtn5");
        EXPECT_TRUE(opened) << "the print dialog did not open";
        // The callback has to close the dialog itself, with Escape, Cancel or Print.
        EXPECT_FALSE(dialog().isVisible());
    }
};

} // namespace

TEST_F(PrintDialog, ShowsItsLanguageTextsAndTheOperationList)
{
    install();
    saveOperation(2);
    startWithTables();
    openPrintDialog([&] {
        EXPECT_EQ(dialog().windowTitle(), installedText("en", CaptionSections::PrintDlg, u"vPrintDlgCaption"));
        EXPECT_EQ(radio("RadioButton4")->text(), installedText("en", CaptionSections::PrintDlg, u"vGridRBCaption"));
        EXPECT_EQ(control<QPushButton>("OKBtn")->text(), "&Print");
        EXPECT_EQ(control<QGroupBox>("RadioGroup1")->title(), " Print to: ");
        // Four operations are listed, and the last (index 3) is the random one.
        EXPECT_EQ(operBox()->count(), 4);
        EXPECT_EQ(operBox()->itemText(3), "Operator: Random");
        // The dialog opens at a fixed size.
        EXPECT_EQ(dialog().size(), QSize(354, 235));
        EXPECT_TRUE(radio("RadioButton3")->isChecked()) << "the random sheet at program start";
        EXPECT_TRUE(radio("RadioGroup1Item0")->isChecked()) << "the screen at program start";
        EXPECT_EQ(operBox()->currentIndex(), 2) << "the saved operation before any drill";
        // Escape cancels, so the saved operation stays as it was, as the check after the dialog
        // shows.
        QTest::keyClick(&dialog(), Qt::Key_Escape);
    });
    EXPECT_EQ(operationInFile(), "2");
    // The dialog's texts still hold the language after it has closed.
    EXPECT_EQ(dialog().texts().text(u"vQRPrintGridCaption"), "Multiplication grid");
}

TEST_F(PrintDialog, ASavedOperationBeyondTheListSelectsTheFirstAndIsWrittenBackAtOnce)
{
    install();
    // With four entries the valid indices are 0 to 3, so 7 is out of range.
    saveOperation(7);
    startWithTables();
    openPrintDialog([&] {
        EXPECT_EQ(operBox()->currentIndex(), 0);
        // The fallback index is saved during opening, not on closing.
        EXPECT_EQ(operationInFile(), "0") << "written while the dialog is open";
    });
}

TEST_F(PrintDialog, FollowsTheDrillWindowsOperationOnceItHasBeenShown)
{
    install();
    saveOperation(1);
    startWithTables();
    // Handles the drill window opened by BitBtn2: it picks operation 3 there and closes.
    whenModal([&](QWidget *drill) {
        drill->findChild<QComboBox *>("OpSel")->setCurrentIndex(3);
        drill->close();
    });
    click("BitBtn2");
    openPrintDialog([&] {
        EXPECT_EQ(operBox()->currentIndex(), 3);
        operBox()->setCurrentIndex(0); // the dialog's own choice does not last
    });
    // The second opening shows 3 again, so the drill's operation outranks any choice made in the
    // dialog.
    openPrintDialog([&] { EXPECT_EQ(operBox()->currentIndex(), 3); });
}

TEST_F(PrintDialog, ChoicesLastForTheRunAndCancelPrintsNothing)
{
    install();
    startWithTables();
    openPrintDialog([&] {
        // Clicked on its caption: the grid's short caption leaves the middle of the button empty.
        QTest::mouseClick(radio("RadioButton4"), Qt::LeftButton, {}, QPoint(30, radio("RadioButton4")->height() / 2));
        QTest::mouseClick(radio("RadioGroup1Item1"), Qt::LeftButton);
        click("CancelBtn");
    });
    openPrintDialog([&] {
        EXPECT_TRUE(radio("RadioButton4")->isChecked());
        EXPECT_FALSE(radio("RadioButton3")->isChecked());
        EXPECT_TRUE(radio("RadioGroup1Item1")->isChecked());
    });
    // Cancel built no preview.
    EXPECT_TRUE(dialog().engine().openPreviews().isEmpty());
}

TEST_F(PrintDialog, AMissingOperationListIsReportedAndTheDialogStaysClosed)
{
    install();
    startWithTables();
    // Removed after start, so the dialog reads the list when it opens. The backslash path is
    // resolved against the shared folder.
    const QString list = resolvePath(temp.folders().shared, "sys\\enOpSel.txt");
    ASSERT_TRUE(QFile::remove(list));
    click("BitBtn5");
    EXPECT_FALSE(dialog().isVisible());
    // The message carries the resolved path, exactly as resolvePath produced it.
    EXPECT_EQ(messages, QStringList{QStringLiteral("Cannot open file %1").arg(list)});
}

TEST_F(PrintDialog, AnEmptyOperationListMakesAMultiplyingSheetWithAnEmptyOperationSlot)
{
    install();
    startWithTables();
    writeBytes(resolvePath(temp.folders().shared, "sys\\enOpSel.txt"), "");
    QStringList shown;
    openPrintDialog([&] {
        // An empty list leaves the box with no entry, at index -1.
        EXPECT_EQ(operBox()->currentIndex(), -1);
        // The random sheet's preview opens modally over the dialog. It is read back as words
        // through a PDF saved to a throwaway folder.
        whenModal([&](QWidget *preview) {
            auto *window = qobject_cast<PreviewWindow *>(preview);
            ASSERT_TRUE(window);
            QTemporaryDir dir;
            window->savePdf(dir.filePath("sheet.pdf"));
            for (const PdfWord &word : readPdfWords(dir.filePath("sheet.pdf")))
                shown.append(word.text);
        });
        QTest::keyClick(&dialog(), Qt::Key_Return); // the print button is the default button
    });
    // 72 multiplication signs are the random sheet's exercises written as multiplications. No
    // "Operator:" label appears, because no operation name was listed.
    EXPECT_EQ(shown.count("x"), 72);
    EXPECT_FALSE(shown.contains("Operator:"));
}

TEST_F(PrintDialog, RandomSheetPreviewBlocksOverTheDialog)
{
    install();
    startWithTables();
    bool previewWasModal = false;
    QString firstLine;
    openPrintDialog([&] {
        // Index 1 is division in the English list.
        operBox()->setCurrentIndex(1); // divide
        whenModal([&](QWidget *preview) {
            // True only if the modal window is a preview and the dialog is still showing beneath
            // it.
            previewWasModal = qobject_cast<PreviewWindow *>(preview) && dialog().isVisible();
            QTemporaryDir dir;
            qobject_cast<PreviewWindow *>(preview)->savePdf(dir.filePath("sheet.pdf"));
            const QList<PdfWord> words = readPdfWords(dir.filePath("sheet.pdf"));
            ASSERT_GT(words.size(), 10);
            firstLine = words[0].text;
            // The same 72 exercise slots as a multiplying sheet, here with the division sign.
            EXPECT_EQ(std::count_if(words.begin(), words.end(), [](const PdfWord &w) { return w.text == "\u00F7"; }), 72);
        });
        click("OKBtn");
    });
    EXPECT_TRUE(previewWasModal) << "the preview opens over the dialog and returns when closed";
    EXPECT_TRUE(dialog().engine().openPreviews().isEmpty());
}

TEST_F(PrintDialog, OtherSheetsPreviewWithoutBlockingAndOutliveTheDialog)
{
    install();
    startWithTables();
    openPrintDialog([&] {
        // RadioButton1 picks a sheet other than the random one, whose preview is not modal.
        QTest::mouseClick(radio("RadioButton1"), Qt::LeftButton);
        click("OKBtn");
    });
    const QList<PreviewWindow *> previews = dialog().engine().openPreviews();
    ASSERT_EQ(previews.size(), 1);
    EXPECT_TRUE(previews[0]->isVisible());
    EXPECT_FALSE(previews[0]->isModal());
    // No print server is reachable (see the namespace-scope variable), so the preview's print
    // action is disabled.
    EXPECT_FALSE(previews[0]->findChild<QAction *>("print")->isEnabled()) << "no printer installed here";

    // The preview keeps its own copy of the sheet; the page can be zoomed as offered.
    previews[0]->findChild<QAction *>("actualSize")->trigger();
    // Actual size means a zoom factor of exactly 1.
    EXPECT_EQ(previews[0]->view()->zoomFactor(), 1.0);
    previews[0]->findChild<QAction *>("pageWidth")->trigger();
    EXPECT_EQ(previews[0]->view()->zoomMode(), QPrintPreviewWidget::FitToWidth);
    // Save as PDF: the name chosen without its suffix gets ".pdf".
    QTemporaryDir dir;
    whenModal([&](QWidget *modal) {
        auto *chooser = qobject_cast<QFileDialog *>(modal);
        ASSERT_TRUE(chooser) << "no file dialog";
        // The name is given without a suffix. The check below expects "with.pdf".
        chooser->selectFile(dir.filePath("with"));
        // accept is protected in QFileDialog, so it is called through the public QDialog base; it
        // still dispatches to QFileDialog's override.
        static_cast<QDialog *>(chooser)->accept(); // QFileDialog::accept, reached through the public base
    });
    previews[0]->findChild<QAction *>("savePdf")->trigger();
    const QList<PdfWord> words = readPdfWords(dir.filePath("with.pdf"));
    // 144 is 12 × 12, a product that can only appear on a sheet with answers.
    EXPECT_TRUE(std::any_of(words.begin(), words.end(), [](const PdfWord &w) { return w.text == "144"; }));

    previews[0]->findChild<QAction *>("close")->trigger();
    // The closed preview is deleted only when deferred deletions are processed, and only then does
    // it leave the engine's list.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog().engine().openPreviews().isEmpty());
}

TEST_F(PrintDialog, PaperWithoutAPrinterSaysSoAndLeavesTheDialogOpenForTheScreen)
{
    // Both asserts make sure this test runs without a printer, whatever the machine has installed.
    ASSERT_TRUE(noPrintServer);
    ASSERT_FALSE(ReportEngine::printerInstalled());
    install();
    startWithTables();
    bool previewed = false;
    openPrintDialog([&] {
        QTest::mouseClick(radio("RadioGroup1Item1"), Qt::LeftButton);
        click("OKBtn");
        // The no-printer text comes from the installed language file, and it is shown once.
        EXPECT_EQ(messages, QStringList{installedText("en", CaptionSections::PrintDlg, u"vNoPrinterMsg")});
        EXPECT_TRUE(dialog().isVisible()) << "nothing printed: the user may choose the screen";
        // The screen still works, and closes the dialog as before.
        QTest::mouseClick(radio("RadioGroup1Item0"), Qt::LeftButton);
        whenModal([&](QWidget *preview) {
            previewed = qobject_cast<PreviewWindow *>(preview);
            preview->close();
        });
        // A programmatic click avoids a second mouse click at the same spot being read as a double
        // click.
        control<QPushButton>("OKBtn")->click(); // a second mouse click at once would be a double click
    });
    EXPECT_TRUE(previewed);
    // The screen path added no second message.
    EXPECT_EQ(messages.size(), 1);
}

// The preview window in two languages, through the program's language menu.
struct PreviewLanguage : PrintDialog, ::testing::WithParamInterface<const char *>
{
};

TEST_P(PreviewLanguage, ThePreviewSpeaksTheLanguageNamesTheSheetAndSavesInTheDocumentsFolder)
{
    // "nl" or "fr", from the suite's instantiation at the end of the file.
    const QString code = QString::fromLatin1(GetParam());
    const auto text = [&code](const char16_t *key) { return installedText(code, CaptionSections::PrintDlg, key); };
    install({"en", "fr", "nl"});
    startWithTables();
    // Made after the program starts. The expected path below therefore needs the documents folder
    // to be looked up when saving.
    TemporaryHome home;
    // Only the French run creates Documents, so the two runs cover both places a file can go.
    const bool withDocuments = code == "fr";
    if (withDocuments)
        QDir(home.dir.path()).mkdir("Documents");
    // Switches the running program's language through its menu.
    menuItem(code == "nl" ? "Nl" : "Fr")->trigger();
    openPrintDialog([&] {
        radio("RadioButton1")->click();
        click("OKBtn");
    });
    const QList<PreviewWindow *> previews = dialog().engine().openPreviews();
    ASSERT_EQ(previews.size(), 1);
    PreviewWindow *preview = previews[0];
    // The preview title is the program's name, a dash, then the chosen sheet's caption in that
    // language.
    EXPECT_EQ(preview->windowTitle().toStdString(), ("Quorvel - " + text(u"vWithAnswerRBCaption")).toStdString());
    // Pairs each toolbar action's object name with the language key of its caption.
    const std::pair<const char *, const char16_t *> actions[] = {
        {"wholePage", u"vPreviewWholePage"}, {"pageWidth", u"vPreviewPageWidth"}, {"print", u"vPreviewPrint"},
        {"savePdf", u"vPreviewSavePdf"},     {"close", u"vPreviewClose"},
    };
    for (const auto &[name, key] : actions)
        EXPECT_EQ(preview->findChild<QAction *>(name)->text().toStdString(), text(key).toStdString()) << name;
    // Without a printer, the print action's tooltip explains why it is disabled.
    EXPECT_EQ(preview->findChild<QAction *>("print")->toolTip().toStdString(),
              text(u"vPreviewNoPrinter").toStdString());

    // Save as PDF proposes the sheet's name and the day, in Documents when there is such a folder.
    QString proposed;
    whenModal([&](QWidget *modal) {
        auto *chooser = qobject_cast<QFileDialog *>(modal);
        ASSERT_TRUE(chooser) << "no file dialog";
        // Read before accept: the file name the dialog proposed at opening.
        proposed = chooser->selectedFiles().value(0);
        static_cast<QDialog *>(chooser)->accept();
    });
    preview->findChild<QAction *>("savePdf")->trigger();
    const QString folder = withDocuments ? home.dir.filePath("Documents") : home.dir.path();
    // Built from the caption, a space, today's date as YYYY-MM-DD, then ".pdf", inside Documents
    // or else directly in HOME.
    const QString expected =
        QDir(folder).filePath(text(u"vWithAnswerRBCaption") + " " + QDate::currentDate().toString(Qt::ISODate) +
                              ".pdf");
    EXPECT_EQ(proposed.toStdString(), expected.toStdString());
    // Accepting writes the PDF at the proposed path.
    EXPECT_TRUE(QFileInfo::exists(expected));
}

INSTANTIATE_TEST_SUITE_P(TwoLanguages, PreviewLanguage, ::testing::Values("nl", "fr"));

TEST_F(PrintDialog, ALanguageSwitchChangesTheTextsTheListAndTheSheets)
{
    install();
    startWithTables();
    menuItem("Fr")->trigger();
    openPrintDialog([&] {
        EXPECT_EQ(dialog().windowTitle(), installedText("fr", CaptionSections::PrintDlg, u"vPrintDlgCaption"));
        // The first operation listed is the first line of the French list in the source data.
        EXPECT_EQ(operBox()->itemText(0), TextFile::readLines(dataPath("sys/frOpSel.txt")).first());
    });
    // After the dialog closes, the sheet titles also come from the French file.
    EXPECT_EQ(dialog().texts().text(u"vQRRandSheetTitle"),
              installedText("fr", CaptionSections::PrintDlg, u"vQRRandSheetTitle"));
}

TEST_F(PrintDialog, MissingKeysGiveEmptyTextsAndTheGridCaptionXxx)
{
    install();
    // Replaces the English language file with one unrelated section, so every print-dialog key is
    // missing.
    writeBytes(resolvePath(temp.folders().shared, "sys\\en.lng"), "[FStart]\r\nvOne=One\r\n");
    saveOperation(0);
    startWithTables();
    QStringList shown;
    openPrintDialog([&] {
        // Missing keys come out as empty text, not as the key or an error.
        EXPECT_EQ(dialog().windowTitle(), "");
        EXPECT_EQ(radio("RadioButton3")->text(), "");
        radio("RadioButton4")->click(); // without a caption there is nothing to aim the mouse at
        click("OKBtn");
    });
    const QList<PreviewWindow *> previews = dialog().engine().openPreviews();
    ASSERT_EQ(previews.size(), 1);
    QTemporaryDir dir;
    previews[0]->savePdf(dir.filePath("grid.pdf"));
    for (const PdfWord &word : readPdfWords(dir.filePath("grid.pdf")))
        shown.append(word.text);
    // A grid without its caption text shows "xxx" as the first word on the page. No message is
    // raised for the missing keys.
    EXPECT_EQ(shown.first(), "xxx");
    EXPECT_TRUE(messages.isEmpty());
}
