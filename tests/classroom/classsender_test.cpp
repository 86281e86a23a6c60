/*
 * Tests the sender that copies answers from a local SQLite history to a PostgreSQL class database.
 * Most tests write a history, point a ClassLink at a database prepared on the shared server, start
 * it, and wait until sentCount or the marks in the file reach a number. They then stop the link
 * and compare the uids on both sides. Two tests need no server: one points the sender at a closed
 * or silent address, and the ClassSummary test builds a summary from records in memory. quick
 * shortens every wait, so rounds and retries come within tens of milliseconds.
 */
#include "classfixture.h"
#include "classroll.h"
#include "classsender.h"
#include "historystore.h"
#include "tempfolders.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <iostream>
#include <memory>
#include <numeric>

namespace {

// The ids of the history's answers, and how many are marked sent.
struct Local
{
    // The uid of every row in answers, kept as a set so it can be compared with the server's uids
    // whatever their order.
    QSet<QString> uids;
    // Sum of the sent column over all rows, which the tests compare with a count of answers.
    int sent = 0;
};

// Reads the history file directly, beside any connection the sender holds, so each call gives the
// marks as they stand on disk.
Local readLocal(const QString &path)
{
    Local local;
    {
        // A named connection keeps this reader apart from the default one; the inner block
        // destroys db and q before removeDatabase, which Qt needs to drop the connection cleanly.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        // EXPECT rather than ASSERT, since gtest's ASSERT works only in functions returning void;
        // on failure no rows are read and an empty Local comes back.
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT uid, sent FROM answers")));
        while (q.next()) {
            local.uids.insert(q.value(0).toString());
            local.sent += q.value(1).toInt();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("peek"));
    return local;
}

// With these numbers an idle sender looks again after 50 ms, and a failing one retries after 50
// ms, then longer waits up to 400 ms.
ClassSender::Options quick(const QString &uri, const QString &history)
{
    ClassSender::Options options;
    options.uri = uri;
    options.historyPath = history;
    options.idleMs = 50;
    options.firstRetryMs = 50;
    options.lastRetryMs = 400;
    return options;
}

struct Sending : ::testing::Test
{
    TempFolders temp;
    // Declared after temp, so temp already exists when root() is called, as members are built in
    // declaration order.
    QString history = temp.root() + HistoryStore::kFileName;
};

} // namespace

TEST_F(Sending, EveryAnswerArrivesWithItsLearnerAndIsMarkedSent)
{
    REQUIRE_POSTGRES();
    PostgresServer &server = *sharedServer();
    const QString db = preparedClass({QStringLiteral("anna")});
    // 1200 answers for one learner, all unsent.
    writeHistory(history, QStringLiteral("Anna B."), 1200);

    ClassSender::Options options = quick(server.uri(QStringLiteral("anna"), db), history);
    ClassLink link(options);
    // Starts true, so the final EXPECT_FALSE passes only if teacherChecked was emitted with false.
    bool teacher = true;
    QObject::connect(&link.sender(), &ClassSender::teacherChecked, [&](bool may) { teacher = may; });
    link.start();
    // Up to 30 s; on failure the streamed count shows how far the sender got.
    ASSERT_TRUE(waitUntil([&] { return link.sender().sentCount() == 1200; }, 30000)) << link.sender().sentCount();

    // Answers stored while the sender runs follow.
    {
        // A second store opened on the same file while the sender is running; the block closes it
        // before the wait.
        HistoryStore store;
        ASSERT_EQ(store.open(history), HistoryStore::OpenResult::Opened);
        store.setCurrentLearner(store.learners().constFirst().id);
        AnswerRecord r;
        r.moment = 42;
        // The stored row is later expected as 7|8|1|t|f|3|6, so Divide arrives as 1 and WrongLate
        // as 3.
        r.judged = {7, 8, FactOperation::Divide, true, false, Verdict::WrongLate, QStringLiteral("6")};
        r.thinkingMs = 4321;
        ASSERT_TRUE(store.append(r));
    }
    // 1201 is the 1200 from before plus this appended answer.
    ASSERT_TRUE(waitUntil([&] { return link.sender().sentCount() == 1201; }, 10000));
    EXPECT_TRUE(link.stop(2000));
    EXPECT_FALSE(teacher);

    const Local local = readLocal(history);
    EXPECT_EQ(local.sent, 1201);
    // Equal count and distinct count means no uid arrived twice; with one learner, min(account)
    // and max(learner) are that learner's account and name.
    EXPECT_EQ(server.psql(QStringLiteral("SELECT count(*), count(DISTINCT uid), min(account), max(learner)"
                                         " FROM quorvel.answers"),
                          db),
              QStringList{"1201|1201|anna|Anna B."});
    // moment 42 picks out the appended answer, so this checks each of its fields as the server
    // stored them.
    EXPECT_EQ(server.psql(QStringLiteral("SELECT learner, table_no, multiplier, operation, crossed, replayed, verdict,"
                                         " answer, thinking_ms FROM quorvel.answers WHERE moment = 42"),
                          db),
              QStringList{"Anna B.|7|8|1|t|f|3|6|4321"});
    QSet<QString> remote;
    for (const QString &uid : server.psql(QStringLiteral("SELECT uid FROM quorvel.answers"), db))
        remote.insert(uid);
    // On a mismatch, shows how many uids exist only locally and how many only on the server.
    EXPECT_TRUE(remote == local.uids) << (local.uids - remote).size() << " missing, " << (remote - local.uids).size()
                                      << " unknown";
}

// The server dies under the sender, several times, at whatever point of a batch it has reached.
TEST_F(Sending, AServerKilledAndStartedAgainHasEveryAnswerExactlyOnce)
{
    REQUIRE_POSTGRES();
    PostgresServer &server = *sharedServer();
    const QString db = preparedClass({QStringLiteral("ben")});
    // With batches of 250, 12000 answers make 48 batches, so each kill lands partway through the
    // run.
    constexpr int kAnswers = 12000;
    writeHistory(history, QStringLiteral("Ben"), kAnswers);

    ClassSender::Options options = quick(server.uri(QStringLiteral("ben"), db), history);
    options.batchSize = 250;
    ClassLink link(options);
    QVector<ClassProblem> told;
    QObject::connect(&link.sender(), &ClassSender::problemChanged,
                     [&](ClassProblem problem, const QString &) { told << problem; });
    link.start();
    // Uses >= because sentCount grows by whole batches and can jump past a threshold.
    for (const int kill : {500, 4000, 8000}) {
        ASSERT_TRUE(waitUntil([&] { return link.sender().sentCount() >= kill; }, 60000));
        server.kill();
        QThread::msleep(300); // the sender finds the server gone
        ASSERT_TRUE(server.restart()) << server.error().toStdString();
    }
    // Waits on the marks in the file itself, which decide what the sender offers again.
    ASSERT_TRUE(waitUntil([&] { return readLocal(history).sent == kAnswers; }, 120000))
        << readLocal(history).sent << " of " << kAnswers << " marked sent";
    // Unreachable must have been told during the kills, and the last problem told must be None
    // once the sender is through.
    EXPECT_TRUE(told.contains(ClassProblem::Unreachable));
    EXPECT_EQ(told.constLast(), ClassProblem::None);

    // An answer the server committed but whose mark was lost goes again and is kept once.
    {
        QSqlDatabase local = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("unmark"));
        local.setDatabaseName(history);
        ASSERT_TRUE(local.open());
        // Clears the mark on every seventh row by id; these rows are already on the server, so
        // they test that a resend is not kept twice. The result of exec is not checked.
        QSqlQuery(local).exec(QStringLiteral("UPDATE answers SET sent = 0 WHERE id % 7 = 0"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("unmark"));
    ASSERT_TRUE(waitUntil([&] { return readLocal(history).sent == kAnswers; }, 60000));
    EXPECT_TRUE(link.stop(2000));

    // With kAnswers at 12000 this expects 12000|12000: every answer once, none duplicated.
    EXPECT_EQ(server.psql(QStringLiteral("SELECT count(*), count(DISTINCT uid) FROM quorvel.answers"), db),
              QStringList{QStringLiteral("%1|%1").arg(kAnswers)});
    QSet<QString> remote;
    for (const QString &uid : server.psql(QStringLiteral("SELECT uid FROM quorvel.answers"), db))
        remote.insert(uid);
    const QSet<QString> uids = readLocal(history).uids;
    EXPECT_TRUE(remote == uids) << (uids - remote).size() << " missing, " << (remote - uids).size() << " unknown";
}

// Trouble is told once for each kind, nothing is marked sent, and the answers go once it is mended.
TEST_F(Sending, ABadServerIsToldOnceAndNothingLocalIsLost)
{
    REQUIRE_POSTGRES();
    PostgresServer &server = *sharedServer();
    const QString db = preparedClass({QStringLiteral("cleo")});
    writeHistory(history, QStringLiteral("Cleo"), 300);
    // A schema version the sender does not accept; it should report OtherVersion and send nothing.
    server.psql(QStringLiteral("UPDATE quorvel.class_schema SET version = 9"), db);

    ClassLink link(quick(server.uri(QStringLiteral("cleo"), db), history));
    QVector<ClassProblem> told;
    QObject::connect(&link.sender(), &ClassSender::problemChanged,
                     [&](ClassProblem problem, const QString &) { told << problem; });
    link.start();
    ASSERT_TRUE(waitUntil([&] { return !told.isEmpty(); }, 10000));
    // At 50 to 400 ms between retries, 800 ms covers several tries, which must still be told only
    // once.
    QThread::msleep(800); // several retries
    // Lets any events queued for this thread run before the list is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(told, QVector<ClassProblem>{ClassProblem::OtherVersion});
    EXPECT_EQ(readLocal(history).sent, 0);

    // Setting the version back mends the server; a later retry then sends all 300.
    server.psql(QStringLiteral("UPDATE quorvel.class_schema SET version = 1"), db);
    ASSERT_TRUE(waitUntil([&] { return readLocal(history).sent == 300; }, 20000));
    EXPECT_TRUE(link.stop(2000));
    // Mending appends exactly one None after the single OtherVersion.
    EXPECT_EQ(told, (QVector<ClassProblem>{ClassProblem::OtherVersion, ClassProblem::None}));
    EXPECT_EQ(server.psql(QStringLiteral("SELECT count(*) FROM quorvel.answers"), db), QStringList{"300"});
}

// A class at once: thirty computers, each with its own history and role, send together.
TEST_F(Sending, ThirtyComputersAtOnceAllArrive)
{
    REQUIRE_POSTGRES();
    PostgresServer &server = *sharedServer();
    // 30 computers with 1000 answers each make 30000 answers in all.
    constexpr int kComputers = 30;
    constexpr int kAnswers = 1000;
    QStringList roles;
    for (int c = 0; c < kComputers; ++c)
        roles << QStringLiteral("pupil%1").arg(c + 1);
    // One role per pupil, and each gets its own history file and link below.
    const QString db = preparedClass(roles);
    std::vector<std::unique_ptr<ClassLink>> links;
    for (int c = 0; c < kComputers; ++c) {
        const QString path = temp.root() + QStringLiteral("history%1.sqlite").arg(c);
        writeHistory(path, roles.at(c), kAnswers);
        ClassSender::Options options = quick(server.uri(roles.at(c), db), path);
        // Batches of 200, so each computer sends its 1000 answers in 5 batches.
        options.batchSize = 200;
        links.push_back(std::make_unique<ClassLink>(options));
    }
    QElapsedTimer clock;
    clock.start();
    for (auto &link : links)
        link->start();
    // Sums sentCount over every link, so the wait ends only when each computer has sent
    // everything.
    const auto total = [&] {
        qint64 sent = 0;
        for (auto &link : links)
            sent += link->sender().sentCount();
        return sent;
    };
    ASSERT_TRUE(waitUntil([&] { return total() == kComputers * kAnswers; }, 180000)) << total();
    // qMax keeps the rate's divisor at least 1, so a very fast run cannot divide by zero.
    const qint64 ms = qMax<qint64>(1, clock.elapsed());
    std::cout << "[ figures  ] " << kComputers << " computers x " << kAnswers << " answers: " << total()
              << " answers in " << ms << " ms, " << total() * 1000 / ms << " answers per second taken by the server\n";
    for (auto &link : links)
        EXPECT_TRUE(link->stop(2000));
    // Expects 30000|30: every answer arrived and every computer's account appears.
    EXPECT_EQ(server.psql(QStringLiteral("SELECT count(*), count(DISTINCT account) FROM quorvel.answers"), db),
              QStringList{QStringLiteral("%1|%2").arg(kComputers * kAnswers).arg(kComputers)});
}

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// A server that takes the connection and never answers holds the sender in the network: quitting
// waits for it no longer than asked.
TEST_F(Sending, QuitWaitsNoLongerThanAskedForAServerThatNeverAnswers)
{
    // The listener never accepts, but the kernel still completes connections up to the backlog of
    // 4, so libpq connects and then waits for a reply that never comes.
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The zeroed port asks the kernel for a free one; getsockname then reads back the port it
    // chose.
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 4), 0);
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr *>(&address), &length), 0);
    writeHistory(history, QStringLiteral("Kim"), 10);

    ClassSender::Options options = quick(
        QStringLiteral("postgresql://kim@127.0.0.1:%1/class?connect_timeout=20").arg(ntohs(address.sin_port)), history);
    auto *link = new ClassLink(options); // a link that cannot stop leaves its thread and sender behind
    ClassSender *sender = &link->sender();
    QThread *thread = sender->thread();
    link->start();
    QThread::msleep(300); // the sender is waiting for the server's first word
    QElapsedTimer clock;
    clock.start();
    // stop returns false because the sender is still held; the elapsed check shows it gave up near
    // its limit instead of waiting out the 20 s timeout.
    EXPECT_FALSE(link->stop(2000));
    EXPECT_LT(clock.elapsed(), 4000);
    EXPECT_EQ(readLocal(history).sent, 0);
    ::close(listener); // the sender's connection fails now, and its thread ends
    // Closing the listener ends the connection; only once the thread has finished are the objects
    // deleted.
    ASSERT_TRUE(thread->wait(30000));
    delete link;
    delete sender;
    delete thread;
}

// The password is libpq's business: it comes from ~/.pgpass, never from the address.
TEST_F(Sending, APasswordComesFromPgpass)
{
    REQUIRE_POSTGRES();
    PostgresServer &server = *sharedServer();
    const QString db = preparedClass({QStringLiteral("lotte")});
    // The role gets a password, and requirePassword makes local connections for it ask for one.
    server.psql(QStringLiteral("ALTER ROLE lotte PASSWORD 'klaver-7'"), db);
    ASSERT_TRUE(server.requirePassword(QStringLiteral("lotte"))) << server.error().toStdString();
    writeHistory(history, QStringLiteral("Lotte"), 5);
    const QString pgpass = QDir::homePath() + QStringLiteral("/.pgpass");
    // Any existing file is removed, so the first link has no way to supply the password.
    QFile::remove(pgpass);

    ClassLink without(quick(server.uri(QStringLiteral("lotte"), db), history));
    ClassProblem told = ClassProblem::None;
    QObject::connect(&without.sender(), &ClassSender::problemChanged, [&](ClassProblem problem, const QString &) { told = problem; });
    without.start();
    ASSERT_TRUE(waitUntil([&] { return told != ClassProblem::None; }, 10000));
    // A role without a password is reported as Refused.
    EXPECT_EQ(told, ClassProblem::Refused);
    without.stop(2000);

    QFile file(pgpass);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The libpq password file format: host, port, database, user, password, where * matches
    // anything.
    file.write("*:*:*:lotte:klaver-7\n");
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner); // libpq ignores a file others may read
    ClassLink with(quick(server.uri(QStringLiteral("lotte"), db), history));
    with.start();
    EXPECT_TRUE(waitUntil([&] { return with.sender().sentCount() == 5; }, 10000));
    with.stop(2000);
    // Removed again so later tests connect without it.
    QFile::remove(pgpass);
}

// A history set aside (it was damaged) and started anew: the new file's answers go too.
TEST_F(Sending, AHistoryStartedAnewIsFollowed)
{
    REQUIRE_POSTGRES();
    PostgresServer &server = *sharedServer();
    const QString db = preparedClass({QStringLiteral("mia")});
    writeHistory(history, QStringLiteral("Mia"), 10);
    ClassLink link(quick(server.uri(QStringLiteral("mia"), db), history));
    link.start();
    ASSERT_TRUE(waitUntil([&] { return link.sender().sentCount() == 10; }, 10000));
    // Moves the main file together with its WAL and shared-memory companions, so the new history
    // starts without them.
    for (const char *suffix : {"", "-wal", "-shm"})
        QFile::rename(history + QLatin1String(suffix), history + QStringLiteral(".damaged") + QLatin1String(suffix));
    writeHistory(history, QStringLiteral("Mia"), 7);
    // 17 is the first file's 10 answers plus the new file's 7.
    EXPECT_TRUE(waitUntil([&] { return link.sender().sentCount() == 17; }, 10000)) << link.sender().sentCount();
    link.stop(2000);
    // The file at the path now holds only the new 7 rows, all marked sent.
    EXPECT_EQ(readLocal(history).sent, 7);
}

// Each failure in a row doubles the wait before the next try, up to the last delay.
TEST_F(Sending, RetriesWithAGrowingDelay)
{
    writeHistory(history, QStringLiteral("Nils"), 3);
    ClassSender::Options options =
        quick(QStringLiteral("postgresql://nils@/class?host=%2Ftmp%2Fno-server-here&port=5999"), history);
    options.firstRetryMs = 50;
    options.lastRetryMs = 800;
    ClassLink link(options);
    link.start();
    QThread::msleep(2500);
    link.stop(2000);
    // 50, 100, 200, 400, 800, 800... ms: 6 or 7 tries in 2.5 s, where a steady 50 ms would make 50.
    EXPECT_GE(link.sender().connectionAttempts(), 4);
    // Loose bounds around the 6 or 7 tries expected, leaving room for timing.
    EXPECT_LE(link.sender().connectionAttempts(), 9);
    EXPECT_EQ(readLocal(history).sent, 0);
}

TEST(ClassSummary, SumsEachLearnerAndTheClassesWeakestFacts)
{
    // Every record is a Multiply with 1000 ms of thinking, and moments rise by one from a fixed
    // start, so the order is known.
    const auto answers = [](std::initializer_list<std::tuple<int, int, Verdict>> list) {
        QVector<AnswerRecord> records;
        qint64 moment = 1'700'000'000'000LL;
        for (const auto &[table, multiplier, verdict] : list) {
            AnswerRecord r;
            r.moment = ++moment;
            r.judged = {table, multiplier, FactOperation::Multiply, false, false, verdict, QString()};
            r.thinkingMs = 1000;
            records << r;
        }
        return records;
    };
    // The expected names show the account added to the two learners both named tom (ignoring case)
    // and not to Uma.
    QVector<ClassLearner> learners{
        {"tom1", "Tom", answers({{3, 4, Verdict::Right}, {3, 4, Verdict::Right}, {3, 4, Verdict::Right},
                                 {8, 7, Verdict::Wrong}, {8, 7, Verdict::Wrong}})},
        {"tom2", "tom", answers({{8, 7, Verdict::WrongLate}, {9, 9, Verdict::Wrong}})},
        {"uma", "Uma", answers({{9, 9, Verdict::RightLate}, {2, 2, Verdict::Right}})},
    };
    // Twelve facts t x 11, each missed once by Uma, give more weak facts than kWeakest.
    for (int t = 1; t <= 12; ++t) // more missed facts than the list holds
        learners[2].records += answers({{t, 11, Verdict::NothingTyped}});

    const ClassSummary summary = ClassSummary::build(learners);
    ASSERT_EQ(summary.rows.size(), 3);
    EXPECT_EQ(summary.rows[0].name, "Tom (tom1)");
    EXPECT_EQ(summary.rows[1].name, "tom (tom2)");
    EXPECT_EQ(summary.rows[2].name, "Uma");
    // Index 2 is checked for the table-3 fact that Tom answered right three times.
    EXPECT_EQ(summary.rows[0].mastered[2], 1); // 4 x 3: three right and fluent
    EXPECT_EQ(summary.rows[0].answers, 5);
    // tom2 has no right answers, so every mastered entry sums to 0.
    EXPECT_EQ(std::accumulate(summary.rows[1].mastered.begin(), summary.rows[1].mastered.end(), 0), 0);

    // The list is cut to kWeakest even though more missed facts exist.
    ASSERT_EQ(summary.weakest.size(), ClassSummary::kWeakest);
    const ClassSummary::WeakFact &worst = summary.weakest.first();
    // 8 x 7: tom1 Wrong twice and tom2 WrongLate once give 3 misses by 2 learners, so WrongLate
    // counts as a miss.
    EXPECT_EQ(std::tuple(worst.table, worst.multiplier, worst.misses, worst.learners), std::tuple(8, 7, 3, 2));
    const ClassSummary::WeakFact &second = summary.weakest.at(1);
    // 9 x 9: tom2 Wrong and Uma RightLate give 2 misses by 2 learners, ranking above Uma's single
    // misses; RightLate counts as a miss here.
    EXPECT_EQ(std::tuple(second.table, second.multiplier, second.misses, second.learners), std::tuple(9, 9, 2, 2));
}

// Quit sends what was stored since the sender last looked, in its last round.
TEST_F(Sending, StoppingSendsWhatWasStoredSinceTheLastLook)
{
    REQUIRE_POSTGRES();
    PostgresServer &server = *sharedServer();
    const QString db = preparedClass({QStringLiteral("olga")});
    writeHistory(history, QStringLiteral("Olga"), 4);
    ClassSender::Options options = quick(server.uri(QStringLiteral("olga"), db), history);
    options.idleMs = 600000; // it would not look again before the end
    ClassLink link(options);
    link.start();
    ASSERT_TRUE(waitUntil([&] { return link.sender().sentCount() == 4; }, 10000));
    {
        HistoryStore store;
        ASSERT_EQ(store.open(history), HistoryStore::OpenResult::Opened);
        store.setCurrentLearner(store.learners().constFirst().id);
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(store.append(AnswerRecord{100 + i, {2, 3, FactOperation::Multiply, false, false, Verdict::Right, "6"}, 800}));
    }
    // With a 600 s idle wait only the final round can pick these up: 4 + 3 = 7.
    EXPECT_TRUE(link.stop(2000));
    EXPECT_EQ(link.sender().sentCount(), 7);
    EXPECT_EQ(readLocal(history).sent, 7);
}

// An answer the server will not take (here a rule of the server's own) holds back no other: the
// rest arrive, it stays here unsent, and the trouble is told once.
TEST_F(Sending, AnAnswerTheServerRefusesHoldsBackNoOther)
{
    REQUIRE_POSTGRES();
    PostgresServer &server = *sharedServer();
    const QString db = preparedClass({QStringLiteral("pia")});
    // A check constraint makes the server reject the row whose answer is 7.
    server.psql(QStringLiteral("ALTER TABLE quorvel.answers ADD CONSTRAINT no_seven CHECK (answer <> '7')"), db);
    writeHistory(history, QStringLiteral("Pia"), 30); // answers "0" to "29": one is "7"
    ClassLink link(quick(server.uri(QStringLiteral("pia"), db), history));
    QVector<ClassProblem> told;
    QObject::connect(&link.sender(), &ClassSender::problemChanged,
                     [&](ClassProblem problem, const QString &) { told << problem; });
    link.start();
    // 29 of the 30 answers get through.
    ASSERT_TRUE(waitUntil([&] { return link.sender().sentCount() == 29; }, 10000)) << link.sender().sentCount();
    // A condition that is never true makes this wait the full 300 ms, so later rounds retry the
    // refused row.
    waitUntil([] { return false; }, 300); // later rounds
    EXPECT_TRUE(link.stop(2000));
    // Those retries must not tell Failed again.
    EXPECT_EQ(told, QVector<ClassProblem>{ClassProblem::Failed});
    EXPECT_EQ(readLocal(history).sent, 29);
    // 29|0: every other answer arrived, and the refused one did not.
    EXPECT_EQ(server.psql(QStringLiteral("SELECT count(*), count(*) FILTER (WHERE answer = '7') FROM quorvel.answers"), db),
              QStringList{"29|0"});
}
