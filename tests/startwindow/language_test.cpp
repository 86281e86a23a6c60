/*
 * Tests the program's language handling end to end through the StartProgram fixture. They cover
 * which catalog languages can be picked, how the start-up language comes from the settings file
 * and the system, and how a menu switch retranslates open windows, dialogs opened later, Qt's own
 * button texts and the saved settings. They also check that language file text is shown literally.
 * Each test installs language files and user files, starts the program, then compares widget texts
 * with installedText for the expected language.
 */
#include "startfixture.h"

#include "learners.h"
#include "progresstexts.h"
#include "tfaudio.h"
#include "tfprogress.h"
#include "tfsound.h"
#include "tprintdlg.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>

namespace {

// Gathers the menu item names of the checked language actions, in catalog order, so a test can see
// whether exactly one language is ticked or none is.
QStringList tickedItems(StartProgram &t)
{
    QStringList ticked;
    for (const LanguageEntry &language : LanguageCatalog::languages()) {
        if (t.menuItem(language.menuItem)->isChecked())
            ticked.append(language.menuItem);
    }
    return ticked;
}

} // namespace

TEST_F(StartProgram, OnlyLanguagesWithAFileCanBeChosen)
{
    install({"en", "fr"});
    start();
    for (const LanguageEntry &language : LanguageCatalog::languages()) {
        SCOPED_TRACE(language.menuItem);
        QAction *item = menuItem(language.menuItem);
        EXPECT_EQ(item->text(), QString::fromUtf8(language.caption));
        // Only en and fr are installed here, so every other catalog entry must come out disabled.
        const bool hasFile = QByteArray(language.code) == "en" || QByteArray(language.code) == "fr";
        EXPECT_EQ(item->isEnabled(), hasFile);
    }
}

// One start-up scenario: the settings file contents, whether the fixture reports a French system,
// the menu items expected ticked, and the language whose texts the start button shows.
struct StartupLanguageCase
{
    const char *name;
    QByteArray settings;
    bool frenchSystem;
    QStringList ticked;
    QString textsOf; // the language whose texts the window shows
};

TEST_F(StartProgram, ChoosesTheLanguageAtStartUp)
{
    const StartupLanguageCase cases[] = {
        {"no language, French system", "", true, {"Fr"}, "fr"},
        {"no language, other system", "", false, {"En"}, "en"},
        {"a stored language", "[GLOBAL]\r\nLanguage=fr\r\n", false, {"Fr"}, "fr"},
        // Codes compare with letter case, file names do not.
        {"a code in capitals", "[GLOBAL]\r\nLanguage=EN\r\n", true, {}, "en"},
    };
    for (const StartupLanguageCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Destroys the previous case's program before its files are rewritten and a new program is
        // started.
        program.reset();
        install();
        putUser("sys/multable.ini", c.settings);
        systemIsFrench = c.frenchSystem;
        start();
        EXPECT_EQ(tickedItems(*this), c.ticked);
        EXPECT_EQ(button("BitBtn2")->text(), installedText(c.textsOf, CaptionSections::FStart, u"vStartWorkBtn"));
        // A start-up that falls back to a language, or matches a code by file name only, must
        // raise no message.
        EXPECT_TRUE(messages.isEmpty()) << qPrintable(messages.join('\n'));
    }
}

TEST_F(StartProgram, ALanguageSwitchUpdatesTheWindowsAtOnceAndTheDialogsWhenShown)
{
    install({"en", "fr"});
    putUser("sys/multable.ini", "[GLOBAL]\r\nLanguage=en\r\n");
    putUser("sys/choices.txt", "7\r\n"); // a table chosen, so Start opens the drill window
    start();
    // The drill window makes its controls at its first showing.
    QPushButton *drillBack = nullptr;
    // Opening the drill once creates its controls; the button pointer is kept after closing so the
    // check after the switch can show that a window not on screen is retranslated too.
    whenModal([&](QWidget *drill) {
        drillBack = drill->findChild<QPushButton *>("BitBtn1");
        QTest::mouseClick(drillBack, Qt::LeftButton);
    });
    click("BitBtn2");
    ASSERT_TRUE(drillBack);
    EXPECT_EQ(drillBack->text(), installedText("en", CaptionSections::FCalculator, u"vCaptionBtn1"));

    menuItem("Fr")->trigger();
    EXPECT_EQ(state().settings.Language, "fr");
    EXPECT_EQ(tickedItems(*this), QStringList({"Fr"}));
    EXPECT_EQ(button("BitBtn2")->text(), installedText("fr", CaptionSections::FStart, u"vStartWorkBtn"));
    // The group box title is expected with one space padded on each side of the translated text.
    EXPECT_EQ(find<QGroupBox>("GroupBox1")->title(),
              ' ' + installedText("fr", CaptionSections::FStart, u"vCaptionGroupBox") + ' ');
    EXPECT_EQ(find<QMenu>("Files")->title(), installedText("fr", CaptionSections::FStart, u"vMenuFilesCaption"));
    EXPECT_EQ(drillBack->text(), installedText("fr", CaptionSections::FCalculator, u"vCaptionBtn1"));

    QString expertTitle;
    whenModal([&](QWidget *modal) { expertTitle = modal->windowTitle(); });
    click("BitBtn9");
    EXPECT_EQ(expertTitle, installedText("fr", CaptionSections::FSwap, u"vFSWapCaption"));

    click("BitBtn1");
    // Quitting with BitBtn1 writes the settings file, and the GLOBAL section with the new code
    // comes first.
    EXPECT_TRUE(userFile("sys/multable.ini").startsWith("[GLOBAL]\r\nLanguage=fr\r\n"));
}

// Qt's own dialog texts, such as the Yes and No of the sequence editor's question, speak the
// program's language and follow its switch.
TEST_F(StartProgram, QtsOwnButtonsSpeakTheCurrentLanguage)
{
    install({"en", "fr", "de"});
    putUser("sys/multable.ini", "[GLOBAL]\r\nLanguage=de\r\n");
    start();
    // Builds a new message box on each call, so its Yes and No texts come from the translations
    // installed at that moment.
    const auto yesAndNo = [] {
        QMessageBox question(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
        return question.button(QMessageBox::Yes)->text() + '/' + question.button(QMessageBox::No)->text();
    };
    EXPECT_EQ(yesAndNo(), "&Ja/&Nein");
    menuItem("En")->trigger();
    EXPECT_EQ(yesAndNo(), "&Yes/&No");
    menuItem("Fr")->trigger();
    EXPECT_EQ(yesAndNo(), "&Oui/&Non");
    program.reset();
    EXPECT_EQ(yesAndNo(), "&Yes/&No"); // nothing is left installed
}

// A language file is input: markup in it is shown as it stands, in every label of the window.
TEST_F(StartProgram, ShowsMarkupInALanguageFileLiterally)
{
    install({"en"});
    QByteArray language = fileBytes(dataPath("sys/en.lng"));
    // Puts markup at the start of one key's text before the program starts; TempFolders::put
    // overwrites the installed shared copy.
    language.replace("vComment=Click with your mouse", "vComment=<b>x</b>Click with your mouse");
    TempFolders::put(temp.folders().shared, "sys/en.lng", language);
    putUser("sys/multable.ini", "[GLOBAL]\r\nLanguage=en\r\n");
    start();
    QLabel *comment = find<QLabel>("Label1");
    ASSERT_TRUE(comment);
    EXPECT_TRUE(comment->text().startsWith("<b>x</b>Click"));
    for (QLabel *label : window().findChildren<QLabel *>()) {
        SCOPED_TRACE(label->objectName().toStdString());
        // Every label must use plain text format, so markup from any key is shown as typed rather
        // than rendered.
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
    }
}

// The dialogs make their controls at their first opening: one first opened after a language
// switch shows the new language, and the state that steps set while it had no controls.
TEST_F(StartProgram, DialogsFirstOpenedAfterASwitchShowTheNewLanguageAndTheStateSetBefore)
{
    install({"en", "de"});
    putUser("sys/multable.ini", "[GLOBAL]\r\nLanguage=en\r\n[SON]\r\nBouton=3\r\n");
    start(); // the welcome sound selects sequence 3 in the sound options
    // The switch comes before any of the dialogs below has been opened.
    menuItem("De")->trigger();

    struct Case
    {
        const char *name;
        std::function<void()> open;
        QString title;
        const char *checked; // a choice the dialog shows as made
    };
    // The progress map names no radio button, so its checked flag must stay false; its title is a
    // template filled with the account name.
    const Case cases[] = {
        {"sound options", [this] { program->soundOptions().exec(); },
         installedText("de", CaptionSections::FSound, u"vFSoundCaption"), "RadioGroup1Item3"},
        {"sound editor", [this] { program->soundEditor().exec(); },
         installedText("de", CaptionSections::FAudio, u"vFAudioCaption"), "RadioGroup1Item0"},
        {"print dialog", [this] { program->printDialog().showModal(); },
         installedText("de", CaptionSections::PrintDlg, u"vPrintDlgCaption"), "RadioButton3"},
        {"progress map", [this] { program->progressWindow().showModal(); },
         installedText("de", ProgressTexts::section, u"vProgressCaptionOf").arg(Learners::accountName()), nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QString title;
        bool checked = false;
        whenModal([&](QWidget *dialog) {
            title = dialog->windowTitle();
            if (c.checked) {
                auto *choice = dialog->findChild<QRadioButton *>(QString::fromLatin1(c.checked));
                checked = choice && choice->isChecked();
            }
        });
        c.open();
        EXPECT_FALSE(title.isEmpty());
        EXPECT_EQ(title, c.title);
        // checked becomes true only when a name is given, that radio button exists and it is
        // ticked.
        EXPECT_EQ(checked, c.checked != nullptr);
    }
    // The start window's progress menu item follows the switch as well.
    EXPECT_EQ(menuItem("Progress1")->text(), installedText("de", ProgressTexts::section, u"vProgressMenuItem"));
}
