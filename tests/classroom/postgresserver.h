#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <sys/types.h>

// A PostgreSQL 15 server of the test's own: a cluster made by initdb in a temporary folder, run
// by an ordinary user (the postgres account when the test runs as root), reached only through a
// unix socket in that folder on a port that no other server uses. Local connections are trusted,
// so any role can log in without a password. Stopped and removed with the object.
class PostgresServer
{
public:
    // Empty when the server binaries are installed; otherwise why the tests cannot run.
    static QString missingReason();

    PostgresServer();
    ~PostgresServer();
    PostgresServer(const PostgresServer &) = delete;
    PostgresServer &operator=(const PostgresServer &) = delete;

    // initdb and start; false with error() when either failed.
    bool start();
    // Starts the cluster made by start() again, after stop() or kill().
    bool restart();
    // A clean shut-down, waiting for it.
    void stop();
    // SIGKILL to the postmaster and every backend at once, as a power cut would leave them.
    void kill();
    bool isRunning() const { return m_pid > 0; }
    const QString &error() const { return m_error; }

    const QString &socketFolder() const { return m_socketFolder; }
    int port() const { return m_port; }
    static QString adminRole() { return QStringLiteral("quorvel_admin"); }
    // postgresql://ROLE@/DATABASE?host=SOCKETFOLDER&port=PORT
    QString uri(const QString &role, const QString &database) const;

    // Runs SQL through psql as 'role' on 'database'; the output's rows, fields split by '|'.
    // Returns nullopt-like empty list and sets error() on failure; 'ok' tells which.
    QStringList psql(const QString &sql, const QString &database = QStringLiteral("postgres"),
                     const QString &role = adminRole(), bool *ok = nullptr);
    bool createDatabase(const QString &name);
    // From now on 'role' logs in only with its password (SCRAM), as on a real server.
    bool requirePassword(const QString &role);

private:
    bool launch();
    QString bin(const QString &tool) const;
    QStringList asServerUser(const QStringList &command) const;

    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_dataFolder;
    QString m_socketFolder;
    int m_port = 0;
    pid_t m_pid = 0;
    QString m_error;
};
