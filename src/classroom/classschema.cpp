/*
 * Creates or refreshes the class database layout in one transaction. initialize opens its own
 * named connection and calls prepare, which checks the schema first: a prepared database is marked
 * alreadyPrepared and the steps still run, resetting rights and policies; NotPrepared runs them
 * fresh; any other problem returns at once. The steps stop at the first failure and roll
 * everything back.
 */
#include "classschema.h"

#include <QSqlError>
#include <QSqlQuery>

namespace ClassSchema {

namespace {

// Each statement may run again on a prepared database.
const char *const kSteps[] = {
    "SET LOCAL client_min_messages = warning", // no notice for each policy that is not there yet
    "CREATE SCHEMA IF NOT EXISTS quorvel",
    "CREATE TABLE IF NOT EXISTS quorvel.class_schema (version integer NOT NULL)",
    "INSERT INTO quorvel.class_schema (version) SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM quorvel.class_schema)",
    "CREATE TABLE IF NOT EXISTS quorvel.answers ("
    " uid text PRIMARY KEY CHECK (uid ~ '^[0-9a-f]{32}$'),"
    " account name NOT NULL DEFAULT current_user,"
    " learner text NOT NULL,"
    " moment bigint NOT NULL,"
    " table_no smallint NOT NULL,"
    " multiplier smallint NOT NULL,"
    " operation smallint NOT NULL,"
    " crossed boolean NOT NULL,"
    " replayed boolean NOT NULL,"
    " verdict smallint NOT NULL,"
    " answer text NOT NULL,"
    " thinking_ms integer NOT NULL,"
    " received timestamptz NOT NULL DEFAULT now())",
    "CREATE INDEX IF NOT EXISTS answers_learner ON quorvel.answers (account, learner, moment)",
    "DO $$ BEGIN"
    " IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'quorvel_child') THEN CREATE ROLE quorvel_child NOLOGIN; END IF;"
    " IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'quorvel_teacher') THEN CREATE ROLE quorvel_teacher NOLOGIN; END IF;"
    " END $$",
    "REVOKE ALL ON quorvel.answers, quorvel.class_schema FROM PUBLIC",
    "GRANT USAGE ON SCHEMA quorvel TO quorvel_child, quorvel_teacher",
    "GRANT SELECT ON quorvel.class_schema TO quorvel_child, quorvel_teacher",
    "GRANT SELECT, INSERT ON quorvel.answers TO quorvel_child",
    "GRANT SELECT ON quorvel.answers TO quorvel_teacher",
    "ALTER TABLE quorvel.answers ENABLE ROW LEVEL SECURITY",
    "DROP POLICY IF EXISTS child_adds_own ON quorvel.answers",
    "CREATE POLICY child_adds_own ON quorvel.answers FOR INSERT TO quorvel_child WITH CHECK (account = current_user)",
    "DROP POLICY IF EXISTS child_reads_own ON quorvel.answers",
    "CREATE POLICY child_reads_own ON quorvel.answers FOR SELECT TO quorvel_child USING (account = current_user)",
    "DROP POLICY IF EXISTS teacher_reads_class ON quorvel.answers",
    "CREATE POLICY teacher_reads_class ON quorvel.answers FOR SELECT TO quorvel_teacher USING (true)",
};

Outcome prepare(QSqlDatabase &db)
{
    Outcome outcome;
    outcome.problem = ClassServerLink::checkSchema(db, outcome.detail);
    // A prepared database does not return here: it falls through so the grants and policies are
    // set again.
    if (outcome.problem == ClassProblem::None)
        outcome.alreadyPrepared = true;
    else if (outcome.problem != ClassProblem::NotPrepared)
        return outcome;
    // Cleared so the outcome reports only what the steps do.
    outcome.problem = ClassProblem::None;
    outcome.detail.clear();
    // The transaction is needed: SET LOCAL lasts only inside one, and a failing step must undo the
    // steps before it.
    if (!db.transaction()) {
        outcome.problem = ClassProblem::Failed;
        outcome.detail = db.lastError().text();
        return outcome;
    }
    QSqlQuery q(db);
    for (const char *sql : kSteps) {
        if (!q.exec(QString::fromLatin1(sql))) {
            outcome.problem = ClassProblem::Failed;
            outcome.detail = q.lastError().databaseText().trimmed();
            // The query's result is released before the rollback.
            q.finish();
            db.rollback();
            return outcome;
        }
    }
    if (!db.commit()) {
        outcome.problem = ClassProblem::Failed;
        outcome.detail = db.lastError().text();
        // A failed commit is rolled back so the connection is not left inside a transaction.
        db.rollback();
    }
    return outcome;
}

} // namespace

Outcome initialize(const QString &uri)
{
    Outcome outcome;
    const QString name = QStringLiteral("quorvel-class-init");
    if (!ClassServerLink::connect(uri, name, outcome.problem, outcome.detail))
        return outcome;
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        // prepare's outcome replaces the whole struct, problem and detail included.
        outcome = prepare(db);
    }
    ClassServerLink::disconnect(name);
    return outcome;
}

} // namespace ClassSchema
