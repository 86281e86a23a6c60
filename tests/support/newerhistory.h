#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

// Writes at 'path' an answer history whose schema version (99) is newer than any this program
// knows, so the program must leave it alone. False when the file cannot be made.
inline bool writeNewerHistory(const QString &path)
{
    const QString connection = QStringLiteral("newer history");
    bool made = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        made = db.open() && QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = 99"));
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return made;
}
