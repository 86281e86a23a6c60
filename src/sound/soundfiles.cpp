/*
 * Reads and writes the sequence, titles and event-name text files, and converts between a chosen
 * file and the entry stored for it. Each read first refuses a file larger than kLargestTextFile.
 * Sequences and first titles then stop after a fixed count of lines, while titles and event names
 * read every line. Names are relative to the user data folder and go through userPath. Event-name
 * paths come from LanguageCatalog instead, and appdir entries resolve below the shared folder.
 */
#include "soundfiles.h"

#include "apperror.h"
#include "languagecatalog.h"
#include "pathresolve.h"
#include "textfile.h"

#include <QDir>
#include <QFileInfo>

namespace SoundFiles {

namespace {

// These files hold a few short lines; anything this large is not one of them, and reading it
// whole could exhaust memory.
constexpr qint64 kLargestTextFile = 4 * 1024 * 1024;

// The size check runs before any read, so an oversized file fails as if it could not be opened.
QStringList readSmallTextFile(const QString &path)
{
    if (QFileInfo(path).size() > kLargestTextFile)
        throw AppError::cannotOpen(path);
    return TextFile::readLines(path);
}

// A sequence is the first eight lines of its file: reading stops there, so that a file of any
// length costs no more than a sequence (every entry read is opened by the checks).
QStringList readSequenceFile(const QString &path)
{
    if (QFileInfo(path).size() > kLargestTextFile)
        throw AppError::cannotOpen(path);
    TextFile::LineReader reader(path);
    QStringList entries;
    QString line;
    // The line count caps the read, so a 20-line file gives eight entries and a 3-line file gives
    // three.
    while (entries.size() < kEventCount && reader.next(line))
        entries.append(line);
    return entries;
}

} // namespace

QString sequenceFileName(int n)
{
    return QStringLiteral("sys\\Sound%1.txt").arg(n);
}

QString currentSequenceFileName(int n)
{
    return QStringLiteral("sys\\sound%1.TXT").arg(n);
}

QString userPath(const DataFolders &folders, const QString &relative)
{
    return resolvePath(folders.user, relative);
}

QStringList loadUserLines(const DataFolders &folders, const QString &relative)
{
    return readSmallTextFile(userPath(folders, relative));
}

void saveUserLines(const DataFolders &folders, const QString &relative, const QStringList &lines)
{
    TextFile::writeLines(userPath(folders, relative), lines);
}

QStringList loadUserSequence(const DataFolders &folders, const QString &relative)
{
    return readSequenceFile(userPath(folders, relative));
}

QStringList LoadSequence(const DataFolders &folders, int n)
{
    return loadUserSequence(folders, sequenceFileName(n));
}

void SaveSequence(const DataFolders &folders, int n, const QStringList &sequence)
{
    saveUserLines(folders, sequenceFileName(n), sequence);
}

QStringList builtinTitles()
{
    return {QStringLiteral("Silence..."), QStringLiteral("Sound 1"), QStringLiteral("Sound 2"),
            QStringLiteral("Sound 3"),    QStringLiteral("Sound 4"), QStringLiteral("Sound 5")};
}

QStringList LoadTitles(const DataFolders &folders)
{
    return loadUserLines(folders, QStringLiteral("sys\\SoundStr.txt"));
}

QStringList LoadFirstTitles(const DataFolders &folders)
{
    const QString path = userPath(folders, QStringLiteral("sys\\SoundStr.txt"));
    if (QFileInfo(path).size() > kLargestTextFile)
        throw AppError::cannotOpen(path); // a line could be that long
    TextFile::LineReader reader(path);
    QStringList titles;
    QString line;
    // The test uses <= rather than <, so it reads kSequenceCount + 1 lines: the silence title plus
    // five sequence titles.
    while (titles.size() <= kSequenceCount && reader.next(line))
        titles.append(line);
    return titles;
}

void SaveTitles(const DataFolders &folders, const QStringList &titles)
{
    saveUserLines(folders, QStringLiteral("sys\\SoundStr.txt"), titles);
}

QStringList builtinEventNames()
{
    return {QStringLiteral("Entrée dans Brintel (1)"),         QStringLiteral("Commencer à calculer (2)"),
            QStringLiteral("Réponse juste (3)"),               QStringLiteral("Réponse fausse ou tardive (4)"),
            QStringLiteral("Réponse tardive mais juste (5)"),  QStringLiteral("Réponse tardive et fausse (6)"),
            QStringLiteral("Nouveau calcul, mode mental (7)"), QStringLiteral("Quitter Brintel (8)")};
}

QStringList LoadEventNames(const DataFolders &folders, const QString &languageCode)
{
    return readSmallTextFile(LanguageCatalog::soundEventsFile(folders, languageCode));
}

QString ResolveSoundEntry(const QString &entry, const DataFolders &folders)
{
    // The check is case-sensitive, so "AppDir\x.wav" stays a plain path. mid(7) drops "appdir" and
    // its separator, turning "appdir\snd\a.wav" into "snd\a.wav".
    if (entry.startsWith(QLatin1String("appdir"), Qt::CaseSensitive))
        return resolvePath(folders.shared, entry.mid(7));
    return entry;
}

QString MakeSoundEntry(const QString &filePath, const QString &volumeRoot, const QString &programFolder)
{
    // The volume root gets a trailing slash so that a prefix test cannot match a sibling folder,
    // such as "/mnt/stick2" for "/mnt/stick".
    QString root = QDir::fromNativeSeparators(volumeRoot);
    if (!root.endsWith(u'/'))
        root += u'/';
    const QString path = QDir::fromNativeSeparators(filePath);
    // A file outside the volume keeps its full native path.
    if (!path.startsWith(root))
        return QDir::toNativeSeparators(filePath);
    const QString belowRoot = path.mid(root.size());
    const qsizetype slash = belowRoot.indexOf(u'/');
    // The first folder is taken with its trailing slash, ready to compare against the program
    // folder, which also ends in one.
    const QString firstFolder = slash < 0 ? QString() : belowRoot.left(slash + 1);
    QString program = QDir::fromNativeSeparators(programFolder);
    if (!program.endsWith(u'/'))
        program += u'/';
    // For example, root "/mnt/stick/", path "/mnt/stick/prog/snd/a.wav" and program
    // "/mnt/stick/prog/" match case-insensitively, which gives "appdir\snd\a.wav". A file lying
    // directly in the root has no slash and keeps its full path.
    if (slash >= 0 && (root + firstFolder).toLower() == program.toLower())
        return QStringLiteral("appdir") + belowRoot.mid(slash).replace(u'/', u'\\');
    return QDir::toNativeSeparators(filePath);
}

bool canStoreEntry(const QString &entry)
{
    // A line end would split the entry over two lines of the file, so it is rejected before the
    // encoding test.
    if (entry.contains(u'\r') || entry.contains(u'\n'))
        return false;
    return TextFile::decode(TextFile::encode(entry)) == entry;
}

QString defaultEntry(const DataFolders &folders)
{
    // This is plain concatenation, so folders.program must already end with a separator.
    return folders.program + QStringLiteral("default.wav");
}

QStringList ResetSequence(const DataFolders &folders)
{
    // The result is kEventCount copies of the same default entry.
    return QStringList(kEventCount, defaultEntry(folders));
}

} // namespace SoundFiles
