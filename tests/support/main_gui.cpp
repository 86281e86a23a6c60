/*
 * Runs GUI tests under a QApplication in a temporary home, on the offscreen platform unless
 * QT_QPA_PLATFORM already names one.
 */
#include <QApplication>
#include <gtest/gtest.h>

#include "testhome.h"

TEST(TestProcess, RunsInATemporaryHome) { expectTemporaryHome(); }

int main(int argc, char **argv)
{
    useTemporaryHome();
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
