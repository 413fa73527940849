#include <QCoreApplication>
#include <csignal>
#include <gtest/gtest.h>

#include "core/platform/EndSignals.h"

namespace mk {
namespace {

void (*ActionOf(int signal))(int) {
    struct sigaction action {};
    ::sigaction(signal, nullptr, &action);
    return action.sa_handler;
}

// Each signal is noted at once and reaches the event loop, several of them as one call; the handler
// itself calls nothing. Once the signals are given back, they end the program as before.
TEST(EndSignalsTest, EachSignalIsNotedAtOnceAndHandledInTheEventLoop) {
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        int received = 0;
        {
            EndSignals endSignals([&] { ++received; });
            EXPECT_FALSE(EndSignals::Arrived());
            std::raise(signal);
            std::raise(signal);
            EXPECT_TRUE(EndSignals::Arrived());
            EXPECT_EQ(received, 0);
            QCoreApplication::processEvents();
            EXPECT_EQ(received, 1);
            QCoreApplication::processEvents();
            EXPECT_EQ(received, 1);
        }
        EXPECT_EQ(ActionOf(signal), SIG_DFL);
        EXPECT_FALSE(EndSignals::Arrived());
    }
}

// Started under nohup, the program is not to end, nor save, when its terminal goes away.
TEST(EndSignalsTest, ASignalIgnoredAtTheStartStaysIgnored) {
    ::signal(SIGHUP, SIG_IGN);
    int received = 0;
    {
        EndSignals endSignals([&] { ++received; });
        EXPECT_EQ(ActionOf(SIGHUP), SIG_IGN);
        std::raise(SIGHUP);
        QCoreApplication::processEvents();
        EXPECT_FALSE(EndSignals::Arrived());
        EXPECT_EQ(received, 0);
        EXPECT_NE(ActionOf(SIGTERM), SIG_DFL);
    }
    EXPECT_EQ(ActionOf(SIGHUP), SIG_IGN);
    ::signal(SIGHUP, SIG_DFL);
}

} // namespace
} // namespace mk
