/*
 * Runs the process's Google Test cases under a QCoreApplication, after moving its home into a
 * temporary folder.
 */
#include <QCoreApplication>
#include <gtest/gtest.h>

#include "testhome.h"

TEST(TestProcess, RunsInATemporaryHome) { expectTemporaryHome(); }

int main(int argc, char **argv)
{
    useTemporaryHome();
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
