/*
 * Gives the test process its own home. useTemporaryHome points HOME and the XDG variables at one
 * temporary folder held in a function-local static. expectTemporaryHome checks, through a pointer
 * to that folder, that Qt's paths now lie inside it.
 */
#include "testhome.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

namespace {

// Null until useTemporaryHome runs, which expectTemporaryHome reports as a failure.
QTemporaryDir *temporaryHome = nullptr;

} // namespace

void useTemporaryHome()
{
    // Static, so the folder lives until process exit and is removed then; a second call reuses it.
    // QTemporaryDir replaces the XXXXXX with random characters.
    static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/quorvel-test-home-XXXXXX"));
    temporaryHome = &home;
    const QByteArray root = QFile::encodeName(home.path());
    qputenv("HOME", root);
    qputenv("XDG_CONFIG_HOME", root + "/.config");
    qputenv("XDG_DATA_HOME", root + "/.local/share");
    qputenv("XDG_CACHE_HOME", root + "/.cache");
    qputenv("XDG_STATE_HOME", root + "/.local/state");
    // The runtime folder holds sockets, not user files: a sound server's is kept.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        QDir().mkpath(home.path() + QStringLiteral("/runtime"));
        // The XDG base directory rules require the runtime folder to be accessible to its owner
        // only.
        QFile::setPermissions(home.path() + QStringLiteral("/runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", root + "/runtime");
    }
}

void expectTemporaryHome()
{
    ASSERT_NE(temporaryHome, nullptr) << "main() did not call useTemporaryHome()";
    const QString home = temporaryHome->path();
    const passwd *account = getpwuid(getuid());
    ASSERT_NE(account, nullptr);
    // The real home comes from the account's passwd entry; Qt must not fall back to it.
    EXPECT_NE(QDir::homePath(), QFile::decodeName(account->pw_dir));
    EXPECT_EQ(QDir::homePath(), home);
    for (auto location : {QStandardPaths::HomeLocation, QStandardPaths::DocumentsLocation,
                          QStandardPaths::GenericDataLocation, QStandardPaths::GenericConfigLocation,
                          QStandardPaths::GenericCacheLocation, QStandardPaths::AppConfigLocation}) {
        SCOPED_TRACE(static_cast<int>(location));
        // Each location must lie under the temporary home. On failure, SCOPED_TRACE reports the
        // location's enum value.
        EXPECT_TRUE(QStandardPaths::writableLocation(location).startsWith(home))
            << qPrintable(QStandardPaths::writableLocation(location));
    }
}
