/*
 * Drives the progress window TFProgress through a fixture that gives it temporary folders, the
 * real English language file, an opened history store, a fixed clock, canned answers to its yes/no
 * question and save path, and a recording output. Tests append answer records to the store, call
 * refresh, then find widgets by object name and check grid cells, tooltips, print snapshots,
 * previews and saved PDFs. Further tests cover AnswerHistory leaving time under a modal dialog out
 * of the thinking time, the notice when the history file cannot be used, and the presence of the
 * Progress section in every language file.
 */
#include "answerhistory.h"
#include "fakes.h"
#include "filebytes.h"
#include "historystore.h"
#include "newerhistory.h"
#include "inifile.h"
#include "masterylook.h"
#include "pdfwords.h"
#include "previewwindow.h"
#include "progresstexts.h"
#include "tempfolders.h"
#include "tfprogress.h"
#include "userinterface.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QHeaderView>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

// A fixed clock keeps day offsets and period starts the same on every run; an answer added with
// daysAgo 0 falls inside Today.
const QDateTime kNow(QDate(2026, 3, 10), QTime(15, 0));

// The window over a real history file, English texts, a fixed clock and a recording output.
struct ProgressWindow : ::testing::Test
{
    // Members are built in declaration order and destroyed in reverse, so window, declared last,
    // is destroyed before the store, state and output it was given.
    TempFolders temp;
    ProgramState state;
    HistoryStore store;
    RecordingOutput output;
    QStringList questions;
    // What the question edge answers; false keeps Forget from deleting anything until a test sets
    // it.
    bool answerYes = false;
    // What the save-path edge returns for the PDF button; empty unless a test sets it.
    QString pdfPath;
    std::unique_ptr<TFProgress> window;

    ProgressWindow()
    {
        state.folders = temp.folders();
        state.settings.Language = "en";
        // Copies the real English language file into the temporary shared folder so captions and
        // tooltips read as in the program.
        TempFolders::put(state.folders.shared, "sys/en.lng",
                         fileBytes(QStringLiteral(QUORVEL_SOURCE_DIR "/data/sys/en.lng")));
        EXPECT_EQ(store.open(temp.root() + HistoryStore::kFileName), HistoryStore::OpenResult::Opened);
        window = std::make_unique<TFProgress>(state, store, "www.example.org");
        // The edges, in order: the clock, a question asker that records each question and answers
        // answerYes, the save-path chooser, the recording output, and a last member left at its
        // default.
        window->setEdges({[] { return kNow; },
                          [this](QWidget *, const QString &q) { questions << q; return answerYes; },
                          [this](QWidget *) { return pdfPath; }, &output, {}});
        window->LoadCaptions();
    }

    // Stamps the record daysAgo whole days before kNow and appends it to the real store.
    // ASSERT_TRUE inside a void helper only returns from the helper; the test goes on.
    void add(int table, int multiplier, Verdict verdict, qint64 ms = 2000, int daysAgo = 0,
             FactOperation op = FactOperation::Multiply)
    {
        AnswerRecord r;
        r.moment = kNow.addDays(-daysAgo).toMSecsSinceEpoch();
        r.judged.table = table;
        r.judged.multiplier = multiplier;
        r.judged.operation = op;
        r.judged.verdict = verdict;
        r.thinkingMs = ms;
        ASSERT_TRUE(store.append(r));
    }
    template <typename T>
    T *child(const char *name)
    {
        // EXPECT rather than ASSERT: a missing widget is reported by name and the caller gets a
        // null pointer.
        T *found = window->findChild<T *>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    QTableWidgetItem *cell(const char *grid, int table, int multiplier)
    {
        // Grid rows are tables and columns multipliers, both counted from 1, so the item sits at
        // (table - 1, multiplier - 1).
        return child<QTableWidget>(grid)->item(table - 1, multiplier - 1);
    }
    void expectCell(const char *grid, int table, int multiplier, Mastery mastery)
    {
        SCOPED_TRACE(testing::Message() << grid << " " << table << "," << multiplier);
        QTableWidgetItem *item = cell(grid, table, multiplier);
        // Only the start of the text is checked, because a mastered cell appends its median time
        // to the symbol.
        EXPECT_TRUE(item->text().startsWith(MasteryLook::symbol(mastery))) << qPrintable(item->text());
        EXPECT_EQ(item->background().color(), MasteryLook::colour(mastery));
    }
    // A week of drilling: 7 x 3 known, 7 x 4 wrong last, 54 ÷ 6 on its way, 2 x 2 a month ago.
    void week()
    {
        // 7 x 3 gets three fluent Rights two days back, median 2000 ms, so it is Mastered. 7 x 4
        // ends WrongLate today, so it needs work. 54 ÷ 6, stored as divide table 6 multiplier 9,
        // is right but slow at 4000 ms, so it is still learning. 2 x 2 is wrong 20 days back,
        // inside All but outside seven days.
        for (qint64 ms : {1000, 3000, 2000})
            add(7, 3, Verdict::Right, ms, 2);
        add(7, 4, Verdict::Right);
        add(7, 4, Verdict::WrongLate, 5000);
        add(6, 9, Verdict::Right, 4000, 1, FactOperation::Divide);
        add(2, 2, Verdict::Wrong, 1000, 20);
    }
};

} // namespace

TEST_F(ProgressWindow, GridsShowEachFactsMasteryByColourAndSymbolWithTotalsAndHints)
{
    week();
    window->refresh();
    expectCell("MultiplyGrid", 7, 3, Mastery::Mastered);
    expectCell("MultiplyGrid", 7, 4, Mastery::NeedsWork);
    expectCell("MultiplyGrid", 2, 2, Mastery::NeedsWork);
    // The same table and multiplier in the other operation stay unseen: the grids are kept apart
    // by operation.
    expectCell("MultiplyGrid", 6, 9, Mastery::NotSeen);
    expectCell("DivideGrid", 6, 9, Mastery::Learning);
    expectCell("DivideGrid", 7, 3, Mastery::NotSeen);

    // The median of 1000, 3000 and 2000 ms is 2000, shown as seconds with one decimal.
    EXPECT_EQ(cell("MultiplyGrid", 7, 3)->text(), "+2.0"); // a mastered cell shows its median time
    EXPECT_EQ(cell("MultiplyGrid", 7, 4)->text(), "!");
    // Texts name the multiplier before the table. A division cell reads table × multiplier ÷
    // table, so divide table 7 multiplier 6 is "42 ÷ 7".
    EXPECT_EQ(cell("MultiplyGrid", 7, 3)->toolTip(), "3 x 7: 3 answers, 3 right, median time 2.0 s");
    EXPECT_EQ(cell("DivideGrid", 7, 6)->toolTip(), "42 \u00F7 7: Not yet seen");
    EXPECT_EQ(cell("DivideGrid", 7, 6)->data(Qt::AccessibleTextRole).toString(), "42 \u00F7 7, Not yet seen");
    EXPECT_EQ(child<QLabel>("MultiplyGridRowsAxis")->text(), "Tables \u2193");
    EXPECT_EQ(child<QLabel>("MultiplyGridColumnsAxis")->text(), "Multipliers \u2192");
    EXPECT_EQ(child<QTableWidget>("DivideGrid")->verticalHeader()->accessibleName(), "Tables");
    EXPECT_EQ(cell("DivideGrid", 6, 9)->toolTip(), "54 \u00F7 6: 1 answers, 1 right, median time 4.0 s");
    EXPECT_EQ(cell("MultiplyGrid", 7, 3)->data(Qt::AccessibleTextRole).toString(), "3 x 7, Mastered");
    EXPECT_EQ(cell("MultiplyGrid", 1, 1)->data(Qt::AccessibleTextRole).toString(), "1 x 1, Not yet seen");
    // Column 12, past the twelve multiplier columns, holds the row's right and answer counts:
    // table 7 has 3 + 1 right of 3 + 2 answers.
    EXPECT_EQ(child<QTableWidget>("MultiplyGrid")->item(6, 12)->text(), "4 / 5"); // table 7's totals
    EXPECT_EQ(child<QTableWidget>("DivideGrid")->item(5, 12)->text(), "1 / 1");
    EXPECT_EQ(child<QTableWidget>("DivideGrid")->accessibleName(), "Division");
    EXPECT_FALSE(child<QLabel>("NoHistoryLbl")->isVisibleTo(window.get()));

    // Changing the period box rebuilds the grids with no refresh call; the box's indices follow
    // Period's values.
    child<QComboBox>("PeriodBox")->setCurrentIndex(int(Period::SevenDays));
    expectCell("MultiplyGrid", 2, 2, Mastery::NotSeen);
    expectCell("MultiplyGrid", 7, 3, Mastery::Mastered);
    child<QComboBox>("PeriodBox")->setCurrentIndex(int(Period::Today));
    expectCell("MultiplyGrid", 7, 3, Mastery::NotSeen);
    expectCell("MultiplyGrid", 7, 4, Mastery::NeedsWork);
    // Of the week's records only the two 7 x 4 answers were given today; the divide answer is a
    // day old.
    EXPECT_EQ(window->map().answers, 2);
}

TEST_F(ProgressWindow, WithoutHistoryItSaysSoAndForgetAsksFirst)
{
    window->refresh();
    EXPECT_TRUE(child<QLabel>("NoHistoryLbl")->isVisibleTo(window.get()));
    EXPECT_EQ(child<QLabel>("NoHistoryLbl")->text(),
              "No answers stored for this period yet. Answers given while calculating will show here.");

    week();
    window->refresh();
    // With answerYes false the question is asked and nothing is deleted: three 7 x 3, two 7 x 4,
    // one divide and one 2 x 2 answer remain.
    child<QPushButton>("ForgetBtn")->click();
    EXPECT_EQ(questions, QStringList{"Forget every stored answer? This cannot be undone."});
    EXPECT_EQ(store.records().size(), 7);
    answerYes = true;
    // A yes empties the store and rebuilds the grids and the empty-history label at once.
    child<QPushButton>("ForgetBtn")->click();
    EXPECT_TRUE(store.records().isEmpty());
    expectCell("MultiplyGrid", 7, 3, Mastery::NotSeen);
    EXPECT_TRUE(child<QLabel>("NoHistoryLbl")->isVisibleTo(window.get()));
}

TEST_F(ProgressWindow, PrintsTheMapAndTheWeakFactsSheetWithItsKey)
{
    week();
    window->refresh();
    // Print hands the output one layout snapshot of the map. Its elements are named by operation,
    // table and multiplier, the title ends in the period's name, and the learning 54 ÷ 6 cell
    // shows "~".
    child<QPushButton>("PrintBtn")->click();
    ASSERT_EQ(output.calls.size(), 1);
    const PageLayout &map = output.calls[0].snapshot;
    EXPECT_EQ(map.find("Title")->text, "Progress map - All");
    EXPECT_EQ(map.find("MultiplyCell7x3")->text, "+2.0");
    EXPECT_EQ(map.find("MultiplyCell7x4")->text, "!");
    EXPECT_EQ(map.find("DivideCell6x9")->text, "~");
    EXPECT_EQ(map.find("MultiplyTotal7")->text, "4 / 5");

    // The weak-facts sheet goes out as a "pages" call. Sheet and key share the TRPrintRandom
    // layout and differ by their title.
    child<QPushButton>("WeakSheetBtn")->click();
    ASSERT_EQ(output.calls.size(), 2);
    EXPECT_EQ(output.calls[1].kind, "pages");
    ASSERT_EQ(output.calls[1].document.size(), 2) << "the sheet and its key make one document";
    const PageLayout &sheet = output.calls[1].document[0];
    const PageLayout &key = output.calls[1].document[1];
    EXPECT_EQ(sheet.name, "TRPrintRandom");
    EXPECT_EQ(sheet.find("QRRandomTitle")->text, "The facts to work on");
    EXPECT_EQ(key.find("QRRandomTitle")->text, "Answer key");
    // The missed facts first: 7 x 4 (today) on more lines than 2 x 2 (three weeks ago), never twice
    // in a row; then 54 ÷ 6, right but still learning. 7 x 3, mastered, not at all.
    QStringList exercises, answers;
    // The exercises run down the three columns in order; the blank padding lines, a single space,
    // are dropped before comparing.
    for (const char *column : {"QRMemo1", "QRMemo2", "QRMemo3"}) {
        exercises += sheet.find(column)->lines;
        answers += key.find(column)->lines;
    }
    exercises.removeAll(" ");
    answers.removeAll(" ");
    // Exercise lines name the multiplier first, so 7 x 4 reads "4 x 7".
    EXPECT_EQ(exercises, (QStringList{"4 x 7 =  ____", "2 x 2 =  ____", "4 x 7 =  ____", "54 \u00F7 6 =  ____"}));
    EXPECT_EQ(answers, (QStringList{"4 x 7 = 28", "2 x 2 = 4", "4 x 7 = 28", "54 \u00F7 6 = 9"}));
    EXPECT_EQ(sheet.find("QRRandomComment")->text, "The facts missed, the most often and most recently missed first");
}

TEST_F(ProgressWindow, TheWeakFactsPreviewHoldsTheSheetThenItsKeyOnTwoPages)
{
    week();
    window->refresh();
    // Only the clock is set, so no recording output is given and the click opens a real
    // PreviewWindow.
    TFProgress::Edges edges;
    edges.now = [] { return kNow; };
    window->setEdges(edges); // the window's own report engine
    child<QPushButton>("WeakSheetBtn")->click();
    PreviewWindow *preview = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *p = qobject_cast<PreviewWindow *>(w); p && p->isVisible())
            preview = p;
    ASSERT_TRUE(preview);
    // Lays the pages out before counting them.
    preview->view()->updatePreview();
    EXPECT_EQ(preview->view()->pageCount(), 2);

    QTemporaryDir dir;
    preview->savePdf(dir.filePath("weak.pdf"));
    QString pages[3];
    // The first page of the saved PDF is numbered 1, so pages[0] stays empty; qBound keeps any
    // other page number inside the array.
    for (const PdfWord &w : readPdfWords(dir.filePath("weak.pdf")))
        pages[qBound(0, w.page, 2)] += w.text + ' ';
    EXPECT_TRUE(pages[0].isEmpty());
    EXPECT_TRUE(pages[1].contains("The facts to work on")) << pages[1].toStdString();
    EXPECT_TRUE(pages[1].contains("4 x 7 = ____"));
    EXPECT_TRUE(pages[2].contains("Answer key")) << pages[2].toStdString();
    EXPECT_TRUE(pages[2].contains("4 x 7 = 28"));
    // The key prints results in place of blanks.
    EXPECT_FALSE(pages[2].contains("____"));
    preview->close();
}

namespace {

// Returns the first visible preview among the top-level widgets, or null when none is shown.
PreviewWindow *visiblePreview()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *p = qobject_cast<PreviewWindow *>(w); p && p->isVisible())
            return p;
    return nullptr;
}

} // namespace

// The map runs modally (as over the drill window after F9): its previews must take clicks at once.
TEST_F(ProgressWindow, APreviewOpenedOverTheModalMapAnswersTheMouse)
{
    week();
    TFProgress::Edges edges;
    edges.now = [] { return kNow; };
    window->setEdges(edges);
    for (const char *button : {"WeakSheetBtn", "PrintBtn"}) {
        SCOPED_TRACE(button);
        bool opened = false, closedByClick = false;
        // A zero-delay timer runs once showModal's event loop has started, so the click reaches a
        // preview opened over a window that is already modal.
        QTimer::singleShot(0, window.get(), [&] {
            child<QPushButton>(button)->click();
            // QPointer turns null if the preview deletes itself on close, so the checks after the
            // click do not touch freed memory.
            QPointer<PreviewWindow> preview = visiblePreview();
            opened = preview;
            if (preview && QTest::qWaitForWindowExposed(preview)) {
                auto *bar = preview->findChild<QToolBar *>();
                auto *close = preview->findChild<QAction *>("close");
                QWidget *target = bar->widgetForAction(close);
                // Clicks the centre of the toolbar button bound to the "close" action, mapped into
                // the preview's own coordinates, through its window handle as a real mouse click
                // would arrive.
                QTest::mouseClick(preview->windowHandle(), Qt::LeftButton, {},
                                  target->mapTo(preview.data(), target->rect().center()));
                // A preview counts as closed whether it was deleted or only hidden.
                closedByClick = !preview || !preview->isVisible();
                delete preview.data();
            }
            // Closing the map ends showModal, so the loop can go on to the next button.
            window->close();
        });
        window->showModal();
        EXPECT_TRUE(opened);
        EXPECT_TRUE(closedByClick);
    }
}

TEST_F(ProgressWindow, SavesTheMapAsAPdf)
{
    week();
    window->refresh();
    QTemporaryDir dir;
    // The path has no extension; the saved file is expected under this name with ".pdf" added.
    pdfPath = dir.filePath("map");
    child<QPushButton>("PdfBtn")->click();
    ASSERT_TRUE(QFile::exists(pdfPath + ".pdf"));
    QStringList words;
    for (const PdfWord &w : readPdfWords(pdfPath + ".pdf"))
        words << w.text;
    EXPECT_TRUE(words.contains("Multiplication"));
    EXPECT_TRUE(words.contains("Division"));
    // The cells' symbols, a mastered cell with its median time, and each symbol once more in the legend.
    EXPECT_EQ(words.count("+2.0"), 1);
    EXPECT_EQ(words.count("+"), 1);
    EXPECT_EQ(words.count("!"), 2 + 1);
    EXPECT_TRUE(words.contains("Multipliers"));
    EXPECT_TRUE(words.contains("within")) << "the mastery rule under the legend";
}

// The program shows every label as plain text: the map's titles and legend must hold no markup,
// and the window, every control on it, must fit a 1024 x 768 screen in every language.
TEST_F(ProgressWindow, FitsASmallScreenInEveryLanguageWithAPlainTextLegend)
{
    // Sets every label to plain text, as the program does, before the checks below.
    UserInterface::showLabelsAsPlainText();
    week();
    for (const char *code : {"en", "fr", "nl", "de", "it", "es"}) {
        SCOPED_TRACE(code);
        // Each language file is copied in, then chosen, and the captions reloaded before refresh.
        const QString file = QStringLiteral("sys/%1.lng").arg(QLatin1String(code));
        TempFolders::put(state.folders.shared, file, fileBytes(QStringLiteral(QUORVEL_SOURCE_DIR "/data/") + file));
        state.settings.Language = code;
        window->LoadCaptions();
        window->refresh();
        window->show();
        QCoreApplication::processEvents();
        // Taking the larger of the frame size and the size hint also fails a window squeezed below
        // the size it wants.
        const QSize size = window->frameGeometry().size().expandedTo(window->sizeHint());
        EXPECT_LE(size.width(), 1024 - 16);
        EXPECT_LE(size.height(), 768 - 40); // room for a title bar and a panel
        for (QLabel *label : window->findChildren<QLabel *>()) {
            EXPECT_FALSE(label->text().contains('<')) << qPrintable(label->text());
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << qPrintable(label->objectName());
        }
        const Captions texts = window->texts();
        EXPECT_EQ(child<QLabel>("MultiplyLbl")->text(), texts.text(u"vMultiplyGrid"));
        EXPECT_TRUE(child<QLabel>("MultiplyLbl")->font().bold());
        const Mastery levels[] = {Mastery::Mastered, Mastery::Learning, Mastery::NeedsWork, Mastery::NotSeen};
        // The legend's swatches and names are numbered 0 to 3 in the order Mastered, Learning,
        // NeedsWork, NotSeen; each swatch shows the symbol on its background colour.
        for (int i = 0; i < 4; ++i) {
            auto *swatch = child<QLabel>(qPrintable(QStringLiteral("LegendSwatch%1").arg(i)));
            EXPECT_EQ(swatch->text(), MasteryLook::symbol(levels[i]));
            EXPECT_EQ(swatch->palette().color(QPalette::Window), MasteryLook::colour(levels[i]));
            EXPECT_EQ(child<QLabel>(qPrintable(QStringLiteral("LegendName%1").arg(i)))->text(),
                      texts.text(MasteryLook::nameKey(levels[i])));
        }
        // Hidden again so the next language's show starts afresh.
        window->hide();
    }
}

// A history file that is there but cannot be read is not an empty history: the map says so and
// names the file, which it leaves as it is.
TEST_F(ProgressWindow, AnUnreadableHistoryIsToldAsSuchNamingTheFile)
{
    // writeNewerHistory writes a file the store cannot use, so open reports Unavailable instead of
    // an empty history.
    const QString path = temp.root() + "newer.sqlite";
    ASSERT_TRUE(writeNewerHistory(path));
    // The bytes are read before the map refreshes and compared after, to show the file is not
    // rewritten.
    const QByteArray before = fileBytes(path);
    HistoryStore newer;
    ASSERT_EQ(newer.open(path), HistoryStore::OpenResult::Unavailable);
    TFProgress map(state, newer, "www.example.org");
    map.LoadCaptions();
    map.refresh();
    auto *label = map.findChild<QLabel *>("NoHistoryLbl");
    EXPECT_TRUE(label->isVisibleTo(&map));
    EXPECT_EQ(label->text(), "The answer history " + QDir::toNativeSeparators(path) + " cannot be read. It is kept as it is.");
    EXPECT_EQ(fileBytes(path), before);

    // Without a file there is nothing to read yet: the usual words.
    HistoryStore none;
    TFProgress empty(state, none, "www.example.org");
    empty.LoadCaptions();
    empty.refresh();
    EXPECT_EQ(empty.findChild<QLabel *>("NoHistoryLbl")->text(),
              "No answers stored for this period yet. Answers given while calculating will show here.");
}

// Thinking time stops while another of our windows stands over the drill window.
TEST(AnswerHistorySight, TimeUnderAModalWindowIsNotThinkingTime)
{
    TempFolders temp;
    ProgramState state;
    state.folders = temp.folders();
    // A clock in milliseconds that the test moves by hand between steps.
    qint64 now = 1'000'000;
    AnswerHistory history(state, [&] { return now; });
    QDialog drill;
    history.setMessageParent(&drill);
    history.open();
    QTimer::singleShot(0, &drill, [&] {
        // The clock moves 1000 ms after the operation is shown, 75000 ms while the child dialog is
        // open, and 500 ms after it closes. Only 1000 + 500 is stored as thinking time.
        history.log().operationShown();
        now += 1000;
        QDialog over(&drill); // as the colour dialog or the progress map
        // Queued on the child dialog, so it runs inside over.exec's loop and closes it.
        QTimer::singleShot(0, &over, [&] {
            now += 75'000;
            over.accept();
        });
        over.exec();
        now += 500;
        JudgedAnswer judged;
        judged.table = 7;
        judged.multiplier = 3;
        history.log().answerJudged(judged);
        drill.accept();
    });
    drill.exec();
    const QVector<AnswerRecord> stored = history.store().records();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].thinkingMs, 1500);
}

// A history file that cannot be used is named when the first answer cannot be stored; without a
// file, the folder is named as before.
TEST(AnswerHistoryNotice, TheFirstAnswerNamesAnUnusableHistoryFile)
{
    for (const bool withFile : {true, false}) {
        SCOPED_TRACE(withFile);
        TempFolders temp;
        ProgramState state;
        state.folders = temp.folders();
        state.settings.Language = "en";
        TempFolders::put(state.folders.shared, "sys/en.lng", fileBytes(QStringLiteral(QUORVEL_SOURCE_DIR "/data/sys/en.lng")));
        const QString path = state.folders.user + HistoryStore::kFileName;
        if (withFile) {
            QDir().mkpath(state.folders.user);
            ASSERT_TRUE(writeNewerHistory(path));
        } else {
            // A plain file where the user folder should be makes that folder impossible to create.
            TempFolders::put(temp.root(), "blocked", "x"); // a file where the folder should be
            state.folders.user = temp.root() + "blocked/";
        }
        AnswerHistory history(state);
        history.open();
        history.log().operationShown();
        history.log().answerJudged({});
        QString text;
        // The notice comes up on its own after the answer, so the test polls for up to 2000 ms for
        // a visible message box and keeps its text.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible())
                    text = box->text();
            return !text.isEmpty();
        }, 2000));
        if (withFile)
            EXPECT_EQ(text, "The answer history " + QDir::toNativeSeparators(path)
                                + " cannot be read or written. Calculating goes on, but the answers are not stored."
                                  " The file is kept as it is.");
        else
            EXPECT_TRUE(text.startsWith("The answer history cannot be written in ")) << qPrintable(text);
        // Deletes the box so the next round's search does not find this one.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox *>(w))
                delete w;
    }
}

TEST(ProgressTexts, EveryLanguageFileHasTheWholeSection)
{
    for (const char *code : {"en", "fr", "nl", "de", "it", "es"}) {
        const QString file = QStringLiteral(QUORVEL_SOURCE_DIR "/data/sys/%1.lng").arg(QLatin1String(code));
        // The section header must sit between CRLF line endings in the raw bytes, not only be
        // readable as an ini key.
        ASSERT_TRUE(fileBytes(file).contains("\r\n[Progress]\r\n"));
        const IniDocument doc = IniFile(file).read();
        // Every key the progress texts use must have a non-empty value in each language.
        for (const CaptionKey &key : ProgressTexts::section.keys) {
            SCOPED_TRACE(testing::Message() << code << " " << key.key);
            EXPECT_FALSE(doc.value("Progress", key.key).value_or(QString()).isEmpty()) << "missing";
        }
    }
}
