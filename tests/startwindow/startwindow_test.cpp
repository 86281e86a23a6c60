/*
 * Drives the start window through the StartProgram fixture. Each test calls install(), may place
 * user files with putUser(), then calls start(), because start reads those files. It then acts
 * with clicks, keys and menu items. Results are checked in four places: the widgets, the state()
 * record, the collected messages, and the files written to the user folder. Tests that loop over
 * cases reset program and clear messages or programEnds at the top of each pass, so that one
 * case's window and record do not leak into the next.
 */
#include "startfixture.h"

#include "gradient.h"
#include "helpviewer.h"
#include "inifile.h"
#include "settingsstore.h"
#include "weblinks.h"

#include <QFrame>
#include <QLabel>
#include <QMenu>

using Tables = QList<int>;

TEST_F(StartProgram, TickingATableEnablesStartAndPrint)
{
    install();
    start();
    // Before any click BitBtn2 is disabled. Ticking and unticking table 7 then shows BitBtn2 and
    // BitBtn5 following LBChoice.
    EXPECT_FALSE(button("BitBtn2")->isEnabled());

    QTest::mouseClick(table(7), Qt::LeftButton);
    EXPECT_EQ(state().LBChoice, QStringList({"7"}));
    EXPECT_TRUE(button("BitBtn2")->isEnabled());
    EXPECT_TRUE(button("BitBtn5")->isEnabled());

    // A second click on the same box unticks it. The buttons follow whether any table is ticked,
    // not the number of clicks.
    QTest::mouseClick(table(7), Qt::LeftButton);
    EXPECT_TRUE(state().LBChoice.isEmpty());
    EXPECT_FALSE(button("BitBtn2")->isEnabled());
    EXPECT_FALSE(button("BitBtn5")->isEnabled());

    // Table 2 is ticked first to show that BitBtn3 ticks all twelve whatever was ticked before.
    // LBChoice then runs from "1" to "12".
    QTest::mouseClick(table(2), Qt::LeftButton);
    click("BitBtn3"); // Select all
    EXPECT_EQ(state().LBChoice.size(), 12);
    EXPECT_EQ(state().LBChoice.first(), "1");
    EXPECT_EQ(state().LBChoice.last(), "12");
    // With all twelve ticked, inverting leaves none. A second inversion brings all twelve back.
    click("BitBtn4"); // Inverse selection
    EXPECT_EQ(tickedTables(), Tables());
    EXPECT_TRUE(state().LBChoice.isEmpty());
    EXPECT_FALSE(button("BitBtn2")->isEnabled());
    click("BitBtn4");
    EXPECT_EQ(state().LBChoice.size(), 12);
}

// One run of the choice-file test: a label for SCOPED_TRACE, the file's bytes, the tables expected
// ticked and the messages expected.
struct ChoiceFileCase
{
    const char *name;
    QByteArray choices;
    Tables ticked;
    QStringList messages;
};

TEST_F(StartProgram, RestoresTheTablesOfTheChoiceFile)
{
    // "15" is dropped because it is beyond 12. "10\r\n3" still ticks 3 then 10 in box order. After
    // "abc" reading stops, so 6 is never ticked.
    const ChoiceFileCase cases[] = {
        {"numbers beyond 12 are ignored", "3\r\n10\r\n15\r\n", {3, 10}, {}},
        {"the list is in increasing order", "10\r\n3\r\n", {3, 10}, {}},
        {"a line that is no number stops the ticking", "4\r\nabc\r\n6\r\n", {4},
         {"'abc' is not a valid integer value"}},
    };
    for (const ChoiceFileCase &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh program and an empty message list for each case, so the earlier case's ticks and
        // errors are not counted.
        program.reset();
        messages.clear();
        install();
        putUser("sys/choices.txt", c.choices);
        start();
        EXPECT_EQ(messages, c.messages);
        EXPECT_EQ(tickedTables(), c.ticked);
        // LBChoice must be the ticked numbers as strings in the same order, e.g. {3, 10} gives
        // {"3", "10"}.
        QStringList expected;
        for (int n : c.ticked)
            expected.append(QString::number(n));
        EXPECT_EQ(state().LBChoice, expected);
        // Even the third case, with only table 4 ticked, enables BitBtn2.
        EXPECT_TRUE(button("BitBtn2")->isEnabled());
    }
}

TEST_F(StartProgram, WithoutAChoiceFileTheWindowOpensWithNothingReadAndKeepsTheSettingsFile)
{
    // No choice template is installed, so start() finds no choices.txt in the shared folder and
    // reports it.
    install({"en", "fr"}, /*withChoiceTemplate=*/false);
    const QByteArray settings = "[GLOBAL]\r\nLanguage=en\r\nRange=5\r\n[CHRONO]\r\nTimer1=9\r\n";
    putUser("sys/multable.ini", settings);
    start();

    // Without a language, the sound editor's creation finds no event names either.
    EXPECT_EQ(messages, QStringList({"Cannot open file " + temp.folders().shared + "sys/choices.txt",
                                     "Cannot open file " + temp.folders().shared + "sys/-soundevents.txt"}));
    // The window still shows, but Timer1 is 0 although the file says 9, so the settings were never
    // read into the record.
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(state().settings.Timer1, 0);
    EXPECT_EQ(state().settings.Bouton, 0);
    EXPECT_FALSE(button("BitBtn2")->isEnabled());
    EXPECT_EQ(button("BitBtn1")->text(), "Quitter Quorvel"); // texts were not loaded yet
    EXPECT_FALSE(state().LBRange.isEmpty());

    // Quitting writes the ticked tables but does not put this run's zeros over the user's settings.
    QTest::mouseClick(table(2), Qt::LeftButton);
    click("BitBtn1");
    // programEnds counts the program's requests to end; 1 means this quit went through once.
    EXPECT_EQ(programEnds, 1);
    // One line per ticked table, each ended by CRLF.
    EXPECT_EQ(userFile("sys/choices.txt"), "2\r\n");
    EXPECT_EQ(userFile("sys/multable.ini"), settings);
}

TEST_F(StartProgram, AStartThatStoppedBeforeTheChoiceFileKeepsItAtQuit)
{
    install();
    QFile::remove(temp.folders().shared + "sys/Sound1.txt"); // copying the user files stops there
    putUser("sys/choices.txt", "3\r\n5\r\n");
    start();
    ASSERT_TRUE(messages.contains("Cannot open file " + temp.folders().shared + "sys/Sound1.txt"));
    EXPECT_FALSE(button("BitBtn2")->isEnabled()); // the tables were never read
    click("BitBtn1");
    EXPECT_EQ(programEnds, 1);
    // The file comes back byte for byte, not replaced by the window's empty choice.
    EXPECT_EQ(userFile("sys/choices.txt"), "3\r\n5\r\n");
}

TEST_F(StartProgram, QuitWritesTheChoiceFileAndEveryKeyInTheSavingOrder)
{
    // In the expected "after" text, keys already present keep their places and values, and the
    // unknown key Mine stays. The one exception is Jauge, which is rewritten as 1. Missing keys
    // follow at the end of their section, and missing sections come last in saving order.
    const QByteArray before = "[GLOBAL]\r\nLanguage=en\r\nRange=3\r\nHideTextLeft=1\r\nCalcColor=255\r\nMine=kept\r\n"
                              "[CHRONO]\r\nTimer1=7\r\nJauge=7\r\n"
                              "[BACKGRD]\r\nStart=-1\r\nOrientation=1\r\n";
    const QByteArray after = "[GLOBAL]\r\nLanguage=en\r\nRange=3\r\nHideTextLeft=1\r\nCalcColor=255\r\nMine=kept\r\n"
                             "HideTextRight=0\r\nOperation=-1\r\n"
                             "[CHRONO]\r\nTimer1=7\r\nJauge=1\r\nTimer2=1\r\nCouleur=32647\r\n"
                             "[BACKGRD]\r\nStart=-1\r\nOrientation=1\r\nMiddle=0\r\nEnd=0\r\nDblGr=0\r\nFlipped=0\r\n"
                             "[SON]\r\nBouton=1\r\n"
                             "[CALCULS]\r\nInversion=0\r\n"
                             "[PRACTICE]\r\nAdaptive=0\r\n";
    // Three ways of quitting, each run on a fresh program; all must give the same two files.
    const std::pair<const char *, std::function<void(StartProgram &)>> ways[] = {
        {"Quit button", [](StartProgram &t) { t.click("BitBtn1"); }},
        {"menu Files, Quit", [](StartProgram &t) { t.menuItem("Quit")->trigger(); }},
        {"close box", [](StartProgram &t) { EXPECT_TRUE(t.window().close()); }},
    };
    for (const auto &[name, quit] : ways) {
        SCOPED_TRACE(name);
        program.reset();
        programEnds = 0;
        install();
        putUser("sys/multable.ini", before);
        putUser("sys/choices.txt", "10\r\n3\r\n");
        start();
        // Ticks 12 on top of 3 and 10 from the choice file, so the file is written as
        // "3\r\n10\r\n12\r\n" in increasing order.
        QTest::mouseClick(table(12), Qt::LeftButton);

        quit(*this);
        EXPECT_EQ(programEnds, 1);
        EXPECT_TRUE(messages.isEmpty()) << qPrintable(messages.join('\n'));
        EXPECT_EQ(userFile("sys/choices.txt"), "3\r\n10\r\n12\r\n");
        EXPECT_EQ(userFile("sys/multable.ini"), after);
        EXPECT_FALSE(find<QLabel>("Image1")->isHidden()); // sound on: the loudspeaker shows
    }
}

TEST_F(StartProgram, AFailedSaveIsShownAndTheProgramStaysOpen)
{
    install();
    const QByteArray settings = "[SON]\r\nBouton=0\r\n";
    putUser("sys/multable.ini", settings);
    start();
    // A folder where the choice file should be cannot be replaced by a file.
    QFile::remove(userPath("sys/choices.txt"));
    QDir().mkpath(userPath("sys/choices.txt"));

    click("BitBtn1");
    EXPECT_EQ(messages, QStringList({"Cannot create file " + userPath("sys/choices.txt")}));
    // A failed save stops the quit: the program does not end and the window stays.
    EXPECT_EQ(programEnds, 0);
    EXPECT_TRUE(window().isVisible());
    EXPECT_TRUE(find<QLabel>("Image1")->isHidden()); // sound off: no loudspeaker
    EXPECT_EQ(userFile("sys/multable.ini"), settings); // the save stopped before the settings

    // A close while the save still fails is refused (close() returns false). Its retried save
    // reports the error again, making two messages.
    EXPECT_FALSE(window().close());
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(programEnds, 0);
    EXPECT_EQ(messages.size(), 2);

    // Once the cause is gone, quitting works.
    QDir().rmdir(userPath("sys/choices.txt"));
    EXPECT_TRUE(window().close());
    EXPECT_EQ(programEnds, 1);
    // No table was ticked in this run, so the choice file is written empty.
    EXPECT_EQ(userFile("sys/choices.txt"), "");
}

TEST_F(StartProgram, EnterActsOnTheFocusedButtonOrElseOnStart)
{
    install();
    putUser("sys/choices.txt", "3\r\n");
    start();
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    // On first activation the focus is on BitBtn1, which the last part of the test relies on.
    ASSERT_EQ(QApplication::focusWidget(), button("BitBtn1"));
    ASSERT_TRUE(button("BitBtn2")->isEnabled());

    // On a table box Enter goes to the default button, Start.
    table(3)->setFocus();
    bool drillOpened = false;
    // The callback runs while the modal window is open. It records whether that window is the
    // drill window and checks that the start window is hidden meanwhile.
    whenModal([&](QWidget *modal) {
        drillOpened = modal == &program->drillWindow();
        EXPECT_FALSE(window().isVisible());
    });
    // Sent to the window handle so the key goes to the focused widget, here a table box.
    QTest::keyClick(window().windowHandle(), Qt::Key_Return);
    EXPECT_TRUE(drillOpened);
    // Once the drill window is closed, the start window shows again and the program has not ended.
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(programEnds, 0);

    // Shown again, the window has its focus on Quit, and Enter quits.
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    EXPECT_EQ(QApplication::focusWidget(), button("BitBtn1"));
    QTest::keyClick(window().windowHandle(), Qt::Key_Return);
    EXPECT_EQ(programEnds, 1);
}

TEST_F(StartProgram, StartOpensTheDrillWindowInTheStartWindowsStateAndCopiesTheBackground)
{
    install();
    putUser("sys/multable.ini", "[BACKGRD]\r\nStart=255\r\nMiddle=65280\r\nEnd=16711680\r\nFlipped=1\r\n");
    putUser("sys/choices.txt", "3\r\n");
    start();
    // Right after start the drill window's gradient already matches the start window's, built from
    // the BACKGRD keys.
    EXPECT_EQ(program->drillWindow().gradient()->properties(), window().gradient()->properties());

    // The start window is maximised before BitBtn2 is clicked. The callback reads the drill
    // window's state while it is open.
    window().setWindowState(Qt::WindowMaximized);
    Qt::WindowStates drillState;
    whenModal([&](QWidget *) { drillState = program->drillWindow().windowState(); });
    click("BitBtn2");
    EXPECT_TRUE(drillState & Qt::WindowMaximized);
    EXPECT_TRUE(window().isVisible());
    EXPECT_TRUE(window().windowState() & Qt::WindowMaximized);
}

TEST_F(StartProgram, HelpPanelCoversTheClientAreaLessTwentyPixels)
{
    install();
    start();
    menuItem("Help1")->trigger();
    auto *panel = find<QFrame>("Panel4");
    ASSERT_TRUE(panel);
    QWidget *client = window().centralWidget();
    EXPECT_TRUE(panel->isVisible());
    // The panel is 20 pixels shorter than the client area, e.g. 380 for a client 400 high.
    EXPECT_EQ(panel->height(), client->height() - 20);
    EXPECT_EQ(find<QLabel>("Label5")->text(), program->drillWindow().helpTitleText());
    EXPECT_EQ(button("BitBtn6")->text(), program->drillWindow().helpCloseText());
    EXPECT_EQ(QApplication::focusWidget(), find<HelpViewer>("htmlLite1"));
    EXPECT_FALSE(find<HelpViewer>("htmlLite1")->toPlainText().isEmpty());

    // processEvents lets the resize reach the window. The panel must keep the 20-pixel rule, and
    // Panel3 must stay centred in the client area.
    window().resize(window().width() + 100, window().height() + 150);
    QApplication::processEvents();
    EXPECT_EQ(panel->height(), client->height() - 20);
    const QWidget *framedPanel = find("Panel3");
    EXPECT_EQ(framedPanel->geometry().center(), client->rect().center());

    click("BitBtn6");
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(StartProgram, WebLinkOpensTheHomePageAndReportsAFailure)
{
    install();
    start();
    auto *link = find<QLabel>("Label3");
    EXPECT_EQ(link->toolTip(), "Click!");
    // With desktopOpens at its default the link opens with no message.
    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_TRUE(messages.isEmpty());

    // desktopOpens false makes the open fail. Both attempts still reach opened, and only the
    // failed one adds a message.
    desktopOpens = false;
    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_EQ(opened, QStringList({WebLinks::kHomePage, WebLinks::kHomePage}));
    EXPECT_EQ(messages, QStringList({"Web Browser Error!"}));
}

// The logo is drawn from its file at the first paint, and looks as the label with its pixmap did.
TEST_F(StartProgram, TheLogoLooksAsALabelShowingItsPixmap)
{
    install();
    start();
    QWidget *logo = find("Image4");
    // A label at the logo's geometry under the same parent, showing the SVG rendered at the logo's
    // size. The two grabs must match pixel for pixel.
    QLabel label(logo->parentWidget());
    label.setGeometry(logo->geometry());
    label.setPixmap(QIcon(dataPath("pictures/logo.svg")).pixmap(logo->size()));
    label.show();
    const QImage drawn = logo->grab().toImage();
    EXPECT_EQ(drawn, label.grab().toImage());
    // An empty label of the same size is the blank picture, so a logo that draws nothing cannot
    // pass.
    EXPECT_NE(drawn, QLabel(logo->parentWidget()).grab(QRect(QPoint(), logo->size())).toImage()); // not blank
}
