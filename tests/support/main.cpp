// Test entry: one QApplication for the whole test program, on Qt's offscreen platform unless
// the caller chose another (a test run under Xvfb shows real windows).
#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include "TsanSuppressions.h"

// The person's own data and configuration folders are never touched: the program's files there
// (recovery copies, backups of books rewritten in place and pointers to them, sync accounts)
// go to a fresh folder of the run's.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    char data[] = "/tmp/vindara-test-data-XXXXXX";
    if (!mkdtemp(data)) return 1;
    setenv("XDG_DATA_HOME", data, 1);
    std::string config = std::string(data) + "/config";
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    int result = RUN_ALL_TESTS();
    std::filesystem::remove_all(data);
    return result;
}
