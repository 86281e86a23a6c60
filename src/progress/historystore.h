#pragma once

#include "answerrecord.h"

#include <QString>
#include <QSqlQuery>
#include <QStringList>
#include <memory>
#include <optional>
#include <QVector>

// A child who practises on this computer; their answers carry their id.
struct Learner
{
    qint64 id = 0;
    QString name;
    std::optional<QStringList> tables; // their ticked tables, once stored
};

// The answer history: one SQLite file (WAL journal, schema version in user_version).
// Each answer is committed on its own, so ending the program loses at most the one being stored.
// Version 2 added the learners: each answer has its learner (none for answers stored before), a
// unique id and a mark for having been sent to a class server.
class HistoryStore : public AnswerSink
{
public:
    static constexpr int kSchemaVersion = 2;
    static inline const QString kFileName = QStringLiteral("history.sqlite");

    enum class OpenResult {
        Opened,
        Replaced,   // the file was not a usable history: set aside, a new one started
        Unavailable // nothing can be stored (folder read-only or full, newer schema, no driver)
    };

    HistoryStore() = default;
    ~HistoryStore() override;
    HistoryStore(const HistoryStore &) = delete;
    HistoryStore &operator=(const HistoryStore &) = delete;

    OpenResult open(const QString &path);
    // Opens an existing history only to read it: nothing is created, set up or set aside. False
    // (with lastError()) when the file is missing, damaged, or of a newer version.
    bool openForReading(const QString &path);
    bool isOpen() const { return !m_connection.isEmpty(); }
    const QString &path() const { return m_path; }
    // Where a damaged file was moved by the last open, or empty.
    const QString &setAsidePath() const { return m_setAside; }
    // The database's own explanation of the last failure.
    const QString &lastError() const { return m_error; }

    // The learners, in the order they were made; empty when none or the store is not open.
    QVector<Learner> learners() const;
    // Each false (with lastError()) when the database refused; names are checked by the caller.
    std::optional<qint64> addLearner(const QString &name);
    bool renameLearner(qint64 id, const QString &name);
    bool setLearnerTables(qint64 id, const QStringList &tables);
    // Removes the learner and every answer of theirs, in one transaction.
    bool removeLearner(qint64 id);
    // Gives the answers stored before learners existed to this learner.
    bool adoptAnswersWithoutLearner(qint64 id);
    // The learner whose answers are stored, read and cleared from now on; 0 (the default) for
    // every answer, with new answers stored without a learner.
    void setCurrentLearner(qint64 id) { m_learner = id; }
    qint64 currentLearner() const { return m_learner; }

    bool append(const AnswerRecord &record) override;
    // Every record (of the current learner) from 'sinceMs' on, oldest first. When the file cannot be read (a damaged page,
    // the store not open) '*readable' is set false and lastError() says why; nothing is changed.
    // WithoutAnswers leaves each record's typed answer empty, and reads a long history faster.
    enum class Fields { All, WithoutAnswers };
    QVector<AnswerRecord> records(qint64 sinceMs = 0, bool *readable = nullptr, Fields fields = Fields::All) const;
    // Removes the current learner's answers (every answer when no learner is current).
    bool clear();
    int schemaVersion() const;

private:
    void startOpening(const QString &path); // forgets the file opened before
    bool connect(const QString &path, bool readOnly = false);
    bool prepare();
    bool migrateToLearners(QSqlQuery &q);
    bool run(QSqlQuery &q, const QString &sql) const;
    void disconnect();

    QString m_connection;
    std::unique_ptr<QSqlQuery> m_insert; // prepared once per connection
    QString m_path;
    QString m_setAside;
    mutable QString m_error;
    bool m_damaged = false; // the last open found a file that is not our history
    qint64 m_learner = 0;
    bool m_hasLearners = false; // the open file is of version 2 or later
};
