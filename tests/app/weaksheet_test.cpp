#include "commandline.h"
#include "filebytes.h"
#include "historystore.h"
#include "newerhistory.h"
#include "pdfwords.h"
#include "tempfolders.h"
#include "weaksheetcommand.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

// quorvel --worksheet weak: the weak-facts sheet and its key from the stored history.
namespace {

struct WeakSheetCommand : ::testing::Test
{
    TempFolders temp;
    QString errorText;
    QTextStream errors{&errorText};
    QString pdf = temp.root() + "weak.pdf";
    QString history = temp.folders().user + HistoryStore::kFileName;

    WeakSheetCommand()
    {
        for (const char *code : {"en", "fr"}) {
            const QString file = QStringLiteral("sys/%1.lng").arg(QLatin1String(code));
            TempFolders::put(temp.folders().shared, file, fileBytes(QStringLiteral(QUORVEL_SOURCE_DIR "/data/") + file));
        }
    }
    int run(const QStringList &options)
    {
        const CommandLine line = CommandLine::parse(QStringList{"quorvel", "--worksheet", "weak"} + options);
        if (line.action != CommandLine::Action::MakeWorksheet) {
            errorText = line.error;
            return 2;
        }
        errorText.clear();
        return makeWeakSheet(line.worksheet, temp.folders(), "www.example.org", errors);
    }
    void store(std::initializer_list<std::pair<int, Verdict>> answers, const QString &learner = QString())
    {
        QDir().mkpath(temp.folders().user);
        HistoryStore store;
        ASSERT_EQ(store.open(history), HistoryStore::OpenResult::Opened);
        if (!learner.isEmpty())
            store.setCurrentLearner(store.addLearner(learner).value_or(0));
        for (const auto &[table, verdict] : answers) {
            AnswerRecord r;
            r.moment = QDateTime::currentMSecsSinceEpoch();
            r.judged.table = table;
            r.judged.multiplier = 7;
            r.judged.verdict = verdict;
            r.thinkingMs = 1000;
            ASSERT_TRUE(store.append(r));
        }
    }
};

} // namespace

TEST_F(WeakSheetCommand, WritesTheSheetThenItsKeyFromTheHistoryAndChangesNothing)
{
    store({{8, Verdict::Wrong}, {8, Verdict::Right}, {6, Verdict::Revealed}, {3, Verdict::Right}});
    const QByteArray before = fileBytes(history);
    ASSERT_EQ(run({"--language", "en", "--pdf", pdf}), 0) << qPrintable(errorText);
    QString pages[3];
    for (const PdfWord &w : readPdfWords(pdf))
        pages[qBound(0, w.page, 2)] += w.text + ' ';
    EXPECT_TRUE(pages[1].contains("The facts to work on")) << qPrintable(pages[1]);
    EXPECT_TRUE(pages[1].contains("7 x 8 = ____"));
    EXPECT_TRUE(pages[1].contains("7 x 6 = ____"));
    EXPECT_TRUE(pages[1].contains("7 x 3 = ____")); // still learning, after the missed facts
    EXPECT_TRUE(pages[2].contains("Answer key")) << qPrintable(pages[2]);
    EXPECT_TRUE(pages[2].contains("7 x 8 = 56"));
    EXPECT_EQ(fileBytes(history), before);

    ASSERT_EQ(run({"--language", "fr", "--pdf", pdf}), 0) << qPrintable(errorText);
    QString words;
    for (const PdfWord &w : readPdfWords(pdf))
        words += w.text + ' ';
    EXPECT_TRUE(words.contains("Corrigé")) << qPrintable(words);
}

TEST_F(WeakSheetCommand, WithoutAnswersItSaysSoWithStatusOne)
{
    EXPECT_EQ(run({"--pdf", pdf}), 1);
    EXPECT_TRUE(errorText.contains("no answers are stored yet")) << qPrintable(errorText);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_FALSE(QFile::exists(history)) << "asking must not create a history";

    store({});
    EXPECT_EQ(run({"--pdf", pdf}), 1);
    EXPECT_TRUE(errorText.contains("no answers are stored yet")) << qPrintable(errorText);

    store({{4, Verdict::Right}, {4, Verdict::Right}, {4, Verdict::Right}});
    EXPECT_EQ(run({"--pdf", pdf}), 1);
    EXPECT_TRUE(errorText.contains("no facts to work on")) << qPrintable(errorText);
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(WeakSheetCommand, AnUnreadableHistoryIsNamedAndLeftAlone)
{
    QDir().mkpath(temp.folders().user);
    ASSERT_TRUE(writeNewerHistory(history));
    const QByteArray before = fileBytes(history);
    EXPECT_EQ(run({"--pdf", pdf}), 1);
    EXPECT_TRUE(errorText.contains("cannot be read")) << qPrintable(errorText);
    EXPECT_TRUE(errorText.contains(QDir::toNativeSeparators(history))) << qPrintable(errorText);
    EXPECT_EQ(fileBytes(history), before);
    EXPECT_TRUE(QDir(temp.folders().user).entryList({"*.damaged-*"}).isEmpty());
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(WeakSheetCommand, BadArgumentsEndWithStatusTwoAndNoFile)
{
    store({{8, Verdict::Wrong}});
    const struct {
        QStringList options;
        const char *error;
    } cases[] = {
        {{"--tables", "2", "--pdf", pdf}, "do not go with --worksheet weak"},
        {{"--operation", "1", "--pdf", pdf}, "do not go with --worksheet weak"},
        {{}, "needs --pdf"},
        {{"--language", "xx", "--pdf", pdf}, "unknown language"},
        {{"--learner", " ", "--pdf", pdf}, "--learner needs a learner's name"},
        {{"--learner", "Zed", "--pdf", pdf}, "no learner is named 'Zed'"},
        {{"--pdf", temp.root() + "no/such/folder/weak.pdf"}, ""},
    };
    for (const auto &[options, error] : cases) {
        SCOPED_TRACE(options.join(' ').toStdString());
        EXPECT_EQ(run(options), 2);
        EXPECT_TRUE(errorText.contains(QLatin1String(error))) << qPrintable(errorText);
        EXPECT_FALSE(errorText.isEmpty());
        EXPECT_FALSE(QFile::exists(pdf));
        EXPECT_FALSE(QFile::exists(temp.root() + "no/such/folder/weak.pdf"));
    }
}

TEST_F(WeakSheetCommand, EachLearnerGetsASheetOfTheirOwnMisses)
{
    store({{8, Verdict::Wrong}}, "Ann");
    store({{3, Verdict::Wrong}}, "Ben");
    TempFolders::put(temp.folders().user, "sys/Multable.ini", "[PRACTICE]\r\nLearner=Ben\r\n");
    const auto sheet = [this] {
        QString words;
        for (const PdfWord &w : readPdfWords(pdf))
            words += w.text + ' ';
        return words;
    };
    ASSERT_EQ(run({"--language", "en", "--pdf", pdf}), 0) << qPrintable(errorText); // the current learner's
    EXPECT_TRUE(sheet().contains("7 x 3 = ____"));
    EXPECT_FALSE(sheet().contains("7 x 8"));
    ASSERT_EQ(run({"--learner", "ann", "--language", "en", "--pdf", pdf}), 0) << qPrintable(errorText);
    EXPECT_TRUE(sheet().contains("7 x 8 = ____"));
    EXPECT_FALSE(sheet().contains("7 x 3"));

    QFile::remove(pdf);
    EXPECT_EQ(run({"--learner", "Zed", "--pdf", pdf}), 2);
    EXPECT_EQ(errorText, "quorvel: no learner is named 'Zed'; the learners are: Ann, Ben\n");
    EXPECT_FALSE(QFile::exists(pdf));
}
