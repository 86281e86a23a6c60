/*
 * Runs a throwaway PostgreSQL 15 server for tests. start makes a temporary folder and builds a
 * cluster with initdb using trust auth, then launch forks postgres listening only on a Unix socket
 * and polls with psql until it answers. kill drops the whole process group at once and restart
 * brings it back on the same data folder and port; stop asks the server to quit, then forces it.
 * psql runs one statement and returns its rows as lines, and uri builds the connection string the
 * sender uses. When running as root, initdb and postgres run under the postgres account through
 * setpriv.
 */
#include "postgresserver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>

#include <fcntl.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The fixed install folder; missingReason checks every tool the server needs there.
const QString kBinFolder = QStringLiteral("/usr/lib/postgresql/15/bin/");
// How long launch keeps polling for the server to answer.
constexpr int kReadyMs = 30000;

// A TCP port that nothing listens on now; the server's socket file is named after it.
int freePort()
{
    // Binding port 0 on loopback lets the kernel choose a free port; the socket is closed before
    // returning, and 0 comes back on any failure.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    if (fd >= 0)
        ::close(fd);
    return port;
}

// initdb and postgres refuse to run as root: the tests, run as root, hand them to this account.
const passwd *serverAccount()
{
    // Not root: nullptr, and commands run unchanged as the current user.
    return ::geteuid() == 0 ? ::getpwnam("postgres") : nullptr;
}

// Changes the owner of path and everything under it, stopping at the first failure.
bool chownTree(const QString &path, uid_t uid, gid_t gid)
{
    if (::chown(QFile::encodeName(path).constData(), uid, gid) != 0)
        return false;
    if (QFileInfo(path).isDir()) {
        for (const QFileInfo &entry : QDir(path).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
            if (!chownTree(entry.filePath(), uid, gid))
                return false;
    }
    return true;
}

// The client tools take no settings from the test's own environment.
QProcessEnvironment cleanEnvironment()
{
    // Drops every variable starting with PG, such as a host or password, so none can redirect
    // initdb or psql.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &key : environment.keys())
        if (key.startsWith(QLatin1String("PG")))
            environment.remove(key);
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    return environment;
}

} // namespace

QString PostgresServer::missingReason()
{
    for (const char *tool : {"initdb", "postgres", "psql", "pg_ctl"})
        if (!QFileInfo(kBinFolder + QLatin1StringView(tool)).isExecutable())
            return QStringLiteral("PostgreSQL 15 is not installed (no %1%2; Debian's postgresql-15)")
                .arg(kBinFolder, QLatin1StringView(tool));
    // As root the server can run only under the postgres account, so a missing account is also a
    // reason.
    if (::geteuid() == 0 && !serverAccount())
        return QStringLiteral("running as root and there is no 'postgres' account to run the server");
    return {};
}

PostgresServer::PostgresServer() = default;

PostgresServer::~PostgresServer()
{
    stop();
}

QString PostgresServer::bin(const QString &tool) const
{
    return kBinFolder + tool;
}

QStringList PostgresServer::asServerUser(const QStringList &command) const
{
    const passwd *account = serverAccount();
    if (!account)
        return command;
    // setpriv runs the command in place (no fork), so the process id is the server's own.
    return QStringList{QStandardPaths::findExecutable(QStringLiteral("setpriv")), QStringLiteral("--reuid=%1").arg(account->pw_uid),
                       QStringLiteral("--regid=%1").arg(account->pw_gid), QStringLiteral("--clear-groups"),
                       QStringLiteral("--")}
           + command;
}

bool PostgresServer::start()
{
    m_error = missingReason();
    if (!m_error.isEmpty())
        return false;
    // QTemporaryDir deletes the folder and the cluster when it is destroyed; a second start
    // replaces the old one.
    m_folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/quorvel-pg-XXXXXX"));
    if (!m_folder->isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    const QString root = m_folder->path();
    m_dataFolder = root + QStringLiteral("/data");
    m_socketFolder = root + QStringLiteral("/socket");
    QDir().mkpath(m_socketFolder);
    // The postgres account must own the whole tree to write data, the socket and the log.
    if (const passwd *account = serverAccount()) {
        if (!chownTree(root, account->pw_uid, account->pw_gid)) {
            m_error = QStringLiteral("cannot give %1 to the postgres account").arg(root);
            return false;
        }
    }
    // Chosen once: restart reuses it, so URIs handed out earlier stay valid.
    m_port = freePort();

    QProcess initdb;
    initdb.setProcessEnvironment(cleanEnvironment());
    initdb.setProcessChannelMode(QProcess::MergedChannels);
    // The admin role is created as superuser and trust auth lets psql in with no password;
    // --no-sync saves time.
    const QStringList command = asServerUser({bin(QStringLiteral("initdb")), QStringLiteral("-D"), m_dataFolder,
                                              QStringLiteral("-U"), adminRole(), QStringLiteral("--auth=trust"),
                                              QStringLiteral("-E"), QStringLiteral("UTF8"),
                                              QStringLiteral("--locale=C.UTF-8"), QStringLiteral("--no-sync")});
    initdb.start(command.first(), command.mid(1));
    // Fails on a timeout, a crash or a nonzero exit, keeping the tool's output as the error.
    if (!initdb.waitForFinished(120000) || initdb.exitStatus() != QProcess::NormalExit || initdb.exitCode() != 0) {
        m_error = QStringLiteral("initdb failed: ") + QString::fromLocal8Bit(initdb.readAll());
        return false;
    }
    return launch();
}

bool PostgresServer::restart()
{
    // Only after start has built a cluster and while no server runs.
    return m_folder && !isRunning() && launch();
}

bool PostgresServer::launch()
{
    // Empty listen_addresses turns off TCP, so the server is reached through the socket folder
    // alone; max_connections 60 leaves room for the 30 computers test.
    const QStringList command =
        asServerUser({bin(QStringLiteral("postgres")), QStringLiteral("-D"), m_dataFolder, QStringLiteral("-p"),
                      QString::number(m_port), QStringLiteral("-c"), QStringLiteral("listen_addresses="),
                      QStringLiteral("-c"), QStringLiteral("unix_socket_directories=") + m_socketFolder,
                      QStringLiteral("-c"), QStringLiteral("shared_buffers=16MB"), QStringLiteral("-c"),
                      QStringLiteral("max_connections=60"), QStringLiteral("-c"), QStringLiteral("fsync=off")});
    const QByteArray log = QFile::encodeName(m_folder->path() + QStringLiteral("/server.log"));
    // The arguments are encoded before fork, so the child only has to pass a ready argv to exec.
    std::vector<QByteArray> arguments;
    for (const QString &argument : command)
        arguments.push_back(QFile::encodeName(argument));
    std::vector<char *> argv;
    for (QByteArray &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    // A session of its own, so that kill() reaches the postmaster and its backends together.
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Only async-signal-safe calls here: other threads of the test may hold locks.
        ::setsid();
        // Appends, so the log keeps the output of every launch of this server.
        const int out = ::open(log.constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (out >= 0) {
            ::dup2(out, 1);
            ::dup2(out, 2);
        }
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    if (pid < 0) {
        m_error = QStringLiteral("cannot start the server");
        return false;
    }
    m_pid = pid;

    QElapsedTimer waited;
    waited.start();
    // Polls every 100 ms; if the child has already exited, waitpid reaps it and the loop stops
    // early.
    while (waited.elapsed() < kReadyMs) {
        bool ok = false;
        psql(QStringLiteral("SELECT 1"), QStringLiteral("postgres"), adminRole(), &ok);
        if (ok)
            return true;
        int status = 0;
        if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = 0;
            break;
        }
        QThread::msleep(100);
    }
    QFile file(QFile::decodeName(log));
    file.open(QIODevice::ReadOnly);
    // Only the last 2000 bytes of the log go into the error.
    m_error = QStringLiteral("the server did not start: ") + QString::fromLocal8Bit(file.readAll().right(2000));
    kill();
    return false;
}

void PostgresServer::stop()
{
    if (m_pid <= 0)
        return;
    ::kill(m_pid, SIGINT); // fast shut-down: open sessions are ended, then the server stops
    int status = 0;
    // Waits up to 300 x 50 ms, that is 15 s, for the postmaster to exit.
    for (int i = 0; i < 300 && ::waitpid(m_pid, &status, WNOHANG) != m_pid; ++i)
        QThread::msleep(50);
    ::kill(-m_pid, SIGKILL);
    ::waitpid(m_pid, &status, WNOHANG);
    m_pid = 0;
}

void PostgresServer::kill()
{
    if (m_pid <= 0)
        return;
    ::kill(-m_pid, SIGKILL);
    int status = 0;
    ::waitpid(m_pid, &status, 0);
    // The backends are gone once the group's signal is delivered; wait for the last of them, as
    // a new postmaster refuses to start while an old backend still holds the shared memory.
    for (int i = 0; i < 100 && ::kill(-m_pid, 0) == 0; ++i)
        QThread::msleep(20);
    m_pid = 0;
}

QString PostgresServer::uri(const QString &role, const QString &database) const
{
    // The socket folder is percent-encoded, so /tmp/x/socket becomes %2Ftmp%2Fx%2Fsocket, as in
    // the URI of RetriesWithAGrowingDelay.
    return QStringLiteral("postgresql://%1@/%2?host=%3&port=%4")
        .arg(role, database, QString::fromLatin1(QUrl::toPercentEncoding(m_socketFolder)), QString::number(m_port));
}

QStringList PostgresServer::psql(const QString &sql, const QString &database, const QString &role, bool *ok)
{
    QProcess process;
    process.setProcessEnvironment(cleanEnvironment());
    // -X skips psqlrc, -A and -t print bare rows joined by |, and ON_ERROR_STOP turns an SQL error
    // into a nonzero exit, giving lines such as 300 that the tests compare.
    process.start(bin(QStringLiteral("psql")),
                  {QStringLiteral("-X"), QStringLiteral("-A"), QStringLiteral("-t"), QStringLiteral("-q"),
                   QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-h"), m_socketFolder,
                   QStringLiteral("-p"), QString::number(m_port), QStringLiteral("-U"), role, QStringLiteral("-d"),
                   database, QStringLiteral("-c"), sql});
    const bool done = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
                      && process.exitCode() == 0;
    if (ok)
        *ok = done;
    if (!done) {
        m_error = QString::fromLocal8Bit(process.readAllStandardError());
        return {};
    }
    // Empty lines are dropped, so a statement that returns no rows gives an empty list.
    return QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

bool PostgresServer::createDatabase(const QString &name)
{
    bool ok = false;
    // Quoted, so the name keeps its case.
    psql(QStringLiteral("CREATE DATABASE \"%1\"").arg(name), QStringLiteral("postgres"), adminRole(), &ok);
    return ok;
}

bool PostgresServer::requirePassword(const QString &role)
{
    QFile file(m_dataFolder + QStringLiteral("/pg_hba.conf"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray rules = file.readAll();
    file.close();
    // The first line that matches decides.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Put in front of the existing rules so it matches first: local connections for this role must
    // give a scram-sha-256 password.
    file.write("local all " + role.toUtf8() + " scram-sha-256\n" + rules);
    file.close();
    bool ok = false;
    // A reload applies the new rules without restarting the server.
    psql(QStringLiteral("SELECT pg_reload_conf()"), QStringLiteral("postgres"), adminRole(), &ok);
    return ok;
}
