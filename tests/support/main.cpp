// Test entry: one QApplication for the whole test program, on Qt's offscreen platform unless
// the caller chose another (a test run under Xvfb shows real windows).
#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

#include "TsanSuppressions.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
