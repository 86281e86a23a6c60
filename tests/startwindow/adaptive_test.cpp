#include "startfixture.h"

#include "tfcalculator.h"

#include <QLineEdit>
#include <QRadioButton>

// Adaptive practice in the whole program: the switch in the expert options, the setting kept in
// the settings file, and a drill that brings a missed fact back.

TEST_F(StartProgram, QuestionsByNeedAreSwitchedAtOnceAndSavedAtQuit)
{
    install();
    start();
    EXPECT_FALSE(state().settings.Adaptive);
    whenModal([this](QWidget *dialog) {
        auto *byNeed = dialog->findChild<QRadioButton *>("PracticeNeed");
        ASSERT_TRUE(byNeed);
        EXPECT_TRUE(dialog->findChild<QRadioButton *>("PracticeRandom")->isChecked());
        EXPECT_EQ(byNeed->text(), "What I need to practise");
        QTest::mouseClick(byNeed, Qt::LeftButton);
        EXPECT_TRUE(state().settings.Adaptive);
        QTest::keyClick(dialog, Qt::Key_Escape); // no OK needed
    });
    click("BitBtn9");
    EXPECT_TRUE(state().settings.Adaptive);
    click("BitBtn1");
    EXPECT_TRUE(userFile("sys/multable.ini").endsWith("[PRACTICE]\r\nAdaptive=1\r\n"));

    // The next run starts with the switch where it was left.
    program.reset();
    start();
    bool byNeedTicked = false;
    whenModal([&](QWidget *dialog) { byNeedTicked = dialog->findChild<QRadioButton *>("PracticeNeed")->isChecked(); });
    click("BitBtn9");
    EXPECT_TRUE(byNeedTicked);
}

TEST_F(StartProgram, AChildWhoKeepsMissing7x8MeetsItAgainEveryThirdOperation)
{
    install();
    putUser("sys/choices.txt", "7\r\n");
    putUser("sys/multable.ini", "[PRACTICE]\r\nAdaptive=1\r\n");
    start();
    QStringList shown;
    whenModal([&](QWidget *drill) {
        const DrillState &s = program->drillWindow().session().state();
        auto *answer = drill->findChild<QLineEdit *>("Ans");
        for (int i = 0; i < 30; ++i) {
            shown << s.FirstText + s.Operator + s.SecondText;
            // Every fact right at once, but 7 × 8 always wrong.
            QTest::keyClicks(answer, s.Multiplier == 8 ? QStringLiteral("1") : QString::number(s.Expected));
            QTest::keyClick(answer, Qt::Key_Return);
        }
        QTest::mouseClick(drill->findChild<QPushButton *>("BitBtn1"), Qt::LeftButton);
    });
    click("BitBtn2");
    // All twelve new facts come within the first twelve operations, then 7 × 8 takes every third.
    const qsizetype first = shown.indexOf("8x7");
    ASSERT_GE(first, 0);
    EXPECT_LT(first, 12);
    for (qsizetype i = first; i < shown.size(); ++i)
        EXPECT_EQ(shown.at(i) == "8x7", (i - first) % 3 == 0) << i << ": " << qPrintable(shown.at(i));
}
