// The learner part of the answer history.
#include "historystore.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <initializer_list>

namespace {

// The ticked tables as one text, "2 7 12"; an empty choice is an empty text, not a missing one.
QString joinTables(const QStringList &tables)
{
    // Joining an empty list gives a null string, which would be bound as SQL NULL and read back by
    // learners() as "no tables stored"; an empty string keeps "none ticked" distinct.
    const QString text = tables.join(u' ');
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace

QVector<Learner> HistoryStore::learners() const
{
    QVector<Learner> out;
    // m_hasLearners is false for a version 1 file opened for reading, which has no learners table.
    if (!isOpen() || !m_hasLearners)
        return out;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (!run(q, QStringLiteral("SELECT id, name, tables FROM learners ORDER BY id")))
        return out;
    while (q.next()) {
        Learner learner{q.value(0).toLongLong(), q.value(1).toString(), std::nullopt};
        // A NULL column stays nullopt; an empty text becomes an empty list because empty parts are
        // skipped.
        if (!q.value(2).isNull())
            learner.tables = q.value(2).toString().split(u' ', Qt::SkipEmptyParts);
        out.append(learner);
    }
    return out;
}

std::optional<qint64> HistoryStore::addLearner(const QString &name)
{
    if (!isOpen() || !m_hasLearners)
        return std::nullopt;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("INSERT INTO learners (name) VALUES (?)"));
    q.addBindValue(name);
    if (!q.exec()) {
        m_error = q.lastError().text();
        return std::nullopt;
    }
    // The new row's INTEGER PRIMARY KEY, which the caller uses as the learner's id. A name already
    // present fails the table's UNIQUE constraint and returns nullopt.
    return q.lastInsertId().toLongLong();
}

namespace {

// Runs one statement with its values; false (with the error) when it fails.
bool execute(const QString &connection, const QString &sql, std::initializer_list<QVariant> values, QString &error)
{
    // Uses the named connection without opening it; values are bound in the order given, matching
    // the ? marks.
    QSqlQuery q(QSqlDatabase::database(connection, false));
    q.prepare(sql);
    for (const QVariant &value : values)
        q.addBindValue(value);
    if (q.exec())
        return true;
    error = q.lastError().text();
    return false;
}

} // namespace

bool HistoryStore::renameLearner(qint64 id, const QString &name)
{
    // Each of these updates returns false without touching the database when no file with learners
    // is open.
    return isOpen() && m_hasLearners
           && execute(m_connection, QStringLiteral("UPDATE learners SET name = ? WHERE id = ?"), {name, id}, m_error);
}

bool HistoryStore::setLearnerTables(qint64 id, const QStringList &tables)
{
    return isOpen() && m_hasLearners
           && execute(m_connection, QStringLiteral("UPDATE learners SET tables = ? WHERE id = ?"),
                      {joinTables(tables), id}, m_error);
}

bool HistoryStore::adoptAnswersWithoutLearner(qint64 id)
{
    // Only answers whose learner is NULL change, so answers already owned by a learner keep their
    // owner.
    return isOpen() && m_hasLearners
           && execute(m_connection, QStringLiteral("UPDATE answers SET learner = ? WHERE learner IS NULL"), {id},
                      m_error);
}

bool HistoryStore::removeLearner(qint64 id)
{
    if (!isOpen() || !m_hasLearners)
        return false;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    // One transaction, so the answers and the learner go together or not at all.
    if (!db.transaction()) {
        m_error = db.lastError().text();
        return false;
    }
    // The answers are deleted first; if either delete fails, m_error holds that statement's error.
    if (execute(m_connection, QStringLiteral("DELETE FROM answers WHERE learner = ?"), {id}, m_error)
        && execute(m_connection, QStringLiteral("DELETE FROM learners WHERE id = ?"), {id}, m_error)) {
        if (db.commit())
            return true;
        m_error = db.lastError().text();
    }
    // Reached on a failed delete or a failed commit; the file returns to how it was before the
    // transaction began.
    db.rollback();
    return false;
}
