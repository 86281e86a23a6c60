/*
 * Tests of the start-up copy of the user's files and of the file helpers. CopyUserFiles copies the
 * shared templates into the user's Sys folder, keeps files the user already has, and throws
 * AppError at the first template it cannot read or place. FileCopy replaces a destination whole
 * and keeps the old file when writing fails. writeDefaultOperationLists fills in the operation
 * lists.
 */
#include "apperror.h"
#include "filebytes.h"
#include "fulldisk.h"
#include "pathresolve.h"
#include "tempfolders.h"
#include "userfiles.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Copying goes in this order, so the failure tests can predict that only the files before the
// failing one exist.
const char *const kTemplates[] = {"Multable.ini", "choices.txt", "Sound1.txt", "Sound2.txt",
                                  "Sound3.txt",   "Sound4.txt",  "Sound5.txt", "SoundStr.txt"};

struct UserFiles : ::testing::Test
{
    TempFolders temp;
    const DataFolders &f = temp.folders();

    void putTemplates()
    {
        for (const char *name : kTemplates)
            TempFolders::put(f.shared, QString("sys/") + name, QByteArray("template of ") + name);
    }
    // Names are looked up through resolvePath with backslashes and any letter case. The tests rely
    // on this when they write sys\multable.ini and read back Multable.ini.
    QByteArray user(const char *name) const { return fileBytes(resolvePath(f.user, QString("sys\\") + name)); }
    QStringList userFiles() const
    {
        QStringList files = QDir(resolvePath(f.user, "Sys")).entryList(QDir::Files);
        // QStringList::sort is case-sensitive by default, so "Multable.ini" and "Sound1.txt" sort
        // before "choices.txt".
        files.sort();
        return files;
    }
};

} // namespace

TEST_F(UserFiles, FirstStartCopiesEveryTemplateAndLaterStartsKeepTheUsersFiles)
{
    putTemplates();
    CopyUserFiles(f);
    for (const char *name : kTemplates)
        EXPECT_EQ(user(name), QByteArray("template of ") + name) << name;
    // Made as any new file of the user's: readable by others under the usual umask, nothing else left.
    const QString sys = resolvePath(f.user, "Sys");
    // Exactly the eight copies are in Sys; no temporary file is left over.
    EXPECT_EQ(QDir(sys).entryList(QDir::Files).size(), qsizetype(std::size(kTemplates)));
    EXPECT_TRUE(QFileInfo(sys + "/choices.txt").permissions().testFlag(QFileDevice::ReadOther));

    // The user changed two files and deleted one.
    writeBytes(resolvePath(f.user, "sys\\multable.ini"), "mine");
    writeBytes(resolvePath(f.user, "sys\\Sound1.txt"), "my sounds");
    QFile::remove(resolvePath(f.user, "sys\\Sound3.txt"));
    // The second run copies only the deleted Sound3.txt again; the two changed files keep the
    // user's bytes.
    CopyUserFiles(f);
    EXPECT_EQ(user("Multable.ini"), "mine");
    EXPECT_EQ(user("Sound1.txt"), "my sounds");
    EXPECT_EQ(user("Sound3.txt"), "template of Sound3.txt");
}

TEST_F(UserFiles, StopsAtTheFirstMissingTemplate)
{
    putTemplates();
    QFile::remove(f.shared + "sys/Sound2.txt");
    // The message names the resolved path of the missing template.
    const QString missing = resolvePath(f.shared, "Sys\\Sound2.txt");
    try {
        CopyUserFiles(f);
        FAIL() << "no error";
    } catch (const AppError &e) {
        EXPECT_EQ(e.text(), "Cannot open file " + missing);
    }
    // Multable.ini, choices.txt and Sound1.txt come before Sound2.txt and are copied; Sound3.txt
    // and later are not.
    EXPECT_EQ(user("Sound1.txt"), "template of Sound1.txt");
    EXPECT_FALSE(QFileInfo::exists(resolvePath(f.user, "sys\\Sound3.txt")));
    EXPECT_EQ(userFiles(), QStringList({"Multable.ini", "Sound1.txt", "choices.txt"}));
}

// A copy that cannot take its name stops the copying there, and no temporary file stays behind.
TEST_F(UserFiles, StopsAtTheFirstCopyThatCannotTakeItsName)
{
    putTemplates();
    const QString sys = resolvePath(f.user, "Sys");
    // A non-empty folder under the copy's name cannot be replaced by a file. The error names that
    // path, and the templates before it are kept.
    ASSERT_TRUE(QDir().mkpath(sys + "/Sound2.txt/inside")); // a folder there, not empty
    try {
        CopyUserFiles(f);
        FAIL() << "no error";
    } catch (const AppError &e) {
        EXPECT_EQ(e.text(), "Cannot create file " + sys + "/Sound2.txt");
    }
    EXPECT_EQ(userFiles(), QStringList({"Multable.ini", "Sound1.txt", "choices.txt"}));
}

TEST_F(UserFiles, ReportsAUserFolderThatCannotBeWritten)
{
    putTemplates();
    // A plain file stands where the user folder's parent should be, so no folder can be made below
    // it. The first template, Multable.ini, reports the error.
    TempFolders::put(temp.root(), "blocked", "a file where the user folder should be");
    DataFolders blocked = f;
    blocked.user = temp.root() + "blocked/quorvel/";
    try {
        CopyUserFiles(blocked);
        FAIL() << "no error";
    } catch (const AppError &e) {
        EXPECT_EQ(e.text(), "Cannot create file " + blocked.user + "Sys/Multable.ini");
    }
}

TEST_F(UserFiles, FileCopyReplacesTheDestinationByteForByte)
{
    // NUL, 0xFF, CR LF and 0x1A check that the copy is binary with no text translation. The
    // shorter source must not leave the tail of the longer old content.
    const QByteArray bytes("\x00\xFF\r\n\x1A", 5);
    TempFolders::put(temp.root(), "a.bin", bytes);
    TempFolders::put(temp.root(), "b.bin", "old and longer content");
    FileCopy(temp.root() + "a.bin", temp.root() + "b.bin");
    EXPECT_EQ(fileBytes(temp.root() + "b.bin"), bytes);
}

TEST_F(UserFiles, WritesBothOperationListsOnlyWhenTheEnglishOneIsMissing)
{
    // When the English list is missing, both lists are written, overwriting an existing French
    // one. When the English list exists, nothing is touched and a missing French list stays
    // missing, which reads as an empty QByteArray.
    const struct { bool english, french; QByteArray englishAfter, frenchAfter; } cases[] = {
        {false, false, "Operator: Multiply\r\nOperator: Divide\r\nOperator: Alternate\r\nOperator: Random\r\n",
         "Operateur: Multiplier\r\nOperateur: Diviser\r\nOperateur: Altern\xE9\r\nOperateur: Al\xE9" "atoire\r\n"},
        {false, true, "Operator: Multiply\r\nOperator: Divide\r\nOperator: Alternate\r\nOperator: Random\r\n",
         "Operateur: Multiplier\r\nOperateur: Diviser\r\nOperateur: Altern\xE9\r\nOperateur: Al\xE9" "atoire\r\n"},
        {true, false, "mine\r\n", ""},
        {true, true, "mine\r\n", "mien\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.english << c.french);
        TempFolders t;
        if (c.english)
            TempFolders::put(t.folders().shared, "sys/enOpSel.txt", "mine\r\n");
        if (c.french)
            TempFolders::put(t.folders().shared, "sys/frOpSel.txt", "mien\r\n");
        writeDefaultOperationLists(t.folders());
        EXPECT_EQ(fileBytes(t.folders().shared + "sys/enOpSel.txt"), c.englishAfter);
        EXPECT_EQ(fileBytes(t.folders().shared + "sys/frOpSel.txt"), c.frenchAfter);
    }

    // A shared folder that does not exist makes the write throw AppError.
    DataFolders noShared = f;
    noShared.shared = temp.root() + "nowhere/";
    EXPECT_THROW(writeDefaultOperationLists(noShared), AppError);
}

TEST_F(UserFiles, FileCopyOntoAFullDiskKeepsTheDestination)
{
    const QString source = temp.root() + "source.txt";
    const QString destination = temp.root() + "destination.txt";
    TempFolders::put(temp.root(), "source.txt", "new bytes");
    TempFolders::put(temp.root(), "destination.txt", "old bytes");
    try {
        // While full lives, the copy is expected to fail with the create message. ADD_FAILURE,
        // unlike FAIL, does not return, so the check below still runs.
        FullDisk full;
        FileCopy(source, destination);
        ADD_FAILURE() << "no error";
    } catch (const AppError &e) {
        EXPECT_EQ(e.text(), "Cannot create file " + destination);
    }
    // The old bytes survive, so the destination is replaced only after a complete write.
    EXPECT_EQ(fileBytes(destination), "old bytes");
}
