// Storing one answer on the drill's thread while the class sender works on its own: with the
// server reachable (answers going out and marked sent meanwhile) and with the server out of
// reach (the sender retrying), each beside the baseline of no class server, in the same run.
// The reachable server is a PostgreSQL of the benchmark's own, as the tests start it.
#include "classschema.h"
#include "classsender.h"
#include "historystore.h"
#include "postgresserver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

PostgresServer *g_server = nullptr;
QString g_class; // the prepared database's name

AnswerRecord sample(qint64 i)
{
    AnswerRecord r;
    r.moment = 1'700'000'000'000LL + i;
    r.judged = {int(i % 12) + 1, int(i / 12 % 12) + 1, FactOperation(i % 2), false, false, Verdict(i % 6),
                QStringLiteral("42")};
    r.thinkingMs = 500 + i % 4000;
    return r;
}

enum class Server { None, Reachable, Unreachable };

// 'gapUs' between answers, during which the sender works; 'idleMs' between its looks for answers.
void storeAnswers(benchmark::State &state, Server server, int gapUs = 200, int idleMs = 20)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(HistoryStore::kFileName);
    HistoryStore store;
    store.open(path);
    store.setCurrentLearner(*store.addLearner(QStringLiteral("Lena")));
    std::unique_ptr<ClassLink> link;
    if (server != Server::None) {
        ClassSender::Options options;
        options.historyPath = path;
        options.idleMs = idleMs;
        options.firstRetryMs = 20;
        options.lastRetryMs = 100;
        options.uri = server == Server::Reachable
                          ? g_server->uri(QStringLiteral("lena"), g_class)
                          : QStringLiteral("postgresql://lena@/class?host=%2Ftmp%2Fno-server&port=5999");
        link = std::make_unique<ClassLink>(options);
        link->start();
    }
    std::vector<double> micros;
    qint64 i = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        store.append(sample(i++));
        micros.push_back(timer.nsecsElapsed() / 1000.0);
        state.PauseTiming();
        QThread::usleep(gapUs);
        state.ResumeTiming();
    }
    if (link) {
        state.counters["sent"] = double(link->sender().sentCount());
        link->stop(2000);
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    state.counters["max_us"] = micros.back();
}

void BM_StoreAnswer_NoClassServer(benchmark::State &state) { storeAnswers(state, Server::None); }
void BM_StoreAnswer_ServerReachable(benchmark::State &state) { storeAnswers(state, Server::Reachable); }
void BM_StoreAnswer_ServerUnreachable(benchmark::State &state) { storeAnswers(state, Server::Unreachable); }
// Answers 0.2 ms apart and the sender looking every 20 ms: far more often than a drill, so the
// sender's marks meet the drill's answers at their worst.
BENCHMARK(BM_StoreAnswer_NoClassServer)->Iterations(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoreAnswer_ServerReachable)->Iterations(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoreAnswer_ServerUnreachable)->Iterations(3000)->Unit(benchmark::kMicrosecond);

// At a quick child's pace, ten answers a second, with the sender as the program runs it.
void BM_StoreAnswer_DrillPace_NoClassServer(benchmark::State &state) { storeAnswers(state, Server::None, 100'000, 2000); }
void BM_StoreAnswer_DrillPace_ServerReachable(benchmark::State &state)
{
    storeAnswers(state, Server::Reachable, 100'000, 2000);
}
BENCHMARK(BM_StoreAnswer_DrillPace_NoClassServer)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoreAnswer_DrillPace_ServerReachable)->Iterations(300)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString missing = PostgresServer::missingReason();
    if (!missing.isEmpty()) {
        fprintf(stderr, "class_benchmark: %s\n", qPrintable(missing));
        return 1;
    }
    PostgresServer server;
    if (!server.start()) {
        fprintf(stderr, "class_benchmark: %s\n", qPrintable(server.error()));
        return 1;
    }
    g_server = &server;
    g_class = QStringLiteral("bench");
    server.createDatabase(g_class);
    ClassSchema::initialize(server.uri(PostgresServer::adminRole(), g_class));
    server.psql(QStringLiteral("CREATE ROLE lena LOGIN IN ROLE quorvel_child"), g_class);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
