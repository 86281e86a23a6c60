/*
 * Tests the SoundFiles functions that turn sequence entries into file paths and back, and those
 * that read and write the sequence, title and event-name text files. Entries beginning with the
 * lowercase appdir prefix resolve against the shared data folder, and MakeSoundEntry produces that
 * prefix only for a program folder sitting directly below a volume root. Sequence files are
 * written one entry per CR LF line and read back as at most eight entries, and titles as at most
 * six. Failed reads and writes raise AppError with a text naming the file.
 */
#include "apperror.h"
#include "filebytes.h"
#include "pathresolve.h"
#include "permissionsbind.h"
#include "soundfiles.h"
#include "tempfolders.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace SoundFiles;

namespace {

// Three distinct folders, so each expected path in the table shows that a relative entry is
// resolved against the shared folder and not the program or user folder.
DataFolders windowsLikeFolders()
{
    DataFolders folders;
    folders.program = "/opt/trainer/";
    folders.shared = "/usr/share/quorvel/";
    folders.user = "/home/child/.local/share/quorvel/";
    return folders;
}

} // namespace

TEST(ResolveSoundEntry, TableOfEntries)
{
    const DataFolders folders = windowsLikeFolders();
    // Only the lowercase prefix plus whatever seventh character follows it is replaced, and the
    // remaining backslashes become slashes: appdir\sound\heeh3.wav gives the shared folder
    // followed by sound/heeh3.wav. Every other entry comes back unchanged.
    struct Case
    {
        const char *entry;
        const char *path;
    } cases[] = {
        {"appdir\\sound\\heeh3.wav", "/usr/share/quorvel/sound/heeh3.wav"},
        {"appdir/sound/heeh3.wav", "/usr/share/quorvel/sound/heeh3.wav"},  // the seventh character is dropped
        {"appdirXsound\\heeh3.wav", "/usr/share/quorvel/sound/heeh3.wav"}, // whatever it is
        {"APPDIR\\sound\\heeh3.wav", "APPDIR\\sound\\heeh3.wav"},          // only lower case is relative
        {"AppDir\\sound\\heeh3.wav", "AppDir\\sound\\heeh3.wav"},
        {"/home/child/Music/bell.mp3", "/home/child/Music/bell.mp3"},
        {"C:\\Sounds\\bell.wav", "C:\\Sounds\\bell.wav"},
        {"", ""},
        {" appdir\\a.wav", " appdir\\a.wav"}, // an entry is the whole line, spaces included
    };
    for (const Case &c : cases) {
        // Inside a loop, the trace labels a failure with the entry so the failing row can be
        // found.
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(ResolveSoundEntry(QString::fromUtf8(c.entry), folders), QString::fromUtf8(c.path));
    }
}

TEST(ResolveSoundEntry, RelativeEntryFindsTheFileInAnyLetterCase)
{
    TempFolders temp;
    // The file exists only as Sound/Bell.WAV, so the expected result shows that the lookup matches
    // each path part in any letter case and returns the name as it is on disk.
    TempFolders::put(temp.folders().shared, "Sound/Bell.WAV", "x");
    EXPECT_EQ(ResolveSoundEntry("appdir\\sound\\bell.wav", temp.folders()), temp.folders().shared + "Sound/Bell.WAV");
}

TEST(MakeSoundEntry, TableOfChoices)
{
    // Each row gives the chosen file, the volume root and the program folder. The second row's
    // lowercase trainer shows that the program-folder match ignores letter case. The USB row shows
    // the root can be any folder: /media/usb/Trainer/sound/a.wav loses the program folder and
    // becomes appdir\sound\a.wav.
    struct Case
    {
        const char *file, *root, *program, *entry;
    } cases[] = {
        // The program folder directly below the volume's root: files inside it become relative.
        {"/Trainer/sound/a.wav", "/", "/Trainer/", "appdir\\sound\\a.wav"},
        {"/trainer/sound/sub/a.wav", "/", "/Trainer/", "appdir\\sound\\sub\\a.wav"},
        {"/media/usb/Trainer/sound/a.wav", "/media/usb", "/media/usb/Trainer/", "appdir\\sound\\a.wav"},
        // Deeper program folders, other folders and the shared data folder keep the full path.
        {"/usr/lib/quorvel/sound/a.wav", "/", "/usr/lib/quorvel/", "/usr/lib/quorvel/sound/a.wav"},
        {"/usr/share/quorvel/sound/a.wav", "/", "/usr/lib/quorvel/", "/usr/share/quorvel/sound/a.wav"},
        {"/Other/sound/a.wav", "/", "/Trainer/", "/Other/sound/a.wav"},
        {"/a.wav", "/", "/Trainer/", "/a.wav"},
        {"/Trainer/a.wav", "/", "/Trainer/", "appdir\\a.wav"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(MakeSoundEntry(c.file, c.root, c.program), QString::fromUtf8(c.entry));
    }
}

TEST(MakeSoundEntry, OnlyWhatASequenceFileGivesBackCanBeStored)
{
    // An entry is storable only if it comes back unchanged from a sequence file. Western letters
    // and the euro sign pass, while Polish, Cyrillic and Chinese letters, line feeds and carriage
    // returns do not.
    struct Case
    {
        const char *entry;
        bool storable;
    } cases[] = {
        {"appdir\\sound\\a.wav", true},
        {"/home/anne/Musique/Chansons d'été/Größe €.mp3", true}, // all in Windows-1252
        {"/home/anna/Dźwięki/a.wav", false},
        {"/home/ivan/Музыка/a.wav", false},
        {"/home/mei/音乐/a.wav", false},
        {"/home/a/ðµ.wav", false}, // beyond the BMP
        {"/home/a/two\nlines.wav", false},
        {"/home/a/return\r.wav", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(canStoreEntry(QString::fromUtf8(c.entry)), c.storable);
    }
}

TEST(SequenceFiles, RoundTripByteForByte)
{
    TempFolders temp;
    const DataFolders &folders = temp.folders();
    QDir().mkpath(folders.user + "sys");
    // The entries include an empty one, leading and trailing spaces and accented letters, so the
    // byte comparison checks that nothing is trimmed or skipped and that each accented letter is
    // written as one byte, not as UTF-8.
    const QStringList sequence = {"appdir\\sound\\a.wav", "", "/home/child/Musique/été.wav", " spaced ",
                                  "C:\\x.mp3",           "6", "7",                            "8"};
    SaveSequence(folders, 3, sequence);
    const QString path = folders.user + "sys/Sound3.txt";
    EXPECT_EQ(fileBytes(path), QByteArray("appdir\\sound\\a.wav\r\n\r\n/home/child/Musique/\xe9t\xe9.wav\r\n spaced \r\n"
                                          "C:\\x.mp3\r\n6\r\n7\r\n8\r\n"));
    EXPECT_EQ(LoadSequence(folders, 3), sequence); // the last CR LF adds no entry
    // Lone CR and LF end lines too.
    writeBytes(path, "a\rb\nc\r\n");
    EXPECT_EQ(LoadSequence(folders, 3), QStringList({"a", "b", "c"}));
}

TEST(SequenceFiles, ASequenceIsTheFirstEightLinesOfAnyFile)
{
    TempFolders temp;
    const DataFolders &folders = temp.folders();
    // 100 000 lines, under the size limit: only the eight entries of a sequence are read.
    QByteArray text;
    // Each line is at most 23 bytes, so 100 000 lines stay near 2.3 MB. That keeps the file under
    // the size limit, so the test covers only the eight-line cut.
    for (int line = 0; line < 100000; ++line)
        text += "/sounds/line" + QByteArray::number(line) + ".wav\r\n";
    ASSERT_LT(text.size(), 4 * 1024 * 1024);
    TempFolders::put(folders.user, "sys/Sound1.txt", text);
    QStringList first;
    for (int line = 0; line < 8; ++line)
        first.append(QStringLiteral("/sounds/line%1.wav").arg(line));
    EXPECT_EQ(LoadSequence(folders, 1), first);
    // The file name from currentSequenceFileName must reach the same file as the sequence number
    // does.
    EXPECT_EQ(loadUserSequence(folders, currentSequenceFileName(1)), first);

    // Shorter files give what they have; the end of the eighth line does not matter.
    const struct
    {
        const char *bytes;
        QStringList entries;
    } cases[] = {
        {"", {}},
        {"a\r\n\r\nc", {"a", "", "c"}},
        {"1\n2\n3\n4\n5\n6\n7\n8", {"1", "2", "3", "4", "5", "6", "7", "8"}},
        {"1\r2\r3\r4\r5\r6\r7\r8\r9", {"1", "2", "3", "4", "5", "6", "7", "8"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bytes);
        TempFolders::put(folders.user, "sys/Sound2.txt", c.bytes);
        EXPECT_EQ(LoadSequence(folders, 2), c.entries);
    }
}

TEST(SequenceFiles, BothSpellingsReachOneFile)
{
    TempFolders temp;
    const DataFolders &folders = temp.folders();
    // The file is created as Sound2.txt. Reading and saving through currentSequenceFileName(2)
    // must both reach it, and the listing afterwards shows no second file was made beside it.
    TempFolders::put(folders.user, "sys/Sound2.txt", "one\r\n");
    EXPECT_EQ(loadUserSequence(folders, currentSequenceFileName(2)), QStringList({"one"}));
    saveUserLines(folders, currentSequenceFileName(2), {"two"});
    EXPECT_EQ(LoadSequence(folders, 2), QStringList({"two"}));
    EXPECT_EQ(QDir(folders.user + "sys").entryList(QDir::Files), QStringList({"Sound2.txt"}));
}

TEST(SequenceFiles, ResetGivesEightDefaultEntries)
{
    TempFolders temp;
    const DataFolders &folders = temp.folders();
    QDir().mkpath(folders.user + "sys");
    // ResetSequence gives eight copies of the program folder's default.wav, and the saved file
    // holds each copy as its own CR LF line.
    SaveSequence(folders, 1, ResetSequence(folders));
    const QByteArray line = (folders.program + "default.wav\r\n").toUtf8();
    EXPECT_EQ(fileBytes(folders.user + "sys/Sound1.txt"), line.repeated(8));
    EXPECT_EQ(LoadSequence(folders, 1), QStringList(8, folders.program + "default.wav"));
}

TEST(SequenceFiles, ErrorsNameTheFile)
{
    TempFolders temp;
    const DataFolders &folders = temp.folders();
    try {
        // Sound4.txt was never created, so the load must throw with the full path in its text.
        LoadSequence(folders, 4);
        FAIL() << "a missing file was read";
    } catch (const AppError &error) {
        EXPECT_EQ(error.text(), "Cannot open file " + folders.user + "sys/Sound4.txt");
    }
    // A folder where the file should be, and a file far too large to be a sequence.
    QDir().mkpath(folders.user + "sys/Sound5.txt");
    EXPECT_THROW(LoadSequence(folders, 5), AppError);
    // The file opens, but at 5 MiB it exceeds the size cap, so the load still throws.
    TempFolders::put(folders.user, "sys/Sound1.txt", QByteArray(5 * 1024 * 1024, 'a'));
    EXPECT_THROW(LoadSequence(folders, 1), AppError);

    // A file where the sys folder should be: nothing can be written below it.
    TempFolders blocked;
    // A plain file named sys blocks the folder, so the save fails and the error names the file it
    // could not create.
    TempFolders::put(blocked.folders().user, "sys", "not a folder");
    try {
        SaveSequence(blocked.folders(), 2, {"new"});
        ADD_FAILURE() << "wrote below a file";
    } catch (const AppError &error) {
        EXPECT_EQ(error.text(), "Cannot create file " + blocked.folders().user + "sys/Sound2.txt");
    }
}

TEST(SequenceFiles, ReadOnlyFolderKeepsTheOldFile)
{
    TempFolders temp;
    const DataFolders &folders = temp.folders();
    TempFolders::put(folders.user, "sys/Sound2.txt", "old\r\n");
    // With read and execute rights only, files in sys can be read, but none can be created or
    // replaced.
    QFile::setPermissions(folders.user + "sys", QFile::ReadOwner | QFile::ExeOwner);
    {
        PermissionsBind asAnyUser;
        EXPECT_THROW(SaveSequence(folders, 2, {"new"}), AppError);
    }
    QFile::setPermissions(folders.user + "sys", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(fileBytes(folders.user + "sys/Sound2.txt"), "old\r\n");
    // Hidden files are listed too, so the check also shows the failed save left no extra file of
    // any kind beside the old one.
    EXPECT_EQ(QDir(folders.user + "sys").entryList(QDir::Files | QDir::Hidden), QStringList{"Sound2.txt"});
}

TEST(SequenceFiles, TitlesAndEventNames)
{
    TempFolders temp;
    const DataFolders &folders = temp.folders();
    QDir().mkpath(folders.user + "sys");
    QStringList titles = builtinTitles();
    // Six built-in titles, with the silence entry at index 0 ahead of the five sequences.
    EXPECT_EQ(titles, QStringList({"Silence...", "Sound 1", "Sound 2", "Sound 3", "Sound 4", "Sound 5"}));
    titles[2] = "Fanfare";
    SaveTitles(folders, titles);
    EXPECT_EQ(LoadTitles(folders), titles);
    // The saved titles come back through both loaders, so both read the same SoundStr.txt.
    EXPECT_EQ(LoadFirstTitles(folders), titles);

    // The first six lines of a file of any length; fewer when the file has fewer.
    TempFolders::put(folders.user, "sys/SoundStr.txt", "S\r\nA\r\n\r\nC\r\nD\r\nE\r\nbeyond\r\n" + QByteArray("x\r\n").repeated(200000));
    EXPECT_EQ(LoadFirstTitles(folders), QStringList({"S", "A", "", "C", "D", "E"}));
    // The last line needs no CR LF, and its high bytes read back as the accented letters shown in
    // the expectation.
    TempFolders::put(folders.user, "sys/SoundStr.txt", "S\r\nB\xe9" "b\xe9");
    EXPECT_EQ(LoadFirstTitles(folders), QStringList({"S", "Bébé"}));
    TempFolders::put(folders.user, "sys/SoundStr.txt", QByteArray(5 * 1024 * 1024, 'x')); // over the cap
    EXPECT_THROW(LoadFirstTitles(folders), AppError);
    QFile::remove(folders.user + "sys/SoundStr.txt");
    // A missing titles file throws, just as an oversized one does.
    EXPECT_THROW(LoadFirstTitles(folders), AppError);

    // Event names are read from the shared folder's language-prefixed file, so a language with no
    // file, such as de here, throws.
    TempFolders::put(folders.shared, "sys/nl-soundevents.txt", "\xe9\xe9n (1)\r\ntwee (2)\r\n");
    EXPECT_EQ(LoadEventNames(folders, "nl"), QStringList({"één (1)", "twee (2)"}));
    EXPECT_THROW(LoadEventNames(folders, "de"), AppError);
    // Each built-in event name must end with its 1-based position in brackets, for example (1) for
    // the first name.
    for (const QString &name : builtinEventNames())
        EXPECT_TRUE(name.endsWith(QStringLiteral("(%1)").arg(builtinEventNames().indexOf(name) + 1))) << qPrintable(name);
}
