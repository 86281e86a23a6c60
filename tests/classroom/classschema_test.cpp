#include "classfixture.h"
#include "classschema.h"

#include <QSqlQuery>

namespace {

const QString kRow = QStringLiteral(
    "INSERT INTO quorvel.answers (uid, learner, moment, table_no, multiplier, operation, crossed, replayed,"
    " verdict, answer, thinking_ms) VALUES ('%1', 'x', 1, 3, 4, 0, false, false, 0, '12', 900)");

QString uid(int n)
{
    return QStringLiteral("%1").arg(n, 32, 10, QLatin1Char('0'));
}

} // namespace

TEST(ClassUri, TakesLibpqAddressesApart)
{
    struct Case
    {
        const char *text;
        const char *host;
        int port;
        const char *database;
        const char *user;
        const char *options; // key=value,... in key order
    } const cases[] = {
        {"postgresql://anna@school.example/class4b?sslmode=require", "school.example", -1, "class4b", "anna",
         "sslmode=require"},
        {"postgres://school:5433/c", "school", 5433, "c", "", ""},
        {"postgresql://t%C3%A9a@[::1]:6000/cl%20ass", "::1", 6000, "cl ass", "téa", ""},
        {"postgresql:///class?host=%2Ftmp%2Fsock&port=7001&user=ben&connect_timeout=3", "/tmp/sock", 7001, "class",
         "ben", "connect_timeout=3"},
        {"postgresql://%2Fvar%2Frun%2Fpostgresql/class", "/var/run/postgresql", -1, "class", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        QString error;
        const ClassUri uri = ClassUri::parse(QString::fromUtf8(c.text), &error);
        EXPECT_EQ(error, QString());
        EXPECT_EQ(uri.host, QString::fromUtf8(c.host));
        EXPECT_EQ(uri.port, c.port);
        EXPECT_EQ(uri.database, QString::fromUtf8(c.database));
        EXPECT_EQ(uri.user, QString::fromUtf8(c.user));
        QStringList options;
        for (auto it = uri.options.cbegin(); it != uri.options.cend(); ++it)
            options << it.key() + u'=' + it.value();
        EXPECT_EQ(options.join(u','), QString::fromUtf8(c.options));
    }
}

TEST(ClassUri, RefusesWhatItCannotUse)
{
    for (const char *text : {"mysql://anna@school/class", "school/class", "postgresql://anna:secret@school/class",
                             "postgresql://anna@school/class?password=secret", "postgresql://a@h1,h2/class",
                             "postgresql://anna@school:port/class", "postgresql://anna@school/class?sslmode",
                             "postgresql://anna@school/class?options=a;b", "postgresql://anna@[::1/class"}) {
        SCOPED_TRACE(text);
        QString error;
        ClassUri::parse(QString::fromLatin1(text), &error);
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_EQ(ClassUri::shown(QStringLiteral("postgresql://anna:secret@school/class?password=x&sslmode=require")),
              QStringLiteral("postgresql://anna@school/class?sslmode=require"));
}

TEST(ClassSchema, PreparesOnceAndAgainWithoutHarm)
{
    REQUIRE_POSTGRES();
    PostgresServer &server = *sharedServer();
    const QString db = freshDatabase();
    const QString uri = server.uri(PostgresServer::adminRole(), db);

    ClassSchema::Outcome first = ClassSchema::initialize(uri);
    ASSERT_EQ(first.problem, ClassProblem::None) << first.detail.toStdString();
    EXPECT_FALSE(first.alreadyPrepared);
    EXPECT_EQ(server.psql(QStringLiteral("SELECT version FROM quorvel.class_schema"), db), QStringList{"1"});
    server.psql(kRow.arg(uid(1)), db);

    const ClassSchema::Outcome again = ClassSchema::initialize(uri);
    EXPECT_EQ(again.problem, ClassProblem::None) << again.detail.toStdString();
    EXPECT_TRUE(again.alreadyPrepared);
    EXPECT_EQ(server.psql(QStringLiteral("SELECT count(*) FROM quorvel.class_schema"), db), QStringList{"1"});
    EXPECT_EQ(server.psql(QStringLiteral("SELECT uid FROM quorvel.answers"), db), QStringList{uid(1)});
}

TEST(ClassSchema, LeavesAnotherVersionAsItIs)
{
    REQUIRE_POSTGRES();
    PostgresServer &server = *sharedServer();
    const QString db = freshDatabase();
    const QString uri = server.uri(PostgresServer::adminRole(), db);
    ASSERT_EQ(ClassSchema::initialize(uri).problem, ClassProblem::None);
    server.psql(QStringLiteral("UPDATE quorvel.class_schema SET version = 7;"
                               " DROP POLICY teacher_reads_class ON quorvel.answers"),
                db);

    const ClassSchema::Outcome outcome = ClassSchema::initialize(uri);
    EXPECT_EQ(outcome.problem, ClassProblem::OtherVersion);
    const QString message = ClassServerLink::describe(outcome.problem, uri, outcome.detail);
    EXPECT_TRUE(message.contains(QStringLiteral("version 7"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("version 1"))) << message.toStdString();
    // Nothing was set up again.
    EXPECT_EQ(server.psql(QStringLiteral("SELECT count(*) FROM pg_policies WHERE policyname = 'teacher_reads_class'"), db),
              QStringList{"0"});
}

TEST(ClassSchema, EachChildReadsAndAddsOnlyItsOwnAnswersAndTheTeacherReadsThemAll)
{
    REQUIRE_POSTGRES();
    PostgresServer &server = *sharedServer();
    const QString db = freshDatabase();
    ASSERT_EQ(ClassSchema::initialize(server.uri(PostgresServer::adminRole(), db)).problem, ClassProblem::None);
    bool ok = false;
    server.psql(QStringLiteral("DO $$ BEGIN"
                               " IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'anna') THEN"
                               "  CREATE ROLE anna LOGIN IN ROLE quorvel_child;"
                               "  CREATE ROLE ben LOGIN IN ROLE quorvel_child;"
                               "  CREATE ROLE miss_lee LOGIN IN ROLE quorvel_teacher;"
                               " END IF; END $$"),
                db, PostgresServer::adminRole(), &ok);
    ASSERT_TRUE(ok) << server.error().toStdString();

    server.psql(kRow.arg(uid(1)), db, QStringLiteral("anna"), &ok);
    ASSERT_TRUE(ok) << server.error().toStdString();
    server.psql(kRow.arg(uid(2)), db, QStringLiteral("ben"), &ok);
    ASSERT_TRUE(ok) << server.error().toStdString();

    const QString select = QStringLiteral("SELECT uid, account FROM quorvel.answers ORDER BY uid");
    EXPECT_EQ(server.psql(select, db, QStringLiteral("anna")), QStringList{uid(1) + QStringLiteral("|anna")});
    EXPECT_EQ(server.psql(select, db, QStringLiteral("ben")), QStringList{uid(2) + QStringLiteral("|ben")});
    EXPECT_EQ(server.psql(select, db, QStringLiteral("miss_lee")),
              (QStringList{uid(1) + QStringLiteral("|anna"), uid(2) + QStringLiteral("|ben")}));

    // Refused through the server: each statement fails for the role named.
    const struct
    {
        const char *role;
        QString sql;
    } refused[] = {
        {"anna", QStringLiteral("INSERT INTO quorvel.answers (uid, account, learner, moment, table_no, multiplier,"
                                " operation, crossed, replayed, verdict, answer, thinking_ms)"
                                " VALUES ('%1', 'ben', 'x', 1, 3, 4, 0, false, false, 0, '12', 900)")
                     .arg(uid(3))},
        {"anna", QStringLiteral("UPDATE quorvel.answers SET answer = '13'")},
        {"anna", QStringLiteral("DELETE FROM quorvel.answers")},
        {"miss_lee", kRow.arg(uid(4))},
        {"miss_lee", QStringLiteral("DELETE FROM quorvel.answers")},
    };
    for (const auto &r : refused) {
        SCOPED_TRACE(r.sql.toStdString());
        server.psql(r.sql, db, QString::fromLatin1(r.role), &ok);
        EXPECT_FALSE(ok);
    }
    EXPECT_EQ(server.psql(QStringLiteral("SELECT count(*) FROM quorvel.answers"), db), QStringList{"2"});
}

TEST(ClassServerLink, TellsWhyItCannotUseAServer)
{
    REQUIRE_POSTGRES();
    PostgresServer &server = *sharedServer();
    const QString db = freshDatabase();
    struct Case
    {
        QString uri;
        ClassProblem problem;
    } const cases[] = {
        {QStringLiteral("postgresql://anna@school/class?password=x"), ClassProblem::WrongUri},
        {QStringLiteral("postgresql://%1@/%2?host=%2Ftmp%2Fno-such-folder&port=%3&connect_timeout=2")
             .arg(PostgresServer::adminRole(), db)
             .arg(server.port()),
         ClassProblem::Unreachable},
        {server.uri(QStringLiteral("nobody_here"), db), ClassProblem::Refused},
        {server.uri(PostgresServer::adminRole(), QStringLiteral("no_such_db")), ClassProblem::Refused},
        {server.uri(PostgresServer::adminRole(), db), ClassProblem::NotPrepared},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.uri.toStdString());
        ClassProblem problem = ClassProblem::None;
        QString detail;
        if (ClassServerLink::connect(c.uri, QStringLiteral("check"), problem, detail)) {
            QSqlDatabase link = QSqlDatabase::database(QStringLiteral("check"), false);
            problem = ClassServerLink::checkSchema(link, detail);
            link = QSqlDatabase();
            ClassServerLink::disconnect(QStringLiteral("check"));
        }
        EXPECT_EQ(problem, c.problem) << detail.toStdString();
        EXPECT_FALSE(ClassServerLink::describe(problem, c.uri, detail).contains(QStringLiteral("password=x")));
    }
}
