#include "classfixture.h"

#include <memory>

PostgresServer *sharedServer()
{
    static std::unique_ptr<PostgresServer> server;
    static bool tried = false;
    if (!tried) {
        tried = true;
        server = std::make_unique<PostgresServer>();
        if (!server->start()) {
            ADD_FAILURE() << server->error().toStdString();
            server.reset();
        }
    }
    return server.get();
}

QString freshDatabase()
{
    static int number = 0;
    const QString name = QStringLiteral("class%1").arg(++number);
    EXPECT_TRUE(sharedServer()->createDatabase(name)) << sharedServer()->error().toStdString();
    return name;
}

#include "classschema.h"
#include "historystore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

QString preparedClass(const QStringList &children, const QStringList &teachers)
{
    PostgresServer &server = *sharedServer();
    const QString db = freshDatabase();
    const ClassSchema::Outcome outcome = ClassSchema::initialize(server.uri(PostgresServer::adminRole(), db));
    EXPECT_EQ(outcome.problem, ClassProblem::None) << outcome.detail.toStdString();
    QStringList sql;
    const auto role = [&](const QString &name, const QString &group) {
        sql << QStringLiteral("IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = '%1') THEN"
                              " CREATE ROLE \"%1\" LOGIN IN ROLE %2; END IF;")
                   .arg(name, group);
    };
    for (const QString &child : children)
        role(child, ClassSchema::kChildRole);
    for (const QString &teacher : teachers)
        role(teacher, ClassSchema::kTeacherRole);
    if (!sql.isEmpty()) {
        bool ok = false;
        server.psql(QStringLiteral("DO $$ BEGIN %1 END $$").arg(sql.join(u' ')), db, PostgresServer::adminRole(), &ok);
        EXPECT_TRUE(ok) << server.error().toStdString();
    }
    return db;
}

void writeHistory(const QString &path, const QString &learner, int count)
{
    HistoryStore store;
    ASSERT_EQ(store.open(path), HistoryStore::OpenResult::Opened);
    const std::optional<qint64> id = store.addLearner(learner);
    ASSERT_TRUE(id.has_value());
    store.setCurrentLearner(*id);
    for (int i = 0; i < count; ++i) {
        AnswerRecord r;
        r.moment = 1'700'000'000'000LL + i * 1000LL;
        r.judged = {i % 12 + 1, i / 12 % 12 + 1, FactOperation(i % 2), false, false, Verdict(i % 3),
                    QString::number(i % 100)};
        r.thinkingMs = 500 + i % 4000;
        ASSERT_TRUE(store.append(r));
    }
}

bool waitUntil(const std::function<bool()> &done, int ms)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return true;
}
