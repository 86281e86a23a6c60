/*
 * Checks worksheet layouts by writing reports through PdfExport, reading back each word with its
 * box in millimetres and comparing positions within half a millimetre. wordsOf does the round trip
 * in a temporary folder. find collects words by text, and wordAt looks for one word by text and
 * top-left corner. Further tests cover several pages in one PDF, the printer dialog's page range,
 * and failed writes, which must leave no file. A final test checks that very long texts wrap or
 * run over without breaking the layout.
 */
#include "apperror.h"
#include "fakes.h"
#include "pdfexport.h"
#include "pdfwords.h"
#include "permissionsbind.h"
#include "previewwindow.h"
#include "worksheetlayouts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

// Two positions match when they differ by less than this on each compared axis.
constexpr double kTolerance = 0.5; // mm

// The sheet written as a PDF and read back.
QList<PdfWord> wordsOf(const Report &report, const QString &date = QStringLiteral("11/06/2024"))
{
    // The folder and its PDF are removed when wordsOf returns, after the words were read back.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    PdfExport::write(report, path, date);
    return readPdfWords(path);
}

// Words whose text is 'text', in reading order.
QList<PdfWord> find(const QList<PdfWord> &words, const QString &text)
{
    QList<PdfWord> found;
    for (const PdfWord &word : words) {
        if (word.text == text)
            found.append(word);
    }
    return found;
}

// The one word 'text' whose top-left corner is near (left, top).
const PdfWord *wordAt(const QList<PdfWord> &words, const QString &text, double left, double top)
{
    for (const PdfWord &word : words) {
        // Returns the first match, as a pointer into 'words', valid only while that list lives.
        if (word.text == text && qAbs(word.box.left() - left) < kTolerance && qAbs(word.box.top() - top) < kTolerance)
            return &word;
    }
    return nullptr;
}

void expectNear(double actual, double expected, const char *what)
{
    // 'what' names the compared position in the failure message.
    EXPECT_NEAR(actual, expected, kTolerance) << what;
}

} // namespace

TEST(Layouts, RandomSheetTitleDateAndThreeColumnsWithTheirTailsLinedUp)
{
    Report report(WorksheetLayouts::random(QStringLiteral("https://quorvel.example.org/")));
    report.setText(QStringLiteral("QRRandomTitle"), QStringLiteral("Random sums"));
    report.setText(QStringLiteral("QRRandomComment"), QStringLiteral("Tables: 3, 7 *"));
    report.setText(QStringLiteral("QROptions"), QStringLiteral("Options:"));
    report.setText(QStringLiteral("QRDate"), QStringLiteral("Made with Quorvel on"));
    ScriptedRandom random;
    DrawState state;
    // Draws the exercises into three columns. Each column's lines are appended in order to the
    // QRMemo slot of the same index.
    const auto columns = SheetContent::drawExercises({{"3", "7"}, {"11", "12"}, 1, false, "en"}, state, random);
    const char *names[] = {"QRMemo1", "QRMemo2", "QRMemo3"};
    for (int c = 0; c < 3; ++c) {
        for (const QString &line : columns[size_t(c)])
            report.appendLine(QString::fromLatin1(names[c]), line);
    }
    const QList<PdfWord> words = wordsOf(report);

    ASSERT_TRUE(wordAt(words, QStringLiteral("Random"), 16.35, 17.41)) << "title";
    ASSERT_TRUE(wordAt(words, QStringLiteral("Tables:"), 16.35, 23.76)) << "comment";
    ASSERT_TRUE(wordAt(words, QStringLiteral("Options:"), 156.05, 13.18)) << "options heading";
    ASSERT_TRUE(wordAt(words, QStringLiteral("https://quorvel.example.org/"), 27.52, 261.67)) << "web line";

    // The lead-in ends just before the date, which starts at its own place.
    const QList<PdfWord> on = find(words, QStringLiteral("on"));
    ASSERT_EQ(on.size(), 1);
    // The lead-in must end at 133.35 + 45.24 = 178.59, and the date starts at 179.39, leaving a
    // 0.80 mm gap.
    expectNear(on[0].box.right(), 133.35 + 45.24, "lead-in's right end");
    expectNear(on[0].box.top(), 262.47, "lead-in's top");
    const QList<PdfWord> date = find(words, QStringLiteral("11/06/2024"));
    ASSERT_EQ(date.size(), 1);
    expectNear(date[0].box.left(), 179.39, "date's left");

    // 24 exercises per column, the first at the column's top, every "____" ending at its right edge.
    const double rights[] = {16.93 + 35.72, 82.55 + 35.72, 152.40 + 35.72};
    const QList<PdfWord> tails = find(words, QStringLiteral("____"));
    // 3 columns × 24 exercises = 72 tails.
    ASSERT_EQ(tails.size(), 72);
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        QList<double> tops;
        for (const PdfWord &tail : tails) {
            // A tail belongs to column c when its right end lies within tolerance of that column's
            // edge.
            if (qAbs(tail.box.right() - rights[c]) < kTolerance)
                tops.append(tail.box.top());
        }
        ASSERT_EQ(tops.size(), 24);
        std::sort(tops.begin(), tops.end());
        expectNear(tops.first(), 34.92, "first line's top");
        // 262.46 is just above the date line's top, so no exercise may reach it.
        EXPECT_LT(tops.last(), 262.46) << "the column ends above the date line";
    }
}

TEST(Layouts, TablesSheetsPutTheir144TextsInTwelveEvenlySpacedBlocks)
{
    for (const bool withAnswers : {true, false}) {
        SCOPED_TRACE(withAnswers ? "with answers" : "without answers");
        Report report(withAnswers ? WorksheetLayouts::tablesWithAnswers(QStringLiteral("web"))
                                  : WorksheetLayouts::tablesWithoutAnswers(QStringLiteral("web")));
        report.setText(QStringLiteral("QRDate"), QStringLiteral("A rather long lead-in made on"));
        const QList<PdfWord> words = wordsOf(report);

        // The lead-in ends just before the date, whatever its length.
        const QList<PdfWord> on = find(words, QStringLiteral("on"));
        ASSERT_EQ(on.size(), 1);
        // Both layouts end the lead-in at 175.10: 124.30 + 50.80 with answers, 131.71 + 43.39
        // without.
        expectNear(on[0].box.right(), withAnswers ? 124.30 + 50.80 : 131.71 + 43.39, "lead-in's right end");
        const QList<PdfWord> date = find(words, QStringLiteral("11/06/2024"));
        ASSERT_EQ(date.size(), 1);
        expectNear(date[0].box.left(), withAnswers ? 176.16 : 175.89, "date's left");
        // Each table's block: the left edge and the tops of its first and last lines, in mm.
        struct Block { double left, firstTop, lastTop; };
        static const Block withBlocks[12] = {
            {19.84, 29.10, 95.25},   {71.44, 29.10, 95.25},   {119.06, 29.10, 95.25},  {169.33, 29.10, 95.25},
            {19.84, 108.48, 174.62}, {71.44, 108.48, 174.62}, {120.39, 108.48, 175.95}, {170.66, 108.48, 175.95},
            {19.84, 187.85, 256.65}, {70.11, 187.85, 256.65}, {120.39, 187.85, 256.65}, {170.66, 187.85, 256.65}};
        static const Block withoutBlocks[12] = {
            {20.37, 29.63, 95.78},   {70.91, 29.63, 95.78},   {119.59, 29.63, 95.78},  {169.86, 29.63, 95.78},
            {20.37, 109.01, 175.15}, {70.91, 109.01, 175.15}, {120.39, 109.01, 175.95}, {170.66, 109.01, 175.95},
            {20.37, 188.38, 256.12}, {70.11, 188.38, 256.12}, {120.39, 188.38, 256.12}, {170.66, 188.38, 256.12}};
        int placed = 0;
        for (int table = 1; table <= 12; ++table) {
            const Block &block = (withAnswers ? withBlocks : withoutBlocks)[table - 1];
            for (int m = 1; m <= 12; ++m) {
                const double top = block.firstTop + (block.lastTop - block.firstTop) * (m - 1) / 11;
                const PdfWord *first = wordAt(words, QString::number(m), block.left, top);
                if (!first) {
                    // The loop goes on after a missing line, so every misplaced line is reported.
                    ADD_FAILURE() << "no " << m << " x " << table << " at " << block.left << ", " << top;
                    continue;
                }
                // The rest of the line follows on the same baseline: x, the table, =, and the product or nothing.
                QStringList rest;
                for (const PdfWord &word : words) {
                    // Same top within 0.1 mm and at most 30 mm to the right, so the next block's
                    // words are left out.
                    if (qAbs(word.box.top() - first->box.top()) < 0.1 && word.box.left() > first->box.left() &&
                        word.box.left() < first->box.left() + 30)
                        rest.append(word.text);
                }
                QStringList expected = {QStringLiteral("x"), QString::number(table), QStringLiteral("=")};
                if (withAnswers)
                    expected.append(QString::number(table * m));
                EXPECT_EQ(rest, expected) << m << " x " << table;
                ++placed;
            }
        }
        // 12 tables × 12 lines, and only if none was missing.
        EXPECT_EQ(placed, 144);
    }
}

TEST(Layouts, GridHolds23HeadersAnd132ProductsCentredInTheirCells)
{
    Report report(WorksheetLayouts::grid(QStringLiteral("web")));
    report.setText(QStringLiteral("QRGridCaption"), QStringLiteral("Double Entry Multiplication Grid"));
    report.setText(QStringLiteral("QRDate"), QStringLiteral("Made on"));
    const QList<PdfWord> words = wordsOf(report);
    ASSERT_TRUE(wordAt(words, QStringLiteral("Double"), 20.58, 18.47));
    ASSERT_TRUE(wordAt(words, QStringLiteral("Made"), 128.53, 20.32)) << "the grid's lead-in is left-aligned";
    ASSERT_TRUE(wordAt(words, QStringLiteral("11/06/2024"), 168.22, 20.58));

    // The centres of the cells in mm: the header column's, then those of the columns of 2 to 12;
    // the header row's, then those of the rows of 1 to 12.
    static const double columnCentres[12] = {30.53,  43.78,  56.78,  69.78,  82.78,  95.78,
                                             108.78, 121.78, 134.78, 147.78, 160.78, 173.78};
    static const double rowCentres[13] = {52.22,  62.37,  72.37,  82.37,  92.37,  102.37, 112.37,
                                          122.37, 132.37, 142.37, 152.37, 162.37, 172.37};
    int found = 0;
    const auto expectNumber = [&](int value, int row, int column) {
        // The header column's centre is entry 0. Column c from 2 to 12 uses entry c − 1, e.g.
        // column 2 gives 43.78.
        const QPointF centre(columnCentres[column == 0 ? 0 : column - 1], rowCentres[row]);
        for (const PdfWord &word : words) {
            // Horizontal match within 0.5 mm, vertical within 1.0 mm.
            if (word.text == QString::number(value) && qAbs(word.box.center().x() - centre.x()) < kTolerance &&
                qAbs(word.box.center().y() - centre.y()) < 1.0) {
                ++found;
                return;
            }
        }
        ADD_FAILURE() << value << " not in the cell of row " << row << ", column " << column;
    };
    // The header row holds 2 to 12 (11 numbers) and the header column 1 to 12 (12 numbers), giving
    // 23. The products are 12 rows × 11 columns = 132.
    for (int c = 2; c <= 12; ++c)
        expectNumber(c, 0, c);
    for (int r = 1; r <= 12; ++r) {
        expectNumber(r, r, 0);
        for (int c = 2; c <= 12; ++c)
            expectNumber(r * c, r, c);
    }
    EXPECT_EQ(found, 23 + 132);
    // Columns start at 2, so no product is 1 and the only "1" is the row header.
    EXPECT_TRUE(find(words, QStringLiteral("1")).size() == 1) << "no column for 1";
}

TEST(Layouts, TheGridsLeadInKeepsABlanksGapBeforeTheDate)
{
    struct Case
    {
        const char *leadIn;
        bool fitsAtItsPlace;
    };
    // Only the first lead-in fits at 128.53. The longer ones must move left so the blank before
    // the date stays.
    const Case cases[] = {
        {"Made with Quorvel on", true},
        {"Gemaakt met Quorvel op", false},
        {"Erstellt mit dem schönen Programm Quorvel am", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.leadIn);
        const QString leadIn = QString::fromUtf8(c.leadIn);
        Report report(WorksheetLayouts::grid(QStringLiteral("web")));
        report.setText(QStringLiteral("QRDate"), leadIn);
        const QList<PdfWord> words = wordsOf(report);
        // The first and last words of the lead-in, e.g. "Made" and "on" for "Made with Quorvel
        // on".
        const QList<PdfWord> first = find(words, leadIn.section(QLatin1Char(' '), 0, 0));
        const QList<PdfWord> last = find(words, leadIn.section(QLatin1Char(' '), -1));
        const QList<PdfWord> date = find(words, QStringLiteral("11/06/2024"));
        ASSERT_EQ(first.size(), 1);
        ASSERT_EQ(last.size(), 1);
        ASSERT_EQ(date.size(), 1) << "the date is a word of its own";
        expectNear(date[0].box.left(), 168.22, "the date at its place");
        // More than 0.8 mm between the lead-in's end and the date stands for a blank.
        EXPECT_GT(date[0].box.left() - last[0].box.right(), 0.8) << "a blank between the lead-in and the date";
        if (c.fitsAtItsPlace)
            expectNear(first[0].box.left(), 128.53, "the lead-in at its place");
        else
            EXPECT_LT(first[0].box.left(), 128.53 - 0.3) << "the lead-in starts further left";
    }
}

TEST(Layouts, SeveralSheetsMakeOnePdfAPageEachInOrder)
{
    QList<Report> pages;
    for (const char *title : {"First sheet", "Second sheet"}) {
        Report page(WorksheetLayouts::random(QStringLiteral("web")));
        page.setText(QStringLiteral("QRRandomTitle"), QString::fromLatin1(title));
        pages.append(page);
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("two.pdf"));
    PdfExport::write(pages, path, QStringLiteral("today"));
    QStringList firstWords;
    // Only the titles' first words are kept, each tagged with its page, so both order and page are
    // checked.
    for (const PdfWord &word : readPdfWords(path))
        if (word.text == QLatin1String("First") || word.text == QLatin1String("Second"))
            firstWords << word.text + QLatin1Char('@') + QString::number(word.page);
    EXPECT_EQ(firstWords, (QStringList{"First@1", "Second@2"}));
}

TEST(Layouts, ThePrinterDialogsPageRangeChoosesThePagesPrinted)
{
    struct Case
    {
        QPrinter::PrintRange range;
        int from, to;
        QList<int> pages;
    };
    // Expected pages are indexes from 0 in a two-page document, while from and to count from 1. "2
    // to 9" is cut to the last page. A range of 0 to 0 means nothing was typed, so all pages
    // print.
    const Case cases[] = {
        {QPrinter::AllPages, 0, 0, {0, 1}},
        {QPrinter::PageRange, 1, 1, {0}},
        {QPrinter::PageRange, 2, 2, {1}},
        {QPrinter::PageRange, 1, 2, {0, 1}},
        {QPrinter::PageRange, 2, 9, {1}},
        {QPrinter::PageRange, 0, 0, {0, 1}}, // no range typed: everything
    };
    for (const Case &c : cases) {
        QPrinter printer;
        printer.setPrintRange(c.range);
        printer.setFromTo(c.from, c.to);
        EXPECT_EQ(PreviewWindow::pagesToPrint(printer, 2), c.pages) << c.from << "-" << c.to;
    }
}

TEST(Layouts, APdfInAMissingFolderLeavesNoFile)
{
    const Report report(WorksheetLayouts::grid(QStringLiteral("web")));
    QTemporaryDir dir;
    const QString missingFolder = dir.filePath(QStringLiteral("no/such/folder/sheet.pdf"));
    try {
        PdfExport::write(report, missingFolder, QStringLiteral("today"));
        // Reaching this line means write returned without throwing.
        ADD_FAILURE() << "no error";
    } catch (const AppError &error) {
        EXPECT_EQ(error.text(), QStringLiteral("Cannot create file %1").arg(missingFolder));
    }
    // No partial file may stay behind after the error.
    EXPECT_FALSE(QFileInfo::exists(missingFolder));
}

TEST(Layouts, APdfInAReadOnlyFolderLeavesNoFile)
{
    const Report report(WorksheetLayouts::grid(QStringLiteral("web")));
    QTemporaryDir dir;
    const QString readOnly = dir.filePath(QStringLiteral("locked"));
    QDir().mkdir(readOnly);
    // Owner may read and enter the folder but not write into it.
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner);
    {
        // The scope ends before the check below, so the capabilities are back when the folder is
        // listed.
        PermissionsBind asAnyUser;
        EXPECT_THROW(PdfExport::write(report, readOnly + QStringLiteral("/sheet.pdf"), QStringLiteral("today")),
                     AppError);
    }
    // Hidden files are listed too, so no leftover temporary file can pass.
    EXPECT_TRUE(QDir(readOnly).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST(Layouts, VeryLongTextsRunOnWithoutHarm)
{
    Report report(WorksheetLayouts::random(QStringLiteral("web")));
    // 23 characters × 120 = 2760 characters, far wider than any slot.
    const QString longText = QStringLiteral("Sehr lange Übersetzung ").repeated(120);
    for (const char *slot : {"QRRandomTitle", "QRRandomComment", "QRDate", "QROptions", "QROptionCrossed",
                             "QROptionMultiplier", "QRLabel2"})
        report.setText(QString::fromLatin1(slot), longText);
    report.appendLine(QStringLiteral("QRMemo1"), longText); // wraps between words
    report.appendLine(QStringLiteral("QRMemo2"), QStringLiteral("x").repeated(400)); // one word: runs over
    const QList<PdfWord> words = wordsOf(report);
    const QList<PdfWord> inColumn = find(words, QStringLiteral("Übersetzung"));
    ASSERT_FALSE(inColumn.isEmpty());
    // Some "Übersetzung" must end at column 1's right edge (52.65) below 40 mm, i.e. on a line
    // after the first.
    EXPECT_TRUE(std::any_of(inColumn.begin(), inColumn.end(), [](const PdfWord &w) {
        return qAbs(w.box.right() - (16.93 + 35.72)) < kTolerance && w.box.top() > 40;
    })) << "the long column line wraps onto further lines, right-aligned";
}
