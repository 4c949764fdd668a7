// main() of test binaries that drive Qt widgets: one QApplication for all tests, headless by
// default (QT_QPA_PLATFORM=offscreen unless the environment says otherwise).
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
