// The tests' session manager against libSM's own client side: a forked child registers as a client,
// answers each message as its plan says and reports, one line a message, what it was sent.

#include "program/SessionManager.h"

// gtest first: Xlib's headers define Bool as a macro, which gtest also names.
#include <gtest/gtest.h>

#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace mk::test {
namespace {

constexpr int kWaitMs = 5000;

struct ClientPlan {
    bool interactOnLogout = false; // asks to interact for an error during a logout, then finishes it
    bool cancelLogout = false;     // and cancels the logout in its InteractDone
    bool vanishOnSave = false;     // leaves without a word when a save comes
};

std::string SaveYourselfLine(int type, bool shutdown, int interactStyle, bool fast) {
    return "save-yourself type=" + std::to_string(type) + " shutdown=" + std::to_string(shutdown) +
           " interact=" + std::to_string(interactStyle) + " fast=" + std::to_string(fast);
}

// The child's side; it lives in the forked process only.
namespace child {

ClientPlan plan;
int out = -1;
bool closed = false;

void Report(const std::string& line) {
    const std::string text = line + "\n";
    if (write(out, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        _exit(4);
}

void FinishSave(SmcConn conn, bool success) {
    SmcSaveYourselfDone(conn, success ? True : False);
}

void Interact(SmcConn conn, SmPointer) {
    Report("interact");
    SmcInteractDone(conn, plan.cancelLogout ? True : False);
    FinishSave(conn, !plan.cancelLogout);
}

bool shutdownAsked = false;

// The save goes on only once the manager has answered the request for the properties, so that the
// reports come in one order.
void PropertiesReply(SmcConn conn, SmPointer, int count, SmProp** properties) {
    Report("properties " + std::to_string(count));
    for (int i = 0; i < count; ++i)
        SmFreeProperty(properties[i]);
    std::free(properties);
    if (shutdownAsked && plan.interactOnLogout)
        SmcInteractRequest(conn, SmDialogError, Interact, nullptr);
    else
        FinishSave(conn, true);
}

// As Qt does during a save: the program, its restart command and hint are set, its discard command
// deleted; then the properties are asked for.
void SendProperties(SmcConn conn) {
    char program[] = "mk-client";
    char argument[] = "-session";
    char hint = SmRestartIfRunning;
    SmPropValue programValue{static_cast<int>(sizeof program - 1), program};
    SmPropValue restartValues[] = {programValue, {static_cast<int>(sizeof argument - 1), argument}};
    SmPropValue hintValue{1, &hint};
    SmProp programProp{const_cast<char*>(SmProgram), const_cast<char*>(SmARRAY8), 1, &programValue};
    SmProp restartProp{const_cast<char*>(SmRestartCommand), const_cast<char*>(SmLISTofARRAY8), 2,
                       restartValues};
    SmProp hintProp{const_cast<char*>(SmRestartStyleHint), const_cast<char*>(SmCARD8), 1, &hintValue};
    SmProp* props[] = {&programProp, &restartProp, &hintProp};
    SmcSetProperties(conn, 3, props);
    char* names[] = {const_cast<char*>(SmDiscardCommand)};
    SmcDeleteProperties(conn, 1, names);
    SmcGetProperties(conn, PropertiesReply, nullptr);
}

void SaveYourself(SmcConn conn, SmPointer, int type, Bool shutdown, int interactStyle, Bool fast) {
    Report(SaveYourselfLine(type, shutdown, interactStyle, fast));
    if (plan.vanishOnSave)
        _exit(0);
    shutdownAsked = shutdown;
    SendProperties(conn);
}

void Die(SmcConn conn, SmPointer) {
    Report("die");
    SmcCloseConnection(conn, 0, nullptr);
    closed = true;
}

void SaveComplete(SmcConn, SmPointer) {
    Report("save-complete");
}
void ShutdownCancelled(SmcConn, SmPointer) {
    Report("shutdown-cancelled");
}

[[noreturn]] void Run(const std::string& address) {
    SmcCallbacks callbacks{};
    callbacks.save_yourself = {SaveYourself, nullptr};
    callbacks.die = {Die, nullptr};
    callbacks.save_complete = {SaveComplete, nullptr};
    callbacks.shutdown_cancelled = {ShutdownCancelled, nullptr};
    char error[256] = "";
    char* id = nullptr;
    SmcConn conn = SmcOpenConnection(const_cast<char*>(address.c_str()), nullptr, SmProtoMajor, SmProtoMinor,
                                     SmcSaveYourselfProcMask | SmcDieProcMask | SmcSaveCompleteProcMask |
                                         SmcShutdownCancelledProcMask,
                                     &callbacks, nullptr, &id, sizeof error, error);
    if (!conn) {
        Report(std::string("refused ") + error);
        _exit(2);
    }
    Report(std::string("registered ") + id);
    std::free(id);
    IceConn ice = SmcGetIceConnection(conn);
    while (!closed) {
        pollfd fd{IceConnectionNumber(ice), POLLIN, 0};
        if (poll(&fd, 1, -1) < 0 && errno != EINTR)
            _exit(5);
        if (IceProcessMessages(ice, nullptr, nullptr) == IceProcessMessagesIOError)
            _exit(6);
    }
    _exit(0);
}

} // namespace child

// The forked client and the read end of its reports.
class Client {
  public:
    Client(const std::string& address, const ClientPlan& plan) {
        int pipeFds[2];
        if (pipe(pipeFds) != 0)
            std::abort();
        pid_ = fork();
        if (pid_ == 0) {
            close(pipeFds[0]);
            child::plan = plan;
            child::out = pipeFds[1];
            child::Run(address);
        }
        close(pipeFds[1]);
        in_ = pipeFds[0];
    }
    ~Client() {
        kill();
        close(in_);
    }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // The next report, or "" when none came in time or the client has gone.
    std::string next() {
        std::string line;
        char c;
        while (true) {
            pollfd fd{in_, POLLIN, 0};
            if (poll(&fd, 1, kWaitMs) <= 0 || read(in_, &c, 1) != 1)
                return "";
            if (c == '\n')
                return line;
            line += c;
        }
    }

    // Ends the client at once, its socket closed by the system, not by libSM.
    void kill() {
        if (pid_ <= 0)
            return;
        ::kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

  private:
    pid_t pid_ = -1;
    int in_ = -1;
};

std::filesystem::path SocketOf(const std::string& address) {
    return address.substr(address.rfind(':') + 1);
}

TEST(SessionManagerTest, ListensOnItsOwnLocalSocketOnlyAndRemovesIt) {
    std::filesystem::path first;
    {
        SessionManager manager;
        SessionManager other;
        std::stringstream entries(manager.address());
        for (std::string entry; std::getline(entries, entry, ',');)
            EXPECT_TRUE(entry.starts_with("local/") || entry.starts_with("unix/")) << entry;
        EXPECT_NE(manager.address(), other.address());
        first = SocketOf(manager.address());
        EXPECT_TRUE(std::filesystem::exists(first)) << first;
        EXPECT_FALSE(manager.waitForClient(50));
    }
    EXPECT_FALSE(std::filesystem::exists(first)) << first;
}

class SessionManagerClientTest : public ::testing::Test {
  protected:
    void connect(const ClientPlan& plan = {}) {
        client_.emplace(manager_.address(), plan);
        ASSERT_TRUE(manager_.waitForClient(kWaitMs));
        const std::string registered = client_->next();
        ASSERT_EQ(registered.rfind("registered ", 0), 0u) << registered;
        EXPECT_GT(registered.size(), std::string("registered ").size());
    }

    SessionManager manager_;
    std::optional<Client> client_;
};

TEST_F(SessionManagerClientTest, CheckpointAsksForBothSavesWithoutShutdown) {
    connect();
    EXPECT_FALSE(manager_.waitForClose(100));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        manager_.checkpoint();
        EXPECT_EQ(manager_.waitForSaveYourselfDone(kWaitMs), true);
        EXPECT_EQ(client_->next(), SaveYourselfLine(SmSaveBoth, false, SmInteractStyleErrors, false));
        EXPECT_EQ(client_->next(), "properties 0");
        EXPECT_FALSE(manager_.interactionRequested());
        EXPECT_EQ(manager_.interactDoneCancelled(), std::nullopt);
    }
}

TEST_F(SessionManagerClientTest, LogoutGrantsInteractionAndRecordsItsOutcome) {
    struct Case {
        const char* name;
        ClientPlan plan;
        bool saved;
        std::optional<bool> cancelled;
    };
    const Case cases[] = {
        {"saves without asking", {}, true, std::nullopt},
        {"asks and goes on", {.interactOnLogout = true}, true, false},
        {"asks and cancels", {.interactOnLogout = true, .cancelLogout = true}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        connect(c.plan);
        manager_.logout();
        EXPECT_EQ(manager_.waitForSaveYourselfDone(kWaitMs), c.saved);
        EXPECT_EQ(client_->next(), SaveYourselfLine(SmSaveBoth, true, SmInteractStyleErrors, false));
        EXPECT_EQ(client_->next(), "properties 0");
        EXPECT_EQ(manager_.interactionRequested(), c.plan.interactOnLogout);
        if (c.plan.interactOnLogout) {
            EXPECT_EQ(client_->next(), "interact");
        }
        EXPECT_EQ(manager_.interactDoneCancelled(), c.cancelled);

        manager_.shutdownCancelled();
        EXPECT_EQ(client_->next(), "shutdown-cancelled");
        manager_.die();
        EXPECT_TRUE(manager_.waitForClose(kWaitMs));
    }
}

TEST_F(SessionManagerClientTest, DieRunsTheClientsDieAndItsCloseEndsTheConnection) {
    connect();
    manager_.die();
    EXPECT_TRUE(manager_.waitForClose(kWaitMs));
    EXPECT_EQ(client_->next(), "die");
}

// A client that is killed, or leaves in the middle of a save, only ends its connection: the save is
// never answered, the manager's next message to it goes nowhere, and the next client is taken.
TEST_F(SessionManagerClientTest, AClientThatVanishesOnlyEndsItsConnection) {
    struct Case {
        const char* name;
        ClientPlan plan;
        bool killedFirst;
    };
    const Case cases[] = {
        {"killed before the save", {}, true},
        {"gone during the save", {.vanishOnSave = true}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        connect(c.plan);
        if (c.killedFirst)
            client_->kill();
        manager_.checkpoint();
        EXPECT_EQ(manager_.waitForSaveYourselfDone(kWaitMs), std::nullopt);
        EXPECT_TRUE(manager_.waitForClose(kWaitMs));
        manager_.die();
        manager_.logout();
        EXPECT_EQ(manager_.waitForSaveYourselfDone(100), std::nullopt);
    }
    connect();
    manager_.checkpoint();
    EXPECT_EQ(manager_.waitForSaveYourselfDone(kWaitMs), true);
}

// A client that connects and leaves before it is accepted: the manager's greeting goes nowhere, and
// the write must not end the test process.
TEST_F(SessionManagerClientTest, AClientGoneBeforeTheAcceptIsDroppedAndTheNextOneTaken) {
    const int gone = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(gone, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = SocketOf(manager_.address()).string();
    ASSERT_LT(path.size(), sizeof address.sun_path);
    path.copy(address.sun_path, path.size());
    ASSERT_EQ(::connect(gone, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    close(gone);
    EXPECT_FALSE(manager_.waitForClient(kWaitMs));
    connect();
    manager_.checkpoint();
    EXPECT_EQ(manager_.waitForSaveYourselfDone(kWaitMs), true);
}

} // namespace
} // namespace mk::test
