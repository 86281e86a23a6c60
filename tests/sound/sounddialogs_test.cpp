/*
 * Widget tests of the sound dialogs and of InputBlocker under Qt Test. The SoundDialogs fixture
 * builds temporary shared, program and user folders holding an English language file, sound files,
 * a titles file and five sequence files. It creates a SoundService on fake devices and collects
 * every message the interface would show. exec() blocks, so each test queues its steps with
 * whenModal first; they run inside the dialog's own event loop and find widgets by object name.
 * Checks after exec() look at the settings and files written when the dialog closed.
 */
#include "filebytes.h"
#include "inputblocker.h"
#include "languagecatalog.h"
#include "soundfakes.h"
#include "soundfiles.h"
#include "soundservice.h"
#include "tempfolders.h"
#include "tfaudio.h"
#include "tfsound.h"
#include "userinterface.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

// Readable QString values in failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// The path is the source tree's data folder, fixed at build time by the macro.
QString sourceData(const QString &relative)
{
    return QStringLiteral(QUORVEL_SOURCE_DIR "/data/") + relative;
}

// Runs 'step' on the modal window once it is on screen.
void whenModal(std::function<void(QWidget *)> step)
{
    // A zero-delay timer fires only once an event loop turns, here the one exec() starts, so the
    // modal window exists by then.
    QTimer::singleShot(0, [step] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal) {
            ADD_FAILURE() << "no modal window";
            return;
        }
        step(modal);
    });
}

template <typename T = QWidget>
T *child(QWidget *window, const char *name)
{
    // A missing child records a failure naming the object but still returns null.
    T *found = window->findChild<T *>(QString::fromLatin1(name));
    EXPECT_TRUE(found) << name;
    return found;
}

// The sound dialogs on temporary folders, in English, with fake players.
struct SoundDialogs : ::testing::Test
{
    TempFolders temp;
    ProgramState state;
    FakeDevices devices;
    std::unique_ptr<SoundService> sound;
    QStringList messages;

    SoundDialogs()
    {
        // Message boxes are routed into messages instead of being shown; the destructor clears the
        // overrides so that later tests are unaffected.
        UserInterface::setOverrides({[this](const QString &text) { messages.append(text); }, {}});
        const DataFolders &f = temp.folders();
        state.folders = f;
        state.settings.Language = "en";
        state.settings.Bouton = 2;
        for (const char *file : {"sys/en.lng", "sys/en-soundevents.txt"})
            TempFolders::put(f.shared, file, fileBytes(sourceData(file)));
        // There are two sound files whose extensions differ in letter case, one non-sound file for
        // the list to leave out, and an empty folder.
        TempFolders::put(f.shared, "sound/a.mp3", "x");
        TempFolders::put(f.shared, "sound/B.WAV", "x");
        TempFolders::put(f.shared, "sound/readme.txt", "x");
        QDir().mkpath(f.shared + "sound/empty");
        TempFolders::put(f.program, "default.wav", "x");
        TempFolders::put(f.user, "sys/SoundStr.txt", "Silence...\r\nChimes\r\nFanfare\r\nC\r\nD\r\nE\r\n");
        // Sequence files 1 to 5 each name default.wav eight times, once per event.
        for (int n = 1; n <= 5; ++n)
            TempFolders::put(f.user, QStringLiteral("sys/Sound%1.txt").arg(n), sequenceBytes());
        // The service is made only after all the files exist, since dialogs built on it read them.
        sound = std::make_unique<SoundService>(state, devices.make());
        SoundLinks links;
        links.message = [this](const QString &text) { messages.append(text); };
        sound->setLinks(links);
    }
    ~SoundDialogs() override { UserInterface::setOverrides({}); }

    QByteArray sequenceBytes() const { return (temp.folders().program + "default.wav\r\n").toLatin1().repeated(8); }
    QString userFile(const char *name) const { return temp.folders().user + "sys/" + name; }
    // Outside any ReadEachFileOnce guard, each call reads the language file again.
    QString text(const CaptionSection &section, const char16_t *key) const
    {
        return LanguageCatalog::LoadCaptions(state.languageFile(), section).text(key);
    }
};

} // namespace

TEST(InputBlocker, DropsInputThatArrivesDuringTheWait)
{
    QLineEdit field;
    field.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
    // Posting rather than sending leaves the key in the queue, so it meets whatever blocks input
    // when the loop next runs.
    const auto typeA = [&field] {
        QCoreApplication::postEvent(&field, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
    };
    typeA();
    QCoreApplication::processEvents();
    ASSERT_EQ(field.text(), "a"); // the key reaches the field when nothing blocks it

    bool timerRan = false;
    // run hands over a finished callback and waits, here for up to 5000 ms, until it is called.
    // The second key, posted during the wait, is dropped, while the timer still fires.
    InputBlocker::run(
        [&](std::function<void()> finished) {
            typeA();
            QTimer::singleShot(30, [&timerRan, finished] {
                timerRan = true; // timers go on during the wait
                finished();
            });
        },
        5000);
    // Events are processed after the wait so that a merely delayed key would show up as "aa".
    QCoreApplication::processEvents();
    EXPECT_TRUE(timerRan);
    EXPECT_EQ(field.text(), "a");
}

TEST_F(SoundDialogs, SoundOptionsDialogChoosesSilence)
{
    // The dialog opens on the saved sequence 2 with its test button enabled and Label1 hidden.
    TFSound dialog(state, *sound);
    whenModal([&](QWidget *window) {
        EXPECT_EQ(window->windowTitle(), text(CaptionSections::FSound, u"vFSoundCaption"));
        EXPECT_TRUE(child<QRadioButton>(window, "RadioGroup1Item2")->isChecked());
        EXPECT_EQ(child<QRadioButton>(window, "RadioGroup1Item2")->text(), "Fanfare");
        EXPECT_TRUE(child<QPushButton>(window, "BitBtn8")->isEnabled());
        EXPECT_TRUE(child<QLabel>(window, "Label1")->isHidden());
        QTest::keyClick(window, Qt::Key_Escape); // OK is the only way out
        EXPECT_TRUE(window->isVisible());
        // Choosing silence disables the test button and shows Label1; OK then stores sequence 0.
        child<QRadioButton>(window, "RadioGroup1Item0")->click();
        EXPECT_FALSE(child<QPushButton>(window, "BitBtn8")->isEnabled());
        EXPECT_FALSE(child<QLabel>(window, "Label1")->isHidden());
        child<QPushButton>(window, "BitBtn1")->click();
    });
    dialog.exec();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(state.settings.Bouton, 0);
    EXPECT_TRUE(messages.isEmpty());
}

// After a check that failed, OK follows the item the list shows: clicking it again checks it again.
TEST_F(SoundDialogs, ClickingTheSelectedSequenceAgainRetriesItsFailedCheck)
{
    QFile::remove(userFile("Sound3.txt"));
    TFSound dialog(state, *sound);
    // Titles are read when the dialog is created, before any window is shown.
    EXPECT_EQ(sound->context().title(1), "Chimes"); // read at creation
    whenModal([&](QWidget *window) {
        auto *item3 = child<QRadioButton>(window, "RadioGroup1Item3");
        auto *ok = child<QPushButton>(window, "BitBtn1");
        // Sequence 3's file is missing: the check reports once and disables OK.
        item3->click();
        EXPECT_EQ(messages.size(), 1);
        EXPECT_FALSE(ok->isEnabled());
        item3->click(); // still missing: told again
        EXPECT_EQ(messages.size(), 2);
        // With the file back, the next click on the same item passes the check and enables OK
        // without another message.
        TempFolders::put(temp.folders().user, "sys/Sound3.txt", sequenceBytes());
        item3->click();
        EXPECT_TRUE(item3->isChecked());
        EXPECT_TRUE(ok->isEnabled());
        EXPECT_EQ(messages.size(), 2);
        if (!ok->isEnabled())
            child<QRadioButton>(window, "RadioGroup1Item0")->click(); // a way out for a failing test
        ok->click();
    });
    dialog.exec();
    EXPECT_EQ(state.settings.Bouton, 3);
}

TEST_F(SoundDialogs, EditorAssociatesRenamesAndAsksBeforeSaving)
{
    // The editor then works on the sequence the options dialog has open, number 2.
    sound->options().FormActivate(); // the sound options dialog, open on sequence 2
    TFAudio editor(state, *sound);
    QStringList questions;
    bool answer = false;
    // Each yes/no question is recorded and answered with answer, which is false for the first
    // session.
    editor.setConfirm([&](const QString &question) {
        questions.append(question);
        return answer;
    });
    const QString soundFolder = temp.folders().shared + "sound";

    const auto session = [&](QWidget *window) {
        auto *events = child<QGroupBox>(window, "RadioGroup1");
        // The group title is the caption followed by the sequence title in quotes, with a space on
        // each side.
        EXPECT_EQ(events->title(), text(CaptionSections::FAudio, u"vRadioGroupCaption") + " \"Fanfare\" ");
        EXPECT_TRUE(child<QRadioButton>(window, "RadioGroup1Item0")->isChecked());
        auto *title = child<QLineEdit>(window, "Edit1");
        EXPECT_EQ(title->text(), "Fanfare");
        // The editor is 419 wide with the browser closed and 626 with it open.
        EXPECT_EQ(window->width(), 419);

        child<QRadioButton>(window, "RadioGroup1Item4")->click();
        // Item4 is labelled (5): radio items count from 0, the shown event numbers from 1.
        EXPECT_TRUE(child<QLabel>(window, "Label2")->text().endsWith(" (5)"));
        EXPECT_EQ(child<QLabel>(window, "Label3")->text(), temp.folders().program + "default.wav");

        child<QPushButton>(window, "BitBtn1")->click(); // the browser
        EXPECT_EQ(window->width(), 626);
        EXPECT_TRUE(child<QWidget>(window, "Panel1")->isVisible());
        EXPECT_FALSE(child<QPushButton>(window, "BitBtn1")->isEnabled());
        // The file list shows only the two sound files, whatever the letter case of their
        // extensions. Opening the browser loads the first one into the MP2 fake player.
        EXPECT_EQ(child<QComboBox>(window, "DriveComboBox1")->itemText(0), "/");
        auto *files = child<QListWidget>(window, "FileListBox1");
        ASSERT_EQ(files->count(), 2);
        EXPECT_EQ(files->item(0)->text(), "a.mp3");
        EXPECT_EQ(files->item(1)->text(), "B.WAV");
        EXPECT_EQ(devices.MP2->fileName(), soundFolder + "/a.mp3");

        // A folder without sound files.
        auto *folders = child<QTreeWidget>(window, "DirectoryListBox1");
        const QList<QTreeWidgetItem *> empty = folders->findItems("empty", Qt::MatchRecursive);
        ASSERT_EQ(empty.size(), 1);
        QTest::mouseClick(folders->viewport(), Qt::LeftButton, {}, folders->visualItemRect(empty.first()).center());
        // In a folder without sound files, the list is empty, the play button is hidden and
        // associate is disabled. Going back to "sound" restores them.
        EXPECT_EQ(files->count(), 0);
        EXPECT_FALSE(child<QPushButton>(window, "MP2Play")->isVisible());
        EXPECT_FALSE(child<QPushButton>(window, "BitBtn4")->isEnabled());
        const QList<QTreeWidgetItem *> back = folders->findItems("sound", Qt::MatchRecursive);
        ASSERT_FALSE(back.isEmpty());
        QTest::mouseClick(folders->viewport(), Qt::LeftButton, {}, folders->visualItemRect(back.first()).center());
        ASSERT_EQ(files->count(), 2);
        EXPECT_TRUE(child<QPushButton>(window, "MP2Play")->isVisible());

        files->setCurrentRow(1);
        // Associating row 1 gives event 4 the file B.WAV, and MP3Play then plays that event's
        // file.
        child<QPushButton>(window, "BitBtn4")->click(); // associate
        EXPECT_EQ(child<QLabel>(window, "Label3")->text(), soundFolder + "/B.WAV");
        child<QPushButton>(window, "MP3Play")->click();
        EXPECT_EQ(devices.played.last(), soundFolder + "/B.WAV");

        // The title takes ten characters; leaving the field renames the sequence at once.
        QApplication::setActiveWindow(window);
        title->setFocus();
        title->selectAll();
        // Eleven characters are typed, and the field keeps the first ten.
        QTest::keyClicks(title, "Trumpets!!X");
        EXPECT_EQ(title->text(), "Trumpets!!");
        child<QRadioButton>(window, "RadioGroup1Item1")->setFocus();
        EXPECT_EQ(child<QGroupBox>(window, "GroupBox3")->title(), "Personnalisation de \"Trumpets!!\"");
        EXPECT_EQ(events->title(), text(CaptionSections::FAudio, u"vRadioGroupCaption") + " \"Trumpets!!\" ");
        // The options dialog's list takes the new title at once.
        EXPECT_EQ(sound->options().display().items.at(2), "Trumpets!!");

        child<QPushButton>(window, "BitBtn2")->click(); // OK
    };

    whenModal(session);
    editor.exec();
    EXPECT_FALSE(editor.isVisible());
    // One question is asked because a file was associated. No leaves Sound2.txt as it was, yet the
    // in-memory sequence keeps B.WAV, and the titles file is already rewritten.
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions.first(), "\"Trumpets!!\" " + text(CaptionSections::FAudio, u"vChangedMessageDlg"));
    EXPECT_EQ(fileBytes(userFile("Sound2.txt")), sequenceBytes()); // No keeps the file
    EXPECT_EQ(sound->context().CurrentSequence.at(4), soundFolder + "/B.WAV"); // but plays the new sound
    EXPECT_EQ(fileBytes(userFile("SoundStr.txt")), "Silence...\r\nChimes\r\nTrumpets!!\r\nC\r\nD\r\nE\r\n");
    EXPECT_EQ(editor.width(), 419); // OK closed the browser
    EXPECT_TRUE(messages.isEmpty()) << qPrintable(messages.join('\n'));

    // Again, answering Yes: the sequence file is written.
    answer = true;
    whenModal([&](QWidget *window) {
        child<QRadioButton>(window, "RadioGroup1Item7")->click();
        child<QPushButton>(window, "BitBtn1")->click();
        child<QListWidget>(window, "FileListBox1")->setCurrentRow(0);
        child<QPushButton>(window, "BitBtn4")->click();
        child<QPushButton>(window, "BitBtn2")->click();
    });
    editor.exec();
    const QStringList saved = SoundFiles::LoadSequence(temp.folders(), 2);
    ASSERT_EQ(saved.size(), 8);
    EXPECT_EQ(saved.at(7), soundFolder + "/a.mp3");
    // Event 4 is back to default.wav because activation reloaded the sequence from the file,
    // dropping the unsaved B.WAV.
    EXPECT_EQ(saved.at(4), temp.folders().program + "default.wav"); // reloaded from the file at activation
}

// Enter presses OK with the focus still in the title field.
TEST_F(SoundDialogs, EditorKeepsATitleConfirmedWithEnter)
{
    sound->options().FormActivate(); // the sound options dialog, open on sequence 2
    TFAudio editor(state, *sound);
    int questions = 0;
    // The comma operator counts the question and then answers No.
    editor.setConfirm([&](const QString &) { return ++questions, false; });
    whenModal([&](QWidget *window) {
        QApplication::setActiveWindow(window);
        auto *title = child<QLineEdit>(window, "Edit1");
        title->setFocus();
        title->selectAll();
        QTest::keyClicks(title, "Bells");
        // Return presses OK while the title field still has focus, and the typed title is kept.
        QTest::keyClick(title, Qt::Key_Return);
    });
    editor.exec();
    EXPECT_FALSE(editor.isVisible());
    // No file was associated, so no question is asked, yet the titles file and the options list
    // hold the new title.
    EXPECT_EQ(questions, 0); // no file was associated
    EXPECT_EQ(fileBytes(userFile("SoundStr.txt")), "Silence...\r\nChimes\r\nBells\r\nC\r\nD\r\nE\r\n");
    EXPECT_EQ(sound->options().display().items.at(2), "Bells");
}

namespace {

// Opens the browser and walks down from its first folder through 'folders', clicking each.
void browseTo(QWidget *window, const QStringList &folders)
{
    child<QPushButton>(window, "BitBtn1")->click();
    auto *tree = child<QTreeWidget>(window, "DirectoryListBox1");
    for (const QString &name : folders) {
        // An exact, recursive match must find the folder once anywhere in the tree. Scrolling
        // makes its rectangle visible so the click lands on it.
        const QList<QTreeWidgetItem *> found = tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1) << qPrintable(name);
        tree->scrollToItem(found.first());
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(found.first()).center());
    }
}

} // namespace

// A sequence file holds Windows-1252 text: a file it could not name again is refused at once.
TEST_F(SoundDialogs, EditorRefusesAFileWhoseNameASequenceCannotHold)
{
    // The first three folder names hold characters that Windows-1252 lacks, so they are refused.
    // The last one's characters all exist in Windows-1252, so it is accepted.
    struct Case
    {
        const char *folder, *file;
        bool refused;
    } cases[] = {
        {"Dźwięki", "a.wav", true},
        {"Музыка", "песня.mp3", true},
        {"音乐", "a.wav", true},
        {"Chansons d'été", "Größe.wav", false},
    };
    sound->options().FormActivate();
    TFAudio editor(state, *sound);
    // Always answering Yes saves each round's association, so the file shows what was kept.
    editor.setConfirm([](const QString &) { return true; });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.folder);
        const QString folder = QString::fromUtf8(c.folder);
        const QString file = temp.folders().shared + "sound/" + folder + '/' + QString::fromUtf8(c.file);
        TempFolders::put(temp.folders().shared, "sound/" + folder + '/' + QString::fromUtf8(c.file), "x");
        messages.clear();
        QString shownPath;
        whenModal([&](QWidget *window) {
            child<QRadioButton>(window, "RadioGroup1Item3")->click();
            browseTo(window, {folder});
            child<QListWidget>(window, "FileListBox1")->setCurrentRow(0);
            child<QPushButton>(window, "BitBtn4")->click();
            shownPath = child<QLabel>(window, "Label3")->text();
            child<QPushButton>(window, "BitBtn2")->click();
        });
        editor.exec();
        const QStringList saved = SoundFiles::LoadSequence(temp.folders(), 2);
        ASSERT_EQ(saved.size(), 8);
        // A refused file gives one message built from vUnstorableNameMsg and the path. Both the
        // label and the saved event 3 keep default.wav.
        if (c.refused) {
            ASSERT_EQ(messages.size(), 1);
            EXPECT_EQ(messages.first(), text(CaptionSections::FAudio, u"vUnstorableNameMsg").arg(file));
            EXPECT_EQ(shownPath, temp.folders().program + "default.wav");
            EXPECT_EQ(saved.at(3), temp.folders().program + "default.wav");
        } else {
            EXPECT_TRUE(messages.isEmpty()) << qPrintable(messages.join('\n'));
            EXPECT_EQ(shownPath, file);
            EXPECT_EQ(saved.at(3), file);
        }
    }
}

// The current folder's path takes one line of its box, shortened in the middle, whole in its tooltip.
TEST_F(SoundDialogs, BrowserShortensALongFolderPath)
{
    // The three nested folder names form a long path for the label.
    const QStringList folders = {"a rather long folder name", "another long folder name", "and a third level"};
    TempFolders::put(temp.folders().shared, "sound/" + folders.join('/') + "/a.wav", "x");
    sound->options().FormActivate();
    TFAudio editor(state, *sound);
    whenModal([&](QWidget *window) {
        browseTo(window, folders);
        auto *path = child<QLabel>(window, "Label1");
        // The tooltip holds the whole path with native separators. The text differs from it but
        // ends with the last folder and fits the label's width and one line's height.
        const QString whole = QDir::toNativeSeparators(temp.folders().shared + "sound/" + folders.join('/'));
        EXPECT_EQ(path->toolTip(), whole);
        EXPECT_NE(path->text(), whole);
        EXPECT_TRUE(path->text().endsWith("third level"));
        EXPECT_LE(path->fontMetrics().horizontalAdvance(path->text()), path->contentsRect().width());
        EXPECT_LE(path->fontMetrics().height(), path->contentsRect().height());
        child<QPushButton>(window, "BitBtn2")->click();
    });
    editor.exec();
}

TEST_F(SoundDialogs, EditorWithoutEventNamesKeepsTheBuiltInNames)
{
    // Without the event names file, creating the editor reports one "Cannot open file" message. It
    // keeps the built-in names and loads no sequence.
    QFile::remove(temp.folders().shared + "sys/en-soundevents.txt");
    TFAudio editor(state, *sound);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().startsWith("Cannot open file ")) << qPrintable(messages.first());
    EXPECT_EQ(sound->context().EventNames, SoundFiles::builtinEventNames());
    EXPECT_TRUE(sound->context().CurrentSequence.isEmpty()); // creation stopped before loading
}

TEST(InstalledSoundData, EventNamesEndInTheirNumbers)
{
    // Each installed language's event names file must hold eight names, the k-th ending in "(k)"
    // counted from 1.
    for (const char *code : {"en", "fr", "nl", "de", "it", "es"}) {
        DataFolders folders;
        folders.shared = QStringLiteral(QUORVEL_SOURCE_DIR "/data/");
        const QStringList names = SoundFiles::LoadEventNames(folders, QString::fromLatin1(code));
        ASSERT_EQ(names.size(), 8) << code;
        for (int k = 0; k < 8; ++k)
            EXPECT_TRUE(names.at(k).endsWith(QStringLiteral("(%1)").arg(k + 1))) << code << " " << qPrintable(names.at(k));
    }
}
