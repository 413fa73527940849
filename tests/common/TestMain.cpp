// The main of every test program: a headless application, manual timers and recorded message boxes.

#include <QApplication>
#include <gtest/gtest.h>

#include "common/ScriptedMessages.h"
#include "gui/widgets/FormTimer.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    mk::FormTimer::SetManual(true);
    mk::SetMessageHandler(&mk::test::Messages());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
