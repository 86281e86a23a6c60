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
