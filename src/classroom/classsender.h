#pragma once

#include "classserverlink.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <QVector>

#include <atomic>
#include <memory>

class QSqlError;
class QThread;
class QTimer;

// Sends the answers of the local history that the class server has not yet received. It works on
// a thread of its own, with its own SQLite and PostgreSQL connections (Qt's connections belong to
// the thread that made them). The history stays the source of truth: an answer is marked sent
// only once the server has committed it, and the server keeps each answer's id once, so a batch
// sent again after an outage adds nothing twice.
class ClassSender : public QObject
{
    Q_OBJECT

public:
    struct Options
    {
        QString uri;         // postgresql://...
        QString historyPath; // the answer history's SQLite file
        int batchSize = 500;
        int idleMs = 2000;       // between looks for new answers
        int firstRetryMs = 1000; // after a failure; doubled at each failure in a row
        int lastRetryMs = 60000;
    };

    explicit ClassSender(Options options);
    ~ClassSender() override;

    // Run on the sender's thread: the first round, and then the last one.
    void begin();
    void finishNow();
    // From any thread: rounds from now on end 'ms' from now, and the next one is the last.
    void requestFinish(int ms);

    // Read from any thread.
    qint64 sentCount() const { return m_sent.load(); }
    int connectionAttempts() const { return m_attempts.load(); }

signals:
    // A new kind of trouble (None once answers go through again).
    void problemChanged(ClassProblem problem, const QString &detail);
    void batchSent(int answers);
    // Whether the role may read the whole class, told once the server has been reached.
    void teacherChecked(bool mayReadClass);

private:
    void round();
    bool openHistory();
    bool openServer();
    // One batch: 1 sent, 0 nothing left, -1 failed.
    int sendBatch();
    bool insertRows(const QVector<QVariantList> &rows, QSqlError &error);
    void failed(ClassProblem problem, const QString &detail);
    void tell(ClassProblem problem, const QString &detail);
    void closeServer();
    void scheduleRetry();

    Options m_options;
    QString m_historyConnection;
    QString m_serverConnection;
    bool m_historyOpen = false;
    quint64 m_historyFile = 0; // the file the connection has open
    bool m_serverOpen = false;
    QTimer *m_timer = nullptr;
    int m_retryMs = 0;
    ClassProblem m_told = ClassProblem::None;
    void closeAll();
    bool finishing() const { return m_deadline.load() > 0; }
    bool pastDeadline() const;

    std::atomic<qint64> m_deadline{0}; // once finishing: when to stop, on the monotonic clock
    QSet<qint64> m_refused; // answers the server would not take, left out until the next start
    std::atomic<qint64> m_sent{0};
    std::atomic<int> m_attempts{0};
};

// The sender on its thread, owned by the window thread. Nothing here waits on the network, but
// stop(), which waits at most the time given.
class ClassLink : public QObject
{
    Q_OBJECT

public:
    explicit ClassLink(ClassSender::Options options, QObject *parent = nullptr);
    ~ClassLink() override;

    void start();
    // Asks for a last round and waits at most 'ms' for it. A sender still stuck in the network
    // then is left to the end of the process: the answers it did not send go at the next start.
    bool stop(int ms);
    ClassSender &sender() { return *m_sender; }

private:
    ClassSender *m_sender = nullptr; // lives on m_thread
    QThread *m_thread = nullptr;
    bool m_stopped = false;
};
