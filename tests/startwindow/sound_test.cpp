#include "soundservice.h"
#include "startfixture.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QWindow>

namespace {

QString installedSound(const StartProgram &test, const char *name)
{
    return test.temp.folders().shared + "sound/" + name;
}

} // namespace

TEST_F(StartProgram, SoundOnTheWelcomeStartAnswerAndQuitSoundsPlay)
{
    install();
    putUser("sys/choices.txt", "7\r\n");
    start();
    EXPECT_EQ(sound.played, QStringList({installedSound(*this, "chimes-welcome.wav")}));
    EXPECT_FALSE(program->sound().welcomeSoundPending());
    EXPECT_TRUE(messages.isEmpty()) << qPrintable(messages.join('\n'));

    whenModal([](QWidget *drill) {
        auto *answer = drill->findChild<QLineEdit *>("Ans");
        QTest::keyClicks(answer, "999");
        QTest::keyClick(answer, Qt::Key_Return);
        QTest::mouseClick(drill->findChild<QPushButton *>("BitBtn1"), Qt::LeftButton);
    });
    click("BitBtn2");
    EXPECT_EQ(sound.played.mid(1, 2), QStringList({installedSound(*this, "chimes-start.wav"), installedSound(*this, "chimes-wrong.wav")}));
    click("BitBtn1");
    EXPECT_EQ(sound.played.last(), installedSound(*this, "chimes-quit.wav"));
    EXPECT_TRUE(sound.MP2->waited);
}

// The start window is on screen before the welcome sound holds the program, and a start-up
// message opens over it; both at the first show and when the drill window closes.
TEST_F(StartProgram, TheWelcomeSoundAndStartUpMessagesComeOverTheDrawnStartWindow)
{
    install();
    putUser("sys/choices.txt", "7\r\n");
    QList<bool> drawnAtPlay;
    QList<bool> drawnAtMessage;
    const auto drawn = [this] {
        const QWindow *handle = program ? window().windowHandle() : nullptr;
        return window().isVisible() && handle && handle->isExposed();
    };
    sound.whilePlaying = [&] { drawnAtPlay.append(drawn()); };
    start();
    ASSERT_EQ(drawnAtPlay, QList<bool>({true})) << "the welcome sound";

    // Sound off at the first show: the welcome sound plays when the drill window closes. A
    // sequence that cannot be read then gives a message over the start window.
    const QString sequence2 = userPath("sys/Sound2.txt");
    ASSERT_TRUE(QFile::remove(sequence2));
    ASSERT_TRUE(QDir().mkpath(sequence2));
    UserInterface::setOverrides({[&](const QString &text) {
                                     messages.append(text);
                                     drawnAtMessage.append(drawn());
                                 },
                                 {}});
    program->sound().setWelcomeSoundPending(true);
    state().settings.Bouton = 2;
    whenModal([](QWidget *drill) { QTest::mouseClick(drill->findChild<QPushButton *>("BitBtn1"), Qt::LeftButton); });
    click("BitBtn2");
    EXPECT_FALSE(drawnAtMessage.isEmpty()) << "no message about the unreadable sequence";
    EXPECT_FALSE(drawnAtMessage.contains(false)) << qPrintable(messages.join('\n'));
    EXPECT_FALSE(drawnAtPlay.contains(false));
}

TEST_F(StartProgram, SilenceChosenInTheSoundOptionsDialogDuringADrill)
{
    install();
    putUser("sys/choices.txt", "7\r\n");
    start();
    whenModal([](QWidget *drill) {
        whenModal([](QWidget *options) {
            options->findChild<QRadioButton *>("RadioGroup1Item0")->click();
            QTest::mouseClick(options->findChild<QPushButton *>("BitBtn1"), Qt::LeftButton);
        });
        QTest::mouseClick(drill->findChild<QPushButton *>("BitBtn8"), Qt::LeftButton);
        auto *answer = drill->findChild<QLineEdit *>("Ans");
        EXPECT_EQ(drill->focusWidget(), answer);
        QTest::keyClicks(answer, "999");
        QTest::keyClick(answer, Qt::Key_Return);
        QTest::mouseClick(drill->findChild<QPushButton *>("BitBtn1"), Qt::LeftButton);
    });
    click("BitBtn2");
    EXPECT_EQ(state().settings.Bouton, 0);
    EXPECT_EQ(sound.played.size(), 2); // the welcome and start sounds, then silence
}

// Silence, then a sequence, chosen during a drill: the loudspeaker shows it as the dialog closes.
TEST_F(StartProgram, TheSoundButtonsPictureFollowsTheSoundOptionsAtOnce)
{
    install();
    putUser("sys/choices.txt", "7\r\n");
    start();
    const auto picture = [this](const char *name) {
        return UserInterface::pictureIcon(state().folders, QLatin1String(name)).pixmap(16).toImage();
    };
    QList<QImage> shown;
    whenModal([&](QWidget *drill) {
        auto *soundButton = drill->findChild<QPushButton *>("BitBtn8");
        auto *answer = drill->findChild<QLineEdit *>("Ans");
        for (const char *item : {"RadioGroup1Item0", "RadioGroup1Item2"}) {
            whenModal([item](QWidget *options) {
                options->findChild<QRadioButton *>(item)->click();
                QTest::mouseClick(options->findChild<QPushButton *>("BitBtn1"), Qt::LeftButton);
            });
            QTest::mouseClick(soundButton, Qt::LeftButton);
            shown.append(soundButton->icon().pixmap(16).toImage());
            // An answer, and the next operation, in between.
            const int operations = program->drillWindow().session().state().OpCount;
            QTest::keyClicks(answer, "999");
            QTest::keyClick(answer, Qt::Key_Return);
            QTRY_VERIFY(program->drillWindow().session().state().OpCount > operations);
            shown.append(soundButton->icon().pixmap(16).toImage());
        }
        QTest::mouseClick(drill->findChild<QPushButton *>("BitBtn1"), Qt::LeftButton);
    });
    click("BitBtn2");
    ASSERT_EQ(shown.size(), 4);
    EXPECT_EQ(shown.at(0), picture("speaker-off"));
    EXPECT_EQ(shown.at(1), picture("speaker-off"));
    EXPECT_EQ(shown.at(2), picture("speaker-on"));
    EXPECT_EQ(shown.at(3), picture("speaker-on"));
    EXPECT_EQ(state().settings.Bouton, 2);
}

// The titles are read when the sound options dialog is created: a start-up message names the
// sequence as its list does, though the dialog was never opened.
TEST_F(StartProgram, StartUpMessagesNameTheSequenceByItsTitle)
{
    install();
    putUser("sys/SoundStr.txt", "Silence...\r\nBells\r\nB\r\nC\r\nD\r\nE\r\n");
    putUser("sys/Sound1.txt", ""); // no welcome sound: the sequence is reset, and the user told
    start();
    EXPECT_EQ(program->sound().context().title(1), "Bells");
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_TRUE(messages.first().contains("\"Bells\"")) << qPrintable(messages.first());
}

TEST_F(StartProgram, NoAudioDeviceSwitchesSoundOffAtStartUp)
{
    install();
    sound.audioDevices = 0;
    putUser("sys/choices.txt", "7\r\n"); // a table chosen, so Start opens the drill window
    start();
    EXPECT_EQ(messages, QStringList({"No audio device on this system !"}));
    EXPECT_EQ(state().settings.Bouton, 0);
    bool soundButtonEnabled = true;
    whenModal([&](QWidget *drill) {
        soundButtonEnabled = drill->findChild<QPushButton *>("BitBtn8")->isEnabled();
        QTest::mouseClick(drill->findChild<QPushButton *>("BitBtn1"), Qt::LeftButton);
    });
    click("BitBtn2");
    EXPECT_FALSE(soundButtonEnabled);
    EXPECT_TRUE(sound.played.isEmpty());
}

// The program's players come from the sound output module beside the executable, loaded at the
// first use; the test executable has none beside it: no audio output, and nothing breaks.
TEST(SoundModule, WithoutTheModuleThereIsNoAudioOutput)
{
    SoundDevices devices = SoundDevices::loadedAtFirstUse();
    EXPECT_EQ(devices.audio->outputDeviceCount(), 0);
    devices.MP2->setFileName(QStringLiteral(QUORVEL_SOURCE_DIR "/data/default.wav"));
    EXPECT_EQ(devices.MP2->fileName(), QStringLiteral(QUORVEL_SOURCE_DIR "/data/default.wav"));
    EXPECT_THROW(devices.MP2->open(), AppError);
    EXPECT_THROW(devices.MP3->play(), AppError);
    devices.audio->playInBackground(devices.MP2->fileName());
    devices.MP2->close();
}
