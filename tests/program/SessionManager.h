// A session manager of the tests' own, speaking XSMP through libSM's manager side on a local ICE
// socket, so that a test can log the real program out, checkpoint it or tell it to die as a desktop
// does. One client at a time; everything runs on the caller's thread: the waits read and answer the
// client's messages until what they wait for has come or the time has run out.
//
// What the client asks for is granted at once: its interaction request (recorded), its phase 2; its
// properties are taken and dropped, and a request for them is answered with none. A client that dies
// or vanishes only ends its connection: nothing here ever ends the test process.
#pragma once

#include <optional>
#include <string>

struct _IceConn;
struct _IceListenObj;
struct _SmsConn;

namespace mk::test {

class SessionManager {
  public:
    // Listens on a fresh local socket of its own (in /tmp/.ICE-unix) that takes any local client without an
    // ~/.ICEauthority entry; aborts when ICE cannot listen at all.
    SessionManager();
    // Closes the client's connection and the listener, whose socket file goes with it.
    ~SessionManager();
    SessionManager(const SessionManager&) = delete;
    SessionManager& operator=(const SessionManager&) = delete;

    // The value for the client's SESSION_MANAGER: its local sockets only (ICE opens an abstract one
    // and a file), never TCP.
    const std::string& address() const { return address_; }

    // Accepts a client and its registration (answered with a new client id); true at once while
    // one is registered.
    bool waitForClient(int ms);

    // What a desktop sends. Each save (checkpoint, logout) asks for the local and the global state,
    // as Qt's commitDataRequest comes only then, allows interaction for errors unless told otherwise,
    // and is not fast. A save forgets what the client answered to the one before it. Without a client
    // they do nothing.
    enum class Errors { MayBeShown, NotShown };
    void checkpoint(Errors errors = Errors::MayBeShown);
    void logout(Errors errors = Errors::MayBeShown);
    void shutdownCancelled();
    void die();

    // The success flag of the client's SaveYourselfDone for the last save; none when it did not come
    // in `ms` or the connection ended first.
    std::optional<bool> waitForSaveYourselfDone(int ms);
    // True once no client is connected (it closed its connection, or its socket went away).
    bool waitForClose(int ms);

    // During the last save: whether the client asked to interact (and was let), and the
    // cancel-shutdown flag of its InteractDone.
    bool interactionRequested() const { return interactionRequested_; }
    std::optional<bool> interactDoneCancelled() const { return interactDoneCancelled_; }

  private:
    void saveYourself(bool shutdown, Errors errors);
    bool accept(int ms);
    template <class Done> bool pump(int ms, Done done);
    void dropClient();

    // libSM's callbacks into the manager whose connection they concern.
    struct Callbacks;

    _IceListenObj** listeners_ = nullptr;
    int listenerCount_ = 0;
    std::string address_;
    _IceConn* ice_ = nullptr;
    _SmsConn* sms_ = nullptr;
    bool registered_ = false;
    bool closeRequested_ = false;
    std::optional<bool> saveDone_;
    bool interactionRequested_ = false;
    std::optional<bool> interactDoneCancelled_;
};

} // namespace mk::test
