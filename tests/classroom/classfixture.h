#pragma once

#include "postgresserver.h"

#include <gtest/gtest.h>

// One server for the whole test program, started by the first test that needs it; each test
// makes its own database on it.
PostgresServer *sharedServer();

// Skips the test, with the reason, where PostgreSQL is not installed; fails it when the server
// does not start.
#define REQUIRE_POSTGRES()                                                                                             \
    do {                                                                                                               \
        if (const QString reason = PostgresServer::missingReason(); !reason.isEmpty())                                \
            GTEST_SKIP() << reason.toStdString();                                                                      \
        ASSERT_NE(sharedServer(), nullptr) << "the test's PostgreSQL server did not start";                          \
    } while (false)

// A database of its own for the running test: its name, made from the test's name.
QString freshDatabase();

#include <functional>

// A class database prepared by --class-init's code, with these login roles: children in
// quorvel_child, teachers in quorvel_teacher (made once per server; roles belong to the cluster).
QString preparedClass(const QStringList &children, const QStringList &teachers = {});

// A history file at 'path' holding 'count' answers of 'learner', the facts going round the
// tables; each answer committed on its own, as the drill stores them.
void writeHistory(const QString &path, const QString &learner, int count);

// Runs the event loop until 'done' or 'ms' have passed; whether it is done.
bool waitUntil(const std::function<bool()> &done, int ms);
