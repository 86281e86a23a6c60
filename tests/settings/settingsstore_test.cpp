/*
 * Tests of SettingsStore on an INI file in a temporary folder. Loading fills a Settings and a
 * GradientProperties, giving defaults for missing keys and applying the file's number rules.
 * Saving keeps lines it does not know and then writes every key in a fixed section and key order.
 * The learner's name, the class server and the table choice file are checked to read back as
 * written. The Store fixture owns the folder, the IniFile and both value objects.
 */
#include "apperror.h"
#include "filebytes.h"
#include "settingsstore.h"
#include "tablechoice.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Store : ::testing::Test
{
    // Members initialise in declaration order: path needs dir, and ini needs path, so this order
    // must stay.
    QTemporaryDir dir;
    QString path = dir.filePath("multable.ini");
    IniFile ini{path};
    Settings settings;
    GradientProperties background;

    // ini was built before any bytes existed, so each load sees what was written here just before.
    void load(const QByteArray &bytes)
    {
        writeBytes(path, bytes);
        SettingsStore::load(ini, settings, background);
    }
};

} // namespace

TEST_F(Store, MissingKeysGiveTheDefaults)
{
    // With only a section header, every field takes its default; the language reads as a null
    // QString and the operation as 0.
    load("[GLOBAL]\r\n");
    EXPECT_EQ(settings.Range, 1);
    EXPECT_EQ(settings.Timer1, 3);
    EXPECT_EQ(settings.Timer2, 1);
    EXPECT_TRUE(settings.Jauge);
    EXPECT_EQ(settings.CalcColor, 32647);
    EXPECT_EQ(settings.Couleur, 32647);
    EXPECT_EQ(settings.Bouton, 1);
    EXPECT_FALSE(settings.Inversion);
    EXPECT_FALSE(settings.HideTextLeft);
    EXPECT_FALSE(settings.HideTextRight);
    EXPECT_EQ(background, (GradientProperties{0, 0, 0, GradientOrientation::Horizontal, false, false}));
    EXPECT_EQ(SettingsStore::readLanguage(ini), QString());
    EXPECT_EQ(SettingsStore::readOperation(ini), 0);
}

TEST_F(Store, ReadsValuesWithTheFileRules)
{
    // Section and key names match without regard to letter case. Numbers may be written in hex
    // with 0x or $, and the language is cut to 8 characters. Jauge=7 reads as true, a non-numeric
    // Bouton falls back to its default 1, and Orientation=1 means Vertical.
    load("[global]\r\nrange=0x0A\r\nLanguage=abcdefghij\r\nOperation=-1\r\n"
         "[CHRONO]\r\nTimer1=259\r\nTimer2=$2\r\nJauge=7\r\nCouleur=-16777216\r\n"
         "[SON]\r\nBouton=ten\r\n[BACKGRD]\r\nOrientation=1\r\nStart=255\r\nFlipped=1\r\n");
    EXPECT_EQ(settings.Range, 10);
    EXPECT_EQ(SettingsStore::readLanguage(ini), "abcdefgh");
    EXPECT_EQ(SettingsStore::readOperation(ini), -1);
    EXPECT_EQ(settings.Timer1, 3); // low 8 bits of 259
    EXPECT_EQ(settings.Timer2, 2);
    EXPECT_TRUE(settings.Jauge);
    EXPECT_EQ(settings.Couleur, -16777216);
    EXPECT_EQ(settings.Bouton, 1);
    EXPECT_EQ(background.orientation, GradientOrientation::Vertical);
    EXPECT_EQ(background.startColor, 255);
    EXPECT_TRUE(background.flipped);
}

TEST_F(Store, SavesEveryKeyInItsOrderAndKeepsUnknownEntries)
{
    // The unknown Mine line and this [GLOBAL] Jauge stay as they were. The store's own Jauge is
    // written under [CHRONO], and its keys are appended after the existing lines.
    writeBytes(path, "[GLOBAL]\r\nMine=1\r\nJauge=7\r\n");
    settings.Language = "fr";
    settings.HideTextRight = true;
    settings.CalcColor = 32647;
    settings.Timer1 = 15;
    settings.Timer2 = 4;
    settings.Jauge = true;
    // 0x80FF0000 is 2164195328; minus 2^32 this gives -2130771968, the value expected in the file.
    settings.Couleur = int(0x80FF0000u); // top bit set: written as a negative number
    settings.Bouton = 3;
    settings.Inversion = true;
    settings.Adaptive = true;
    // Start 0xFFFF80 is written as 16777088, Middle 0xFF0000 as 16711680 and End 0x800000 as
    // 8388608. The first flag is written as DblGr and the second as Flipped.
    const GradientProperties bg{0xFFFF80, 0xFF0000, 0x800000, GradientOrientation::Vertical, true, false};
    // Range and operation come from these arguments, 5 and -1, not from the Settings object.
    SettingsStore::save(ini, settings, 5, -1, bg);
    EXPECT_EQ(fileBytes(path), QByteArray("[GLOBAL]\r\nMine=1\r\nJauge=7\r\nLanguage=fr\r\nRange=5\r\n"
                                          "HideTextLeft=0\r\nHideTextRight=1\r\nCalcColor=32647\r\nOperation=-1\r\n"
                                          "[CHRONO]\r\nTimer1=15\r\nTimer2=4\r\nJauge=1\r\nCouleur=-2130771968\r\n"
                                          "[SON]\r\nBouton=3\r\n"
                                          "[BACKGRD]\r\nStart=16777088\r\nMiddle=16711680\r\nEnd=8388608\r\n"
                                          "DblGr=1\r\nFlipped=0\r\nOrientation=1\r\n"
                                          "[CALCULS]\r\nInversion=1\r\n"
                                          "[PRACTICE]\r\nAdaptive=1\r\n"));

    // What was saved loads back to the same values.
    Settings again;
    GradientProperties bgAgain;
    // The round trip must give back the whole gradient, including the negative colour and both
    // flags.
    SettingsStore::load(ini, again, bgAgain);
    EXPECT_EQ(bgAgain, bg);
    EXPECT_EQ(again.Range, 5);
    EXPECT_EQ(again.Couleur, settings.Couleur);
    EXPECT_TRUE(again.Inversion);
    EXPECT_TRUE(again.Adaptive);
}

TEST_F(Store, AdaptivePracticeIsOnOnlyForOne)
{
    // Only a value that reads as 1 turns Adaptive on; the hex form 0x1 counts, and section and key
    // names may be lower case. The values 0, 2, -1, text and an empty value all give off, as does
    // a missing key.
    const std::pair<const char *, bool> cases[] = {
        {"[GLOBAL]\r\n", false},
        {"[PRACTICE]\r\nAdaptive=1\r\n", true},
        {"[practice]\r\nadaptive=0x1\r\n", true},
        {"[PRACTICE]\r\nAdaptive=0\r\n", false},
        {"[PRACTICE]\r\nAdaptive=2\r\n", false},
        {"[PRACTICE]\r\nAdaptive=-1\r\n", false},
        {"[PRACTICE]\r\nAdaptive=yes\r\n", false},
        {"[PRACTICE]\r\nAdaptive=\r\n", false},
    };
    for (const auto &[bytes, on] : cases) {
        SCOPED_TRACE(bytes);
        // Starting from the opposite value proves that load sets the field in every case rather
        // than leaving it alone.
        settings.Adaptive = !on;
        load(bytes);
        EXPECT_EQ(settings.Adaptive, on);
    }
}

TEST_F(Store, TheLearnersNameIsWindows1252WhenItCanBeAndUtf8OtherwiseAndReadsBack)
{
    // Each name is saved, then read back into a cleared field. The stored bytes must match the
    // expected encoding exactly. With no class server set, [PRACTICE] ends the file, with Adaptive
    // written before Learner.
    const struct
    {
        QString name;
        QByteArray stored;
    } cases[] = {
        {"Zoë", "Zo\xEB"},
        {"Дима", "\xD0\x94\xD0\xB8\xD0\xBC\xD0\xB0"},
        {"Ёлка", "\xD0\x81\xD0\xBB\xD0\xBA\xD0\xB0"}, // 0x81: no character in Windows-1252
        {"Łukasz", "\xC5\x81ukasz"},
        {"张伟 😀", "\xE5\xBC\xA0\xE4\xBC\x9F \xF0\x9F\x98\x80"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        settings.Learner = c.name;
        SettingsStore::save(ini, settings, 1, 0, background);
        EXPECT_TRUE(fileBytes(path).endsWith("[PRACTICE]\r\nAdaptive=0\r\nLearner=" + c.stored + "\r\n"));
        settings.Learner.clear();
        SettingsStore::load(ini, settings, background);
        EXPECT_EQ(settings.Learner, c.name);
    }
    // As a text editor writes it, in UTF-8, and as one writes it in Windows-1252.
    load("[PRACTICE]\r\nLearner=Zo\xC3\xAB\r\n");
    EXPECT_EQ(settings.Learner, "Zoë");
    load("[PRACTICE]\r\nLearner=Ren\xE9" "e\r\n");
    EXPECT_EQ(settings.Learner, "Renée");
}

TEST_F(Store, ChoiceFileHoldsOneTablePerLine)
{
    const QString choices = dir.filePath("choices.txt");
    // One table per CRLF line. An empty list leaves an empty file, and reading back through
    // TableChoice gives the names in the same order.
    SettingsStore::writeChoiceFile(choices, {"2", "7"});
    EXPECT_EQ(fileBytes(choices), QByteArray("2\r\n7\r\n"));
    EXPECT_EQ(TableChoice::fromTicks(TableChoice::readChoiceFile(choices).ticked), QStringList({"2", "7"}));
    SettingsStore::writeChoiceFile(choices, {});
    EXPECT_EQ(fileBytes(choices).size(), 0);

    const QString missing = dir.filePath("none.txt");
    // A missing choice file throws AppError with "Cannot open file " followed by the path;
    // reaching FAIL means nothing was thrown.
    try {
        TableChoice::readChoiceFile(missing);
        FAIL() << "no error";
    } catch (const AppError &e) {
        EXPECT_EQ(e.text(), "Cannot open file " + missing);
    }
}

// A class server is kept as read; without one no [CLASS] section is written (see above).
TEST_F(Store, ClassServerIsReadAndWrittenBack)
{
    // The spaces around the value are trimmed on load.
    load("[CLASS]\r\nServer= postgresql://anna@school.example/class4b?sslmode=require \r\n");
    EXPECT_EQ(settings.ClassServer, "postgresql://anna@school.example/class4b?sslmode=require");
    // Emptying the file first means the saved output holds only the store's own keys, with [CLASS]
    // last.
    writeBytes(path, "");
    SettingsStore::save(ini, settings, 1, 0, background);
    EXPECT_TRUE(fileBytes(path).endsWith("[CLASS]\r\nServer=postgresql://anna@school.example/class4b?sslmode=require\r\n"))
        << fileBytes(path).toStdString();
}
