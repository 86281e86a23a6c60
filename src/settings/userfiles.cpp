#include "userfiles.h"

#include "apperror.h"
#include "pathresolve.h"
#include "textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const char *const kUserTemplates[] = {
    "Sys\\Multable.ini", "Sys\\choices.txt", "Sys\\Sound1.txt", "Sys\\Sound2.txt",
    "Sys\\Sound3.txt",   "Sys\\Sound4.txt",  "Sys\\Sound5.txt", "Sys\\SoundStr.txt",
};

} // namespace

void FileCopy(const QString &source, const QString &destination)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        throw AppError::cannotOpen(source);
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        throw AppError::cannotOpen(source);
    QSaveFile out(destination);
    // Unbuffered, as TextFile::writeLines: a failed write must not commit an empty file.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || out.write(bytes) != bytes.size() || !out.commit())
        throw AppError::cannotCreate(destination);
}

void CopyUserFiles(const DataFolders &folders)
{
    const QString sys = resolvePath(folders.user, QStringLiteral("Sys"));
    if (!QFileInfo(sys).isDir())
        QDir().mkpath(sys); // a failure shows up as "Cannot create file" below
    // Each copy is written whole and reaches the disk before it takes its name, as FileCopy's do,
    // and the copies take their names in the templates' order, the first failure stopping there.
    // Only the waits for the disk run side by side: one after the other, they were most of a first
    // start's time before the window.
    struct Copy
    {
        std::unique_ptr<QTemporaryFile> file;
        QString target;
        bool synced = false;
    };
    std::vector<Copy> copies;
    std::optional<AppError> stop;
    const mode_t umask = ::umask(0); // a temporary file is private; the copies get what a new file gets
    ::umask(umask);
    for (const char *name : kUserTemplates) {
        const QString target = resolvePath(folders.user, QString::fromLatin1(name));
        if (QFileInfo(target).isFile())
            continue;
        const QString source = resolvePath(folders.shared, QString::fromLatin1(name));
        QFile in(source);
        const QByteArray bytes = in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
        if (!in.isOpen() || in.error() != QFileDevice::NoError) {
            stop = AppError::cannotOpen(source);
            break;
        }
        auto out = std::make_unique<QTemporaryFile>(target + QStringLiteral(".XXXXXX"));
        if (!out->open() || ::fchmod(out->handle(), 0666 & ~umask) != 0 || out->write(bytes) != bytes.size()
            || !out->flush()) {
            stop = AppError::cannotCreate(target);
            break;
        }
        copies.push_back({std::move(out), target});
    }
    std::vector<std::thread> waits;
    for (Copy &copy : copies)
        waits.emplace_back([&copy, handle = copy.file->handle()] { copy.synced = ::fdatasync(handle) == 0; });
    for (std::thread &wait : waits)
        wait.join();
    for (Copy &copy : copies) {
        copy.file->close();
        if (!copy.synced || ::rename(QFile::encodeName(copy.file->fileName()).constData(),
                                     QFile::encodeName(copy.target).constData()) != 0)
            throw AppError::cannotCreate(copy.target); // this and the later copies are removed
        copy.file->setAutoRemove(false);
    }
    if (stop)
        throw *stop;
}

QStringList defaultOperationNames()
{
    return {QStringLiteral("Operator: Multiply"), QStringLiteral("Operator: Divide"),
            QStringLiteral("Operator: Alternate"), QStringLiteral("Operator: Random")};
}

void writeDefaultOperationLists(const DataFolders &folders)
{
    const QString english = resolvePath(folders.shared, QStringLiteral("sys\\enOpSel.txt"));
    if (QFileInfo(english).isFile())
        return;
    TextFile::writeLines(english, defaultOperationNames());
    TextFile::writeLines(resolvePath(folders.shared, QStringLiteral("sys\\frOpSel.txt")),
                         {QStringLiteral("Operateur: Multiplier"), QStringLiteral("Operateur: Diviser"),
                          QString::fromUtf8("Operateur: Alterné"), QString::fromUtf8("Operateur: Aléatoire")});
}
