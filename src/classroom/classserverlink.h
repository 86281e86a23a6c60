#pragma once

#include <QMap>
#include <QSqlDatabase>
#include <QString>

// What went wrong with the class server, as the user is told it.
enum class ClassProblem {
    None,
    WrongUri,     // not a postgresql:// address, or one holding a password
    NoDriver,     // Qt's PostgreSQL driver is not installed
    Unreachable,  // no server answers there (down, no network, wrong host or port)
    Refused,      // the server answered but refused: unknown role or database, authentication
    NotPrepared,  // the database holds no class: --class-init has not been run
    OtherVersion, // the class was prepared by another version of the program
    Failed,       // the server refused a statement
};

// A libpq address, postgresql://user@host:port/database?key=value&..., taken apart for Qt's
// driver. Passwords never travel in it: libpq reads them from ~/.pgpass.
struct ClassUri
{
    QString host; // a name, an address, or a socket folder
    int port = -1;
    QString database;
    QString user;
    QMap<QString, QString> options; // the query's other keys (sslmode, connect_timeout, ...)

    // nullopt-like: 'error' set when the text is not a usable address.
    static ClassUri parse(const QString &text, QString *error);
    // The address as given, without a password: fit to show.
    static QString shown(const QString &text);
};

namespace ClassServerLink {

inline constexpr int kSchemaVersion = 1;

// A connection named 'name' to the server at 'uri'; on failure the connection is removed and
// 'problem' with 'detail' say why.
bool connect(const QString &uri, const QString &name, ClassProblem &problem, QString &detail);
void disconnect(const QString &name);

// Checks that the database holds a class of this version.
ClassProblem checkSchema(QSqlDatabase &db, QString &detail);

// Which kind of failure the driver's text describes: Unreachable or Refused.
ClassProblem classify(const QString &driverText);

// A one-line English explanation for the command line.
QString describe(ClassProblem problem, const QString &uri, const QString &detail);

} // namespace ClassServerLink
