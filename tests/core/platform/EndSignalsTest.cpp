#include <QCoreApplication>
#include <array>
#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/platform/EndSignals.h"

namespace mk {
namespace {

void (*ActionOf(int signal))(int) {
    struct sigaction action {};
    ::sigaction(signal, nullptr, &action);
    return action.sa_handler;
}

bool Blocked(int signal) {
    sigset_t mask;
    ::pthread_sigmask(SIG_SETMASK, nullptr, &mask);
    return sigismember(&mask, signal) == 1;
}

// The tests start from the default actions of the three signals and of SIGPIPE, none of them blocked,
// whatever the binary was started with (under nohup SIGHUP is ignored, as a script's background job
// SIGINT is; a launcher may block them), and give the starting ones back.
class EndSignalsTest : public ::testing::Test {
  protected:
    EndSignalsTest() {
        struct sigaction byDefault {};
        byDefault.sa_handler = SIG_DFL;
        sigemptyset(&byDefault.sa_mask);
        sigset_t touched;
        sigemptyset(&touched);
        for (std::size_t i = 0; i < Touched.size(); ++i) {
            ::sigaction(Touched[i], &byDefault, &started_[i]);
            sigaddset(&touched, Touched[i]);
        }
        ::pthread_sigmask(SIG_UNBLOCK, &touched, &startedMask_);
    }
    ~EndSignalsTest() override {
        ::pthread_sigmask(SIG_SETMASK, &startedMask_, nullptr);
        for (std::size_t i = 0; i < Touched.size(); ++i)
            ::sigaction(Touched[i], &started_[i], nullptr);
    }

    static constexpr std::array<int, 3> Ending = EndSignals::Ending;
    static constexpr std::array<int, 4> Touched = {Ending[0], Ending[1], Ending[2], SIGPIPE};

  private:
    std::array<struct sigaction, 4> started_{};
    sigset_t startedMask_{};
};

// Each signal is noted at once and reaches the event loop, several of them as one call; the handler
// itself calls nothing. Once the signals are given back, they end the program as before.
TEST_F(EndSignalsTest, EachSignalIsNotedAtOnceAndHandledInTheEventLoop) {
    for (const int signal : Ending) {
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
TEST_F(EndSignalsTest, ASignalIgnoredAtTheStartStaysIgnored) {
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
}

// A launcher may start the program with the signals blocked, which exec keeps: they are let through
// while taken over, and blocked again after.
TEST_F(EndSignalsTest, ASignalBlockedAtTheStartIsLetThroughWhileTakenOver) {
    sigset_t blocked;
    sigemptyset(&blocked);
    for (const int signal : Ending)
        sigaddset(&blocked, signal);
    ::pthread_sigmask(SIG_BLOCK, &blocked, nullptr);
    int received = 0;
    {
        EndSignals endSignals([&] { ++received; });
        for (const int signal : Ending) {
            SCOPED_TRACE(signal);
            EXPECT_FALSE(Blocked(signal));
            std::raise(signal);
        }
        EXPECT_TRUE(EndSignals::Arrived());
        QCoreApplication::processEvents();
        EXPECT_EQ(received, 1);
    }
    for (const int signal : Ending)
        EXPECT_TRUE(Blocked(signal)) << signal;
}

// The X server gone, the next write to its connection raises SIGPIPE: it must fail, not end the
// program before the save that follows the broken connection.
TEST_F(EndSignalsTest, AWriteIntoABrokenConnectionFailsInsteadOfEndingTheProgram) {
    {
        EndSignals endSignals([] {});
        int pair[2];
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
        ::close(pair[1]);
        errno = 0;
        EXPECT_EQ(::write(pair[0], "x", 1), -1);
        EXPECT_EQ(errno, EPIPE);
        ::close(pair[0]);
        EXPECT_FALSE(EndSignals::Arrived());
    }
    EXPECT_EQ(ActionOf(SIGPIPE), SIG_DFL);
}

} // namespace
} // namespace mk
