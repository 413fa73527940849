#include "program/SessionManager.h"

#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <poll.h>
#include <pthread.h>
#include <unistd.h>
#include <vector>

// xtrans's switch for the transports that must not listen; libICE exports it, not its headers.
extern "C" int _IceTransNoListen(const char* protocol);

namespace mk::test {
namespace {

// A client that has gone away makes the next write to its socket raise SIGPIPE, which would end the
// test process; ICE writes with plain write(). The signal is held back and swallowed around every call
// that may write, rather than ignored for good, which the programs the tests start would inherit.
class PipeSignalHeld {
  public:
    PipeSignalHeld() {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        alreadyPending_ = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &pipe_, &previous_);
    }
    ~PipeSignalHeld() {
        sigset_t pending;
        sigpending(&pending);
        if (!alreadyPending_ && sigismember(&pending, SIGPIPE) == 1) {
            const timespec now{};
            sigtimedwait(&pipe_, nullptr, &now);
        }
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }
    PipeSignalHeld(const PipeSignalHeld&) = delete;
    PipeSignalHeld& operator=(const PipeSignalHeld&) = delete;

  private:
    sigset_t pipe_;
    sigset_t previous_;
    bool alreadyPending_ = false;
};

// Any client may connect: only local sockets listen, the test's own and short-lived, and the program
// under test finds no ~/.ICEauthority entry for them.
Bool AcceptAny(char*) {
    return True;
}

// The defaults print, and ICE's I/O error handler ends the process: a client's fault is the test's
// to judge from what it answered, so both stay quiet and the waits see the connection end.
void QuietIoError(IceConn) {}
void QuietIceError(IceConn, Bool, int, unsigned long, int, int, IcePointer) {}
void QuietSmsError(SmsConn, Bool, int, unsigned long, int, int, SmPointer) {}

using Clock = std::chrono::steady_clock;

int MsLeft(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// libSM hands the new-client call the data of whichever manager initialised it last; the manager
// whose connection is being read is the one it concerns.
SessionManager* reading = nullptr;

class Reading {
  public:
    explicit Reading(SessionManager* manager) : previous_(reading) { reading = manager; }
    ~Reading() { reading = previous_; }
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;

  private:
    SessionManager* previous_;
};

} // namespace

struct SessionManager::Callbacks {
    static SessionManager& Of(SmPointer data) { return *static_cast<SessionManager*>(data); }

    static Status NewClient(SmsConn sms, SmPointer, unsigned long* mask, SmsCallbacks* callbacks, char**) {
        SessionManager* manager = reading;
        manager->sms_ = sms;
        *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
                SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask |
                SmsSaveYourselfDoneProcMask | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask |
                SmsDeletePropertiesProcMask | SmsGetPropertiesProcMask;
        *callbacks = SmsCallbacks{};
        callbacks->register_client = {RegisterClient, manager};
        callbacks->interact_request = {InteractRequest, manager};
        callbacks->interact_done = {InteractDone, manager};
        callbacks->save_yourself_request = {SaveYourselfRequest, manager};
        callbacks->save_yourself_phase2_request = {Phase2Request, manager};
        callbacks->save_yourself_done = {SaveYourselfDone, manager};
        callbacks->close_connection = {CloseConnection, manager};
        callbacks->set_properties = {SetProperties, manager};
        callbacks->delete_properties = {DeleteProperties, manager};
        callbacks->get_properties = {GetProperties, manager};
        return 1;
    }

    // Every previous id is taken as known: the manager keeps no session to check it against.
    static Status RegisterClient(SmsConn sms, SmPointer data, char* previousId) {
        char* id = previousId ? previousId : SmsGenerateClientID(sms);
        const Status replied = id && SmsRegisterClientReply(sms, id);
        std::free(id);
        Of(data).registered_ = replied != 0;
        return replied;
    }

    static void InteractRequest(SmsConn sms, SmPointer data, int) {
        Of(data).interactionRequested_ = true;
        SmsInteract(sms);
    }

    static void InteractDone(SmsConn, SmPointer data, Bool cancelShutdown) {
        Of(data).interactDoneCancelled_ = cancelShutdown != False;
    }

    // A client's own request for a save is left unanswered: the tests decide when a save happens.
    static void SaveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}

    // The only client has finished its first phase when it asks for the second.
    static void Phase2Request(SmsConn sms, SmPointer) { SmsSaveYourselfPhase2(sms); }

    static void SaveYourselfDone(SmsConn, SmPointer data, Bool success) {
        Of(data).saveDone_ = success != False;
    }

    // The connection is closed once libSM has returned from reading this message.
    static void CloseConnection(SmsConn, SmPointer data, int count, char** reasons) {
        SmFreeReasons(count, reasons);
        Of(data).closeRequested_ = true;
    }

    static void SetProperties(SmsConn, SmPointer, int count, SmProp** properties) {
        for (int i = 0; i < count; ++i)
            SmFreeProperty(properties[i]);
        std::free(properties);
    }

    static void DeleteProperties(SmsConn, SmPointer, int count, char** names) {
        for (int i = 0; i < count; ++i)
            std::free(names[i]);
        std::free(names);
    }

    static void GetProperties(SmsConn sms, SmPointer) { SmsReturnProperties(sms, 0, nullptr); }
};

SessionManager::SessionManager() {
    IceSetIOErrorHandler(QuietIoError);
    IceSetErrorHandler(QuietIceError);
    SmsSetErrorHandler(QuietSmsError);

    char error[256] = "";
    if (!SmsInitialize(const_cast<char*>("mk-tests"), const_cast<char*>("1.0"), Callbacks::NewClient, nullptr,
                       AcceptAny, sizeof error, error)) {
        std::fprintf(stderr, "SessionManager: %s\n", error);
        std::abort();
    }
    // Nothing off this machine may reach a manager that asks no one for credentials, so TCP (with
    // its aliases inet and inet6) never listens, as desktop session managers do it. ICE would name
    // the socket after the process alone, letting one manager listen at a time; each gets a name of
    // its own.
    _IceTransNoListen("tcp");
    static int made = 0;
    std::string name = "mk-tests-" + std::to_string(getpid()) + "-" + std::to_string(made++);
    if (!IceListenForWellKnownConnections(name.data(), &listenerCount_, &listeners_, sizeof error, error)) {
        std::fprintf(stderr, "SessionManager: %s\n", error);
        std::abort();
    }
    for (int i = 0; i < listenerCount_; ++i)
        IceSetHostBasedAuthProc(listeners_[i], AcceptAny);
    char* ids = IceComposeNetworkIdList(listenerCount_, listeners_);
    address_ = ids ? ids : "";
    std::free(ids);
}

SessionManager::~SessionManager() {
    dropClient();
    IceFreeListenObjs(listenerCount_, listeners_);
}

bool SessionManager::waitForClient(int ms) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
    if (!ice_ && !accept(ms))
        return false;
    return pump(MsLeft(deadline), [this] { return registered_; });
}

bool SessionManager::accept(int ms) {
    std::vector<pollfd> fds;
    for (int i = 0; i < listenerCount_; ++i)
        fds.push_back({IceGetListenConnectionNumber(listeners_[i]), POLLIN, 0});
    if (poll(fds.data(), fds.size(), ms) <= 0)
        return false;
    for (std::size_t i = 0; i < fds.size() && !ice_; ++i) {
        if (!(fds[i].revents & POLLIN))
            continue;
        IceAcceptStatus status;
        const PipeSignalHeld held; // the accept writes ICE's greeting to a client that may be gone
        IceConn ice = IceAcceptConnection(listeners_[i], &status);
        if (ice && status == IceAcceptSuccess)
            ice_ = ice;
    }
    return ice_ != nullptr;
}

// Reads the client's messages, answering them through the callbacks, until `done` holds, the time runs
// out or the connection ends; the connection is closed here, outside libSM's reading, when the client
// asked for it or its socket failed.
template <class Done> bool SessionManager::pump(int ms, Done done) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (!ice_)
            return false;
        pollfd fd{IceConnectionNumber(ice_), POLLIN, 0};
        const int ready = poll(&fd, 1, MsLeft(deadline));
        if (ready == 0)
            return false;
        if (ready < 0)
            continue;
        IceProcessMessagesStatus status;
        {
            const Reading reading(this);
            const PipeSignalHeld held;
            status = IceProcessMessages(ice_, nullptr, nullptr);
        }
        if (status == IceProcessMessagesConnectionClosed) {
            // libICE has freed the connection itself; the XSMP state on it cannot be cleaned up.
            ice_ = nullptr;
            sms_ = nullptr;
            registered_ = false;
        } else if (status == IceProcessMessagesIOError || closeRequested_) {
            dropClient();
        }
    }
    return true;
}

void SessionManager::dropClient() {
    if (!ice_)
        return;
    const PipeSignalHeld held;
    if (sms_)
        SmsCleanUp(sms_);
    IceSetShutdownNegotiation(ice_, False);
    IceCloseConnection(ice_);
    ice_ = nullptr;
    sms_ = nullptr;
    registered_ = false;
    closeRequested_ = false;
}

void SessionManager::saveYourself(bool shutdown, Errors errors) {
    if (!registered_)
        return;
    saveDone_.reset();
    interactionRequested_ = false;
    interactDoneCancelled_.reset();
    const PipeSignalHeld held;
    SmsSaveYourself(sms_, SmSaveBoth, shutdown ? True : False,
                    errors == Errors::MayBeShown ? SmInteractStyleErrors : SmInteractStyleNone, False);
}

void SessionManager::checkpoint(Errors errors) {
    saveYourself(false, errors);
}

void SessionManager::logout(Errors errors) {
    saveYourself(true, errors);
}

void SessionManager::shutdownCancelled() {
    if (!registered_)
        return;
    const PipeSignalHeld held;
    SmsShutdownCancelled(sms_);
}

void SessionManager::die() {
    if (!registered_)
        return;
    const PipeSignalHeld held;
    SmsDie(sms_);
}

std::optional<bool> SessionManager::waitForSaveYourselfDone(int ms) {
    pump(ms, [this] { return saveDone_.has_value(); });
    return saveDone_;
}

bool SessionManager::waitForClose(int ms) {
    pump(ms, [this] { return ice_ == nullptr; });
    return ice_ == nullptr;
}

} // namespace mk::test
