/*
 * Tests of the language catalog against language files in temporary folders. The tests cover
 * choosing the start-up language, finding which language files exist, and loading one section of
 * captions in its key-table order. They also cover the scoped guard that reads each file once, and
 * the integrity of the built-in key tables. Each test writes its own CRLF files into the shared
 * folder before calling the catalog's free functions.
 */
#include "filebytes.h"
#include "languagecatalog.h"
#include "tempfolders.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace LanguageCatalog;

TEST(LanguageCatalog, ChoosesTheStartupLanguage)
{
    // An empty saved code lets the flag decide, giving "fr" for true and "en" for false; a
    // non-empty code comes back unchanged, even when the flag is true.
    EXPECT_EQ(startupLanguage("", true), "fr");
    EXPECT_EQ(startupLanguage("", false), "en");
    EXPECT_EQ(startupLanguage("de", true), "de");
    // "es" sits at 5 and the "New" entry right after it at 6; a code that is not in the menu gives
    // -1.
    EXPECT_EQ(menuIndexOf("es"), 5);
    EXPECT_EQ(menuIndexOf("New"), 6);
    EXPECT_EQ(menuIndexOf("EN"), -1); // codes compare with letter case
}

TEST(LanguageCatalog, OffersOnlyTheLanguagesWhoseFileExists)
{
    TempFolders temp;
    TempFolders::put(temp.folders().shared, "sys/en.lng", "");
    TempFolders::put(temp.folders().shared, "sys/FR.LNG", "");
    // One flag per menu entry, seven in all. The test expects the upper-case FR.LNG to be found,
    // while "de" is false because no file was written for it.
    const std::array<bool, 7> expected = {true, true, false, false, false, false, false};
    EXPECT_EQ(availableLanguages(temp.folders()), expected);
    // Help and operation-list paths are built from the code alone: no de-help.html or nlOpSel.txt
    // exists, yet the paths come back.
    EXPECT_EQ(helpDocument(temp.folders(), "de"), temp.folders().shared + "sys/de-help.html");
    EXPECT_EQ(operationListFile(temp.folders(), "nl"), temp.folders().shared + "sys/nlOpSel.txt");
}

TEST(LanguageCatalog, LoadsASectionInKeyOrderWithEmptyTextsForWhatIsMissing)
{
    TempFolders temp;
    const QString file = languageFile(temp.folders(), "fr");
    TempFolders::put(temp.folders().shared, "sys/fr.lng",
                     "[FSWAP]\r\nvCrossYesRadioBtnCaption=Oui\r\nvfswapcaption=\" Titre \"\r\n"
                     "vSeeHelpFileLbl=\r\n[PrintDlg]\r\nvPrintDlgCaption=Imprimer\r\n");
    const Captions swap = LoadCaptions(file, CaptionSections::FSwap);
    // Entries follow the section's key table, not the file's line order. The file's lower-case
    // vfswapcaption fills the first entry, and the outer double quotes are dropped while the inner
    // spaces stay. A key that is absent, or has nothing after '=', gives an empty text. The
    // [PrintDlg] line after the section does not leak in.
    EXPECT_EQ(swap.texts(), QStringList({" Titre ", "", "Oui", "", "", "", "", "", ""}));
    EXPECT_EQ(swap.text(u"vCrossYesRadioBtnCaption"), "Oui");

    // A missing key of the print dialog falls back to its own default; the grid caption's is "xxx".
    const Captions print = LoadCaptions(file, CaptionSections::PrintDlg);
    EXPECT_EQ(print.text(u"vPrintDlgCaption"), "Imprimer");
    EXPECT_EQ(print.text(u"vQRPrintGridCaption"), "xxx");

    // A file that does not exist raises no error: every key of the section is still listed, each
    // with an empty text. designTime holds the section's built-in defaults instead.
    const Captions none = LoadCaptions(temp.folders().shared + "sys/xx.lng", CaptionSections::FStart);
    EXPECT_EQ(none.texts().size(), qsizetype(CaptionSections::FStart.keys.size()));
    EXPECT_TRUE(none.text(u"vQuitBtn").isEmpty());
    EXPECT_EQ(Captions::designTime(CaptionSections::FStart).text(u"vQuitBtn"), "Quitter Quorvel");
}

// While the start-up's windows load their texts, the file is read once; before and after, every
// load reads it anew, so a language switch sees the file as it is then.
TEST(LanguageCatalog, ReadsEachFileOnceWhileAskedTo)
{
    TempFolders temp;
    const QString en = languageFile(temp.folders(), "en");
    const QString de = languageFile(temp.folders(), "de");
    const auto write = [&](const char *file, const char *text) {
        TempFolders::put(temp.folders().shared, file, QByteArray("[FSWAP]\r\nvCrossYesRadioBtnCaption=") + text + "\r\n");
    };
    const auto yes = [](const QString &file) { return LoadCaptions(file, CaptionSections::FSwap).text(u"vCrossYesRadioBtnCaption"); };
    write("sys/en.lng", "Yes");
    write("sys/de.lng", "Ja");
    {
        // While a guard lives, the first read of each file is kept, so the change written just
        // after is not seen.
        const ReadEachFileOnce outer;
        EXPECT_EQ(yes(en), "Yes");
        write("sys/en.lng", "Yes, changed");
        {
            // A nested guard reuses the outer guard's copy, and leaving it does not drop that
            // copy.
            const ReadEachFileOnce nested;
            EXPECT_EQ(yes(en), "Yes");
        }
        EXPECT_EQ(yes(en), "Yes") << "the nested one dropped what the outer one keeps";
        // Each file is cached on its own: de is read the first time it is asked for, still inside
        // the guard.
        EXPECT_EQ(yes(de), "Ja");
    }
    // With the last guard gone, every load reads the file again, so both later writes show at
    // once.
    EXPECT_EQ(yes(en), "Yes, changed");
    write("sys/en.lng", "Yes, again");
    EXPECT_EQ(yes(en), "Yes, again");
}

TEST(LanguageCatalog, KeyTablesHoldEachKeyOnce)
{
    QSet<QString> sections;
    // Section names must be unique across all sections. Within a section, each key must start with
    // 'v' and appear once.
    for (const CaptionSection *section : CaptionSections::all()) {
        SCOPED_TRACE(section->name);
        EXPECT_FALSE(sections.contains(section->name));
        sections.insert(section->name);
        QSet<QString> keys;
        for (const CaptionKey &key : section->keys) {
            EXPECT_TRUE(QString(key.key).startsWith('v')) << key.key;
            EXPECT_FALSE(keys.contains(key.key)) << key.key;
            keys.insert(key.key);
        }
    }
    // Fixed counts make adding or dropping a key in these tables fail here until the counts are
    // updated.
    EXPECT_EQ(CaptionSections::FCalculator.keys.size(), 44u);
    EXPECT_EQ(CaptionSections::PrintDlg.keys.size(), 20u + 11u); // with the preview's and the printing messages' texts
}
