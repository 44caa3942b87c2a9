// Runs the camera connection's GoogleTest cases inside a QApplication, with the per-user INI
// stores in a fresh XDG_CONFIG_HOME of their own (the adapter's stores live under
// $XDG_CONFIG_HOME/(KARVOTether x64)/).
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Test discovery runs without the test's environment; never reach for a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
