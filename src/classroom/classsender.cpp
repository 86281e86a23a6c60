#include "classsender.h"

#include "classschema.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>
#include <QVariant>

#include <sys/stat.h>

namespace {

int nextSenderNumber()
{
    static std::atomic<int> number{0};
    return ++number;
}

// Which file a path names now: a history set aside and started anew is another file.
quint64 fileIdentity(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return quint64(info.st_ino) ^ (quint64(info.st_dev) << 40);
}

qint64 monotonicMs()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed() + 1; // never 0, which means "not finishing"
}

constexpr int kColumns = 11;
const char *const kInsertColumns = "INSERT INTO quorvel.answers (uid, learner, moment, table_no, multiplier, operation,"
                                   " crossed, replayed, verdict, answer, thinking_ms) VALUES ";

// A failed statement on a link that is no longer open is an outage; anything else the server said.
ClassProblem statementProblem(const QSqlDatabase &db, const QSqlError &error)
{
    const QString text = error.databaseText();
    if (!db.isOpen() || text.contains(QLatin1String("server closed the connection"), Qt::CaseInsensitive)
        || text.contains(QLatin1String("no connection"), Qt::CaseInsensitive)
        || text.contains(QLatin1String("terminating connection"), Qt::CaseInsensitive)
        || text.contains(QLatin1String("could not"), Qt::CaseInsensitive))
        return ClassProblem::Unreachable;
    if (text.contains(QLatin1String("permission denied"), Qt::CaseInsensitive)
        || text.contains(QLatin1String("row-level security"), Qt::CaseInsensitive))
        return ClassProblem::Refused;
    return ClassProblem::Failed;
}

} // namespace

ClassSender::ClassSender(Options options) : m_options(std::move(options))
{
    const int number = nextSenderNumber();
    m_historyConnection = QStringLiteral("quorvel-class-history-%1").arg(number);
    m_serverConnection = QStringLiteral("quorvel-class-server-%1").arg(number);
}

ClassSender::~ClassSender() = default;

void ClassSender::begin()
{
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &ClassSender::round);
    round();
}

void ClassSender::requestFinish(int ms)
{
    m_deadline = monotonicMs() + ms;
}

bool ClassSender::pastDeadline() const
{
    return finishing() && monotonicMs() >= m_deadline.load();
}

void ClassSender::finishNow()
{
    if (m_timer)
        m_timer->stop();
    // Only on a link already open: a server that was out of reach would hold the quit longer.
    if (m_serverOpen && !pastDeadline() && openHistory()) {
        while (!pastDeadline() && sendBatch() > 0) {
        }
    }
    closeAll();
    thread()->quit();
}

bool ClassSender::openHistory()
{
    if (m_historyOpen && fileIdentity(m_options.historyPath) == m_historyFile)
        return true;
    if (m_historyOpen) {
        m_historyOpen = false;
        QSqlDatabase::database(m_historyConnection, false).close();
        QSqlDatabase::removeDatabase(m_historyConnection);
    }
    // The history is made by the drill's first answer; until then there is nothing to send.
    if (!QFileInfo::exists(m_options.historyPath))
        return false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_historyConnection);
        db.setDatabaseName(m_options.historyPath);
        QSqlQuery q(db);
        // Written as the drill's own connection writes: the marks wait for no disk flush, so the
        // drill's next answer seldom finds the file locked, and never for long. The index finds
        // the answers not yet sent without reading the whole history.
        if (db.open() && q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"))
            && q.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS answers_unsent ON answers(id) WHERE sent = 0"))) {
            m_historyOpen = true;
            m_historyFile = fileIdentity(m_options.historyPath);
            return true;
        }
    }
    // A history of an earlier version, before its first opening: it has no marks to keep yet.
    QSqlDatabase::removeDatabase(m_historyConnection);
    return false;
}

bool ClassSender::openServer()
{
    if (m_serverOpen)
        return true;
    ClassProblem problem = ClassProblem::None;
    QString detail;
    ++m_attempts;
    if (!ClassServerLink::connect(m_options.uri, m_serverConnection, problem, detail)) {
        failed(problem, detail);
        return false;
    }
    m_serverOpen = true;
    QSqlDatabase db = QSqlDatabase::database(m_serverConnection, false);
    problem = ClassServerLink::checkSchema(db, detail);
    if (problem != ClassProblem::None) {
        closeServer();
        failed(problem, detail);
        return false;
    }
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("SELECT pg_has_role(current_user, '%1', 'MEMBER')").arg(ClassSchema::kTeacherRole))
        && q.next())
        emit teacherChecked(q.value(0).toBool());
    return true;
}

void ClassSender::round()
{
    if (finishing())
        return; // finishNow() runs the last round
    // The server first: a teacher's computer, which may have no history, learns its role there.
    if (!openServer())
        return;
    if (!openHistory()) {
        m_timer->start(m_options.idleMs);
        return;
    }
    for (;;) {
        const int result = sendBatch();
        if (result < 0)
            return;
        if (result == 0 || finishing())
            break;
    }
    if (!finishing())
        m_timer->start(m_options.idleMs);
}

// One INSERT of 'rows': committed whole by the server, or not at all.
bool ClassSender::insertRows(const QVector<QVariantList> &rows, QSqlError &error)
{
    QSqlDatabase server = QSqlDatabase::database(m_serverConnection, false);
    QString sql = QString::fromLatin1(kInsertColumns);
    const QString tuple = QStringLiteral("(?,?,?,?,?,?,?,?,?,?,?)");
    for (qsizetype i = 0; i < rows.size(); ++i)
        sql += (i ? QStringLiteral(",") : QString()) + tuple;
    sql += QStringLiteral(" ON CONFLICT (uid) DO NOTHING");
    QSqlQuery insert(server);
    if (insert.prepare(sql)) {
        for (const QVariantList &row : rows) {
            Q_ASSERT(row.size() == kColumns);
            for (const QVariant &value : row)
                insert.addBindValue(value);
        }
        if (insert.exec())
            return true;
    }
    error = insert.lastError();
    return false;
}

int ClassSender::sendBatch()
{
    QSqlDatabase history = QSqlDatabase::database(m_historyConnection, false);
    QSqlQuery read(history);
    read.setForwardOnly(true);
    QStringList refused;
    for (const qint64 id : std::as_const(m_refused))
        refused << QString::number(id);
    read.prepare(QStringLiteral("SELECT a.id, a.uid, l.name, a.moment, a.table_no, a.multiplier, a.operation, a.crossed,"
                                " a.replayed, a.verdict, a.answer, a.thinking_ms"
                                " FROM answers a JOIN learners l ON l.id = a.learner"
                                " WHERE a.sent = 0%1 ORDER BY a.id LIMIT ?")
                     .arg(refused.isEmpty() ? QString() : QStringLiteral(" AND a.id NOT IN (%1)").arg(refused.join(u','))));
    read.addBindValue(m_options.batchSize);
    if (!read.exec()) {
        // The history is busy or being replaced: try again later, quietly; nothing is lost.
        read = QSqlQuery();
        history = QSqlDatabase();
        m_historyOpen = false;
        QSqlDatabase::removeDatabase(m_historyConnection);
        m_timer->start(m_options.idleMs);
        return -1;
    }
    QVector<qint64> ids;
    QVector<QVariantList> rows;
    while (read.next()) {
        ids << read.value(0).toLongLong();
        QVariantList row;
        row << read.value(1).toString() << read.value(2).toString() << read.value(3).toLongLong()
            << read.value(4).toInt() << read.value(5).toInt() << read.value(6).toInt()
            << (read.value(7).toInt() != 0) << (read.value(8).toInt() != 0) << read.value(9).toInt()
            << read.value(10).toString() << read.value(11).toLongLong();
        rows << row;
    }
    read.finish();
    if (rows.isEmpty())
        return 0;

    QVector<qint64> stored; // what the server has committed
    QSqlError error;
    if (insertRows(rows, error)) {
        stored = ids;
    } else {
        ClassProblem problem = statementProblem(QSqlDatabase::database(m_serverConnection, false), error);
        if (problem == ClassProblem::Failed) {
            // The server refused some answer of the batch: each goes alone, so that one it will
            // not take holds back no other. Those it refuses stay here, unsent, and are tried
            // again at the next start.
            for (qsizetype i = 0; i < rows.size() && problem == ClassProblem::Failed; ++i) {
                QSqlError one;
                if (insertRows({rows.at(i)}, one)) {
                    stored << ids.at(i);
                    continue;
                }
                problem = statementProblem(QSqlDatabase::database(m_serverConnection, false), one);
                if (problem == ClassProblem::Failed) {
                    m_refused.insert(ids.at(i));
                    error = one;
                }
            }
        }
        if (problem != ClassProblem::Failed) {
            closeServer();
            failed(problem, error.databaseText().trimmed());
            return -1;
        }
        tell(ClassProblem::Failed, error.databaseText().trimmed());
    }

    // Marked only now that the server has them. Should marking fail, they go again, and the
    // server keeps each id once.
    if (!stored.isEmpty()) {
        QStringList marked;
        for (const qint64 id : std::as_const(stored))
            marked << QString::number(id);
        QSqlQuery mark(history);
        if (history.transaction()) {
            if (mark.exec(QStringLiteral("UPDATE answers SET sent = 1 WHERE id IN (%1)").arg(marked.join(u','))))
                history.commit();
            else
                history.rollback();
        }
        m_sent += stored.size();
        emit batchSent(int(stored.size()));
    }
    m_retryMs = 0;
    if (m_refused.isEmpty())
        tell(ClassProblem::None, QString());
    return 1;
}

void ClassSender::failed(ClassProblem problem, const QString &detail)
{
    tell(problem, detail);
    if (finishing())
        return;
    m_retryMs = m_retryMs == 0 ? m_options.firstRetryMs : qMin(m_retryMs * 2, m_options.lastRetryMs);
    m_timer->start(m_retryMs);
}

void ClassSender::tell(ClassProblem problem, const QString &detail)
{
    if (problem == m_told)
        return;
    m_told = problem;
    emit problemChanged(problem, detail);
}

void ClassSender::closeServer()
{
    m_serverOpen = false;
    ClassServerLink::disconnect(m_serverConnection);
}

void ClassSender::closeAll()
{
    closeServer();
    if (m_historyOpen) {
        m_historyOpen = false;
        QSqlDatabase::database(m_historyConnection, false).close();
        QSqlDatabase::removeDatabase(m_historyConnection);
    }
}

ClassLink::ClassLink(ClassSender::Options options, QObject *parent) : QObject(parent)
{
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("class sender"));
    m_sender = new ClassSender(std::move(options));
    m_sender->moveToThread(m_thread);
    QObject::connect(m_thread, &QThread::started, m_sender, &ClassSender::begin);
}

ClassLink::~ClassLink()
{
    stop(0);
    if (m_thread && !m_thread->isRunning()) {
        delete m_sender;
        delete m_thread;
    }
}

void ClassLink::start()
{
    if (!m_thread->isRunning() && !m_stopped)
        m_thread->start();
}

bool ClassLink::stop(int ms)
{
    if (m_stopped)
        return !m_thread || m_thread->isFinished();
    m_stopped = true;
    if (!m_thread->isRunning())
        return true;
    const QDeadlineTimer deadline(ms);
    // The last batch begun before the sender's deadline still has time to be answered.
    m_sender->requestFinish(qMax(0, ms - ms / 4));
    QMetaObject::invokeMethod(m_sender, &ClassSender::finishNow, Qt::QueuedConnection);
    if (m_thread->wait(deadline))
        return true;
    // Stuck in the network: left to end with the process rather than hold the quit.
    m_thread = nullptr;
    m_sender = nullptr;
    return false;
}
