/*
 * Keeps the answer history in an SQLite file through a uniquely named Qt SQL connection. open()
 * connects, then prepare() checks the stored version, switches to WAL, creates or verifies the
 * answers table and migrates a version 1 file to learners in one transaction. When SQLite reports
 * the file as not a database or corrupt, it renames the file aside and starts a fresh one.
 * openForReading() connects read-only and only checks the schema. Once open, append() inserts
 * through one prepared query kept per connection, records() reads answers filtered by moment and
 * current learner, and clear() deletes them.
 */
#include "historystore.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

namespace {

const QString kDriver = QStringLiteral("QSQLITE");
// SQLite's result codes for a file that is not a database, or a damaged one.
constexpr const char *kNotADatabase = "26";
constexpr const char *kCorrupt = "11";

// The version 1 table; IF NOT EXISTS leaves an existing table alone, so its columns are verified
// separately by kCheckColumns.
const char *const kCreateTable =
    "CREATE TABLE IF NOT EXISTS answers ("
    " id INTEGER PRIMARY KEY,"
    " moment INTEGER NOT NULL,"
    " table_no INTEGER NOT NULL,"
    " multiplier INTEGER NOT NULL,"
    " operation INTEGER NOT NULL,"
    " crossed INTEGER NOT NULL,"
    " replayed INTEGER NOT NULL,"
    " verdict INTEGER NOT NULL,"
    " answer TEXT NOT NULL,"
    " thinking_ms INTEGER NOT NULL)";
// Serves the "moment >= ?" filter in records().
const char *const kCreateIndex = "CREATE INDEX IF NOT EXISTS answers_moment ON answers(moment)";

// Version 2: learners. Answers stored before keep no learner until one adopts them; each answer
// gets a unique id, so a server that receives it twice can tell.
const char *const kLearnerSteps[] = {
    "ALTER TABLE answers ADD COLUMN learner INTEGER",
    "ALTER TABLE answers ADD COLUMN uid TEXT",
    "ALTER TABLE answers ADD COLUMN sent INTEGER NOT NULL DEFAULT 0",
    "UPDATE answers SET uid = lower(hex(randomblob(16))) WHERE uid IS NULL",
    "CREATE TABLE IF NOT EXISTS learners (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, tables TEXT)",
    "CREATE UNIQUE INDEX IF NOT EXISTS answers_uid ON answers(uid)",
    "CREATE INDEX IF NOT EXISTS answers_learner ON answers(learner, moment)",
    "PRAGMA user_version = 2",
};
// LIMIT 0 fetches no rows: the statement fails only when the table or a named column is missing,
// which is how a table of another shape is caught.
const char *const kCheckColumns = "SELECT id, moment, table_no, multiplier, operation, crossed, replayed,"
                                  " verdict, answer, thinking_ms FROM answers LIMIT 0";
// One statement covers the new answer columns and every learners column; it fails if any is
// missing.
const char *const kCheckLearnerColumns = "SELECT a.learner, a.uid, a.sent, l.id, l.name, l.tables"
                                         " FROM answers a, learners l LIMIT 0";

// Each connect() needs a name not yet registered with QSqlDatabase, since names identify
// connections; the counter starts at 1 and only grows.
int nextConnectionNumber()
{
    static int number = 0;
    return ++number;
}

} // namespace

HistoryStore::~HistoryStore()
{
    disconnect();
}

void HistoryStore::disconnect()
{
    // The prepared insert runs on this connection, so it is released before the connection is
    // closed and removed.
    m_insert.reset();
    if (m_connection.isEmpty())
        return;
    // The false argument fetches the connection without reopening it just to close it.
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
    m_connection.clear();
}

bool HistoryStore::connect(const QString &path, bool readOnly)
{
    const QString name = QStringLiteral("quorvel-history-%1").arg(nextConnectionNumber());
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(kDriver, name);
        db.setDatabaseName(path);
        if (readOnly)
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            m_connection = name;
            return true;
        }
        m_error = db.lastError().text();
    }
    QSqlDatabase::removeDatabase(name);
    return false;
}

bool HistoryStore::run(QSqlQuery &q, const QString &sql) const
{
    if (q.exec(sql))
        return true;
    m_error = q.lastError().text();
    return false;
}

// Reads or sets up the schema; false when the file is not a usable history of ours.
bool HistoryStore::prepare()
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery q(db);
    // Each failing step records whether SQLite's own code marks the file as not a database or as
    // corrupt; m_damaged reflects the last failed step only.
    const auto step = [&](const QString &sql) {
        if (run(q, sql))
            return true;
        const QString code = q.lastError().nativeErrorCode();
        m_damaged = code == QLatin1StringView(kNotADatabase) || code == QLatin1StringView(kCorrupt);
        return false;
    };
    // A brand-new file reports version 0.
    if (!step(QStringLiteral("PRAGMA user_version")) || !q.next())
        return false;
    const int version = q.value(0).toInt();
    // A newer version is refused without setting m_damaged, so open() leaves that file untouched.
    if (version > kSchemaVersion) {
        m_error = QStringLiteral("history written by a newer version (%1)").arg(version);
        return false;
    }
    // WAL journaling with NORMAL sync keeps the per-answer commits cheap.
    if (!step(QStringLiteral("PRAGMA journal_mode=WAL")) || !step(QStringLiteral("PRAGMA synchronous=NORMAL")))
        return false;
    if (!step(QString::fromLatin1(kCreateTable)))
        return false;
    // A database with some other table of that name fails here rather than on the first answer.
    if (!step(QString::fromLatin1(kCheckColumns))) {
        // The table exists but lacks a needed column, so the file counts as not ours and open()
        // may set it aside.
        m_damaged = true;
        return false;
    }
    if (!step(QString::fromLatin1(kCreateIndex)))
        return false;
    // Opening a history of this version writes nothing to it.
    if (version < 2 && !migrateToLearners(q))
        return false;
    // Checked after any migration, so a version 2 file missing a learner column also counts as
    // damaged.
    if (!step(QString::fromLatin1(kCheckLearnerColumns))) {
        m_damaged = true;
        return false;
    }
    m_hasLearners = true;
    return true;
}

// All or nothing: a failed step leaves the file at version 1, whole.
bool HistoryStore::migrateToLearners(QSqlQuery &q)
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.transaction()) {
        m_error = db.lastError().text();
        return false;
    }
    for (const char *sql : kLearnerSteps) {
        if (!run(q, QString::fromLatin1(sql))) {
            // Ends q's statement so that none is still active when the transaction is rolled back.
            q.finish();
            db.rollback();
            return false;
        }
    }
    if (db.commit())
        return true;
    m_error = db.lastError().text();
    db.rollback();
    return false;
}

void HistoryStore::startOpening(const QString &path)
{
    // Closing the old connection first also drops the prepared insert of the previous file.
    disconnect();
    m_path = path;
    m_setAside.clear();
    m_error.clear();
    m_damaged = false;
    m_hasLearners = false;
}

HistoryStore::OpenResult HistoryStore::open(const QString &path)
{
    startOpening(path);
    if (!QSqlDatabase::isDriverAvailable(kDriver)) {
        m_error = QStringLiteral("no SQLite driver");
        return OpenResult::Unavailable;
    }
    if (connect(path) && prepare())
        return OpenResult::Opened;
    // No connection may hold the file while it is renamed below.
    disconnect();

    // A file that is not a history of ours is kept under a new name. Any other trouble (a
    // read-only file or folder, a full disk, a newer version) leaves the file as it is.
    if (!m_damaged || !QFileInfo::exists(path))
        return OpenResult::Unavailable;
    // The aside name adds a UTC time stamp to the second, so several damaged files can sit side by
    // side.
    const QString aside = path + QStringLiteral(".damaged-")
                          + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    if (!QFile::rename(path, aside))
        return OpenResult::Unavailable;
    m_setAside = aside;
    // The WAL and shared-memory side files move with the main file, so the fresh file starts
    // without the old journal.
    for (const char *suffix : {"-wal", "-shm"})
        QFile::rename(path + QLatin1StringView(suffix), aside + QLatin1StringView(suffix));
    // m_setAside stays set even if the fresh file also fails, so the caller can still learn where
    // the old one went.
    if (connect(path) && prepare())
        return OpenResult::Replaced;
    disconnect();
    return OpenResult::Unavailable;
}

bool HistoryStore::openForReading(const QString &path)
{
    startOpening(path);
    // Checked first, so a missing file is reported as such rather than as a driver error.
    if (!QFileInfo::exists(path)) {
        m_error = QStringLiteral("no such file");
        return false;
    }
    if (!QSqlDatabase::isDriverAvailable(kDriver)) {
        m_error = QStringLiteral("no SQLite driver");
        return false;
    }
    if (!connect(path, true))
        return false;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (q.exec(QStringLiteral("PRAGMA user_version")) && q.next()) {
        const int version = q.value(0).toInt();
        if (version > kSchemaVersion) {
            m_error = QStringLiteral("history written by a newer version (%1)").arg(version);
        } else if (q.exec(QString::fromLatin1(kCheckColumns))) {
            // A version 1 history is read as it is: its answers have no learner yet.
            m_hasLearners = version >= 2 && q.exec(QString::fromLatin1(kCheckLearnerColumns));
            // A version 1 file is accepted without learners; a version 2 file must have every
            // learner column.
            return version < 2 || m_hasLearners;
        }
    }
    // The newer-version message wins over the query's own error.
    if (m_error.isEmpty())
        m_error = q.lastError().text();
    // The query is released so that none still uses the connection when disconnect() removes it.
    q = QSqlQuery();
    disconnect();
    return false;
}

int HistoryStore::schemaVersion() const
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (!isOpen() || !q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
        return 0;
    return q.value(0).toInt();
}

bool HistoryStore::append(const AnswerRecord &record)
{
    if (!isOpen())
        return false;
    // Prepared on the first append after a connect; disconnect() resets it, so each connection
    // prepares its own.
    if (!m_insert) {
        m_insert = std::make_unique<QSqlQuery>(QSqlDatabase::database(m_connection, false));
        m_insert->prepare(QStringLiteral("INSERT INTO answers (moment, table_no, multiplier, operation, crossed,"
                                         " replayed, verdict, answer, thinking_ms, learner, uid)"
                                         " VALUES (?,?,?,?,?,?,?,?,?,?,?)"));
    }
    const JudgedAnswer &j = record.judged;
    // The binds must follow the column order of the INSERT above.
    m_insert->addBindValue(record.moment);
    m_insert->addBindValue(j.table);
    m_insert->addBindValue(j.multiplier);
    m_insert->addBindValue(int(j.operation));
    m_insert->addBindValue(int(j.crossed));
    m_insert->addBindValue(int(j.replayed));
    m_insert->addBindValue(int(j.verdict));
    // The answer column is NOT NULL, and a null QString would bind as NULL, so it becomes an empty
    // string.
    m_insert->addBindValue(j.answer.isNull() ? QStringLiteral("") : j.answer);
    m_insert->addBindValue(record.thinkingMs);
    // With no current learner, a null qint64 stores SQL NULL, which adoptAnswersWithoutLearner()
    // can later claim.
    m_insert->addBindValue(m_learner ? QVariant(m_learner) : QVariant(QMetaType::fromType<qint64>()));
    // A fresh UUID per row as 32 hex digits without braces or dashes; the unique index on uid
    // rejects a repeat.
    m_insert->addBindValue(QString::fromLatin1(QUuid::createUuid().toByteArray(QUuid::Id128)));
    if (m_insert->exec())
        return true;
    m_error = m_insert->lastError().text();
    return false;
}

QVector<AnswerRecord> HistoryStore::records(qint64 sinceMs, bool *readable, Fields fields) const
{
    QVector<AnswerRecord> out;
    // Any failure returns an empty list, so rows read before the error are not handed out.
    const auto fail = [&](const QSqlError &error) {
        if (readable)
            *readable = false;
        m_error = error.text();
        return QVector<AnswerRecord>();
    };
    if (readable)
        *readable = true;
    if (!isOpen()) {
        if (readable)
            *readable = false;
        return out;
    }
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.setForwardOnly(true);
    // Without learner columns (a version 1 file read as it is) every answer is read, whatever
    // learner is current.
    const QString learnerFilter = m_learner && m_hasLearners ? QStringLiteral(" AND learner = ?") : QString();
    if (fields == Fields::All)
        q.prepare(QStringLiteral("SELECT moment, table_no, multiplier, operation, crossed, replayed, verdict,"
                                 " answer, thinking_ms FROM answers WHERE moment >= ?%1 ORDER BY id")
                      .arg(learnerFilter));
    else // the small numbers packed into one by SQLite: a third of the values to fetch
        q.prepare(QStringLiteral(
            "SELECT moment, thinking_ms,"
            " CASE WHEN table_no BETWEEN 0 AND 255 THEN table_no ELSE 0 END"
            " + 256 * CASE WHEN multiplier BETWEEN 0 AND 255 THEN multiplier ELSE 0 END"
            " + 65536 * (operation = 1) + 131072 * (crossed <> 0) + 262144 * (replayed <> 0)"
            " + 1048576 * CASE WHEN verdict BETWEEN 0 AND 5 THEN verdict ELSE 15 END"
            " FROM answers WHERE moment >= ?%1 ORDER BY id")
                      .arg(learnerFilter));
    // Bound in the order of the ? marks: the moment first, then the learner when filtered.
    q.addBindValue(sinceMs);
    if (!learnerFilter.isEmpty())
        q.addBindValue(m_learner);
    if (!q.exec())
        return fail(q.lastError());
    while (q.next()) {
        AnswerRecord r;
        int verdict = 0;
        r.moment = q.value(0).toLongLong();
        if (fields == Fields::All) {
            r.judged.table = q.value(1).toInt();
            r.judged.multiplier = q.value(2).toInt();
            r.judged.operation = q.value(3).toInt() == 1 ? FactOperation::Divide : FactOperation::Multiply;
            r.judged.crossed = q.value(4).toInt() != 0;
            r.judged.replayed = q.value(5).toInt() != 0;
            verdict = q.value(6).toInt();
            r.judged.answer = q.value(7).toString();
            r.thinkingMs = q.value(8).toLongLong();
        } else {
            r.thinkingMs = q.value(1).toLongLong();
            // Bits 0-7 hold the table, 8-15 the multiplier, 16 the division mark, 17 crossed, 18
            // replayed and 20-23 the verdict. For example, table 7, multiplier 8, divide, verdict
            // 2 packs to 7 + 2048 + 65536 + 2097152 = 2164743, which decodes back to 7, 8, 1 and
            // 2. Out-of-range tables and multipliers arrive as 0.
            const qint64 packed = q.value(2).toLongLong();
            r.judged.table = int(packed & 0xFF);
            r.judged.multiplier = int(packed >> 8 & 0xFF);
            r.judged.operation = packed >> 16 & 1 ? FactOperation::Divide : FactOperation::Multiply;
            r.judged.crossed = packed >> 17 & 1;
            r.judged.replayed = packed >> 18 & 1;
            verdict = int(packed >> 20 & 0xF);
        }
        // This also drops rows whose packed verdict came out as 15.
        if (verdict < int(Verdict::Right) || verdict > int(Verdict::Revealed))
            continue; // written by a later version: not ours to judge
        r.judged.verdict = Verdict(verdict);
        out.append(r);
    }
    // A damaged page ends the reading early, with an error.
    if (q.lastError().isValid())
        return fail(q.lastError());
    return out;
}

bool HistoryStore::clear()
{
    if (!isOpen())
        return false;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    // With no current learner every answer is deleted, those of all learners included.
    if (m_learner) {
        q.prepare(QStringLiteral("DELETE FROM answers WHERE learner = ?"));
        q.addBindValue(m_learner);
    } else {
        q.prepare(QStringLiteral("DELETE FROM answers"));
    }
    if (q.exec())
        return true;
    m_error = q.lastError().text();
    return false;
}
