#include <QDateTime>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "core/platform/Clock.h"
#include "core/platform/ProgramEnd.h"

namespace mk {
namespace {

// Runs `body` in a child process with the default end handler and a save for a foreign exit that
// writes "saved" on a pipe: what reached the pipe, and the child's exit status.
template <class Body> std::pair<std::string, int> InChild(Body body) {
    int pipe[2];
    if (::pipe(pipe) != 0)
        return {"no pipe", -1};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        SetEndHandler(nullptr);
        SetForeignExitSave([out = pipe[1]] { [[maybe_unused]] auto n = ::write(out, "saved", 5); });
        body();
        ::_exit(99);
    }
    ::close(pipe[1]);
    std::string heard;
    char buffer[16];
    for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        heard.append(buffer, static_cast<std::size_t>(n));
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return {heard, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

// Answers every message box by calling `answer`, noting whether a stop was under way.
class Answering : public MessageHandler {
  public:
    explicit Answering(void (*answer)()) : answer_(answer) {}
    MsgAnswer show(const std::string&, const std::string&, MsgIcon, MsgButtons) override {
        underWay = StopUnderWay();
        answer_();
        return MsgAnswer::OK;
    }
    void beep() override {}
    bool underWay = false;

  private:
    void (*answer_)();
};

// A library's exit() (Qt's, when the display goes away) runs the save once; the program's own ends,
// which have saved or must not, never do.
TEST(ProgramEndTest, AForeignExitSavesAndTheProgramsOwnEndsDoNot) {
    struct Case {
        const char* name;
        void (*body)();
        std::string heard;
        int status;
    };
    const Case cases[] = {
        {"a library's exit", [] { std::exit(1); }, "saved", 1},
        {"the ordinary end", [] { EndProgram(); }, "", 0},
        {"a stop",
         [] {
             SetMessageHandler(nullptr);
             StopProgram("Unable to read KVPL settings!");
         },
         "", 1},
        {"an unattended stop", [] { StopProgramUnattended("Unable to save KVPL settings!"); }, "", 1},
        {"a refusal's message, then exit",
         [] {
             SetMessageHandler(nullptr);
             ShowStopMessage("MirraboKelvaro is already running with these records.");
             std::exit(1);
         },
         "", 1},
        {"a session's end under a stop's message",
         [] {
             static Answering ending(FinishStop);
             SetMessageHandler(&ending);
             StopProgram("Run-time error: Subscript out of range");
         },
         "", 1},
        {"the save taken back",
         [] {
             SetForeignExitSave(nullptr);
             std::exit(1);
         },
         "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(InChild(c.body), std::make_pair(c.heard, c.status));
    }
}

// exit() destroys whatever was built after its handler's registration before it runs the handler. The
// save must outlive that: the slot that holds it, with a capture too large for std::function's own
// buffer, and the clock it reads after Qt first formats a date (its calendar is built then). Run in a
// process of its own, started afresh, so that nothing the other tests built is there before.
TEST(ProgramEndDeathTest, AForeignExitsSaveOutlivesWhatExitTearsDownBeforeIt) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const std::string players(64, '+');
            SetForeignExitSave([players] {
                std::fprintf(stderr, "saved %s on %s at %s\n", players.c_str(), Today().c_str(),
                             TimeNow().c_str());
            });
            [[maybe_unused]] const QString first = QDateTime::currentDateTime().toString(Qt::ISODate);
            std::exit(1);
        },
        ::testing::ExitedWithCode(1),
        "saved \\+{64} on [0-9]{1,2}/[0-9]{1,2}/[0-9]{4} at [0-9]{2}:[0-9]{2}:[0-9]{2}\n");
}

TEST(ProgramEndTest, AStopIsUnderWayOnlyWhileItsMessageIsUp) {
    Answering answering([] {});
    MessageHandler* previous = SetMessageHandler(&answering);
    EXPECT_FALSE(StopUnderWay());
    ShowStopMessage("MirraboKelvaro is already running with these records.");
    EXPECT_TRUE(answering.underWay);
    EXPECT_FALSE(StopUnderWay());
    SetMessageHandler(previous);
}

} // namespace
} // namespace mk
