#pragma once
// The signals that end a session from outside: SIGTERM (a shutdown, a logout, `kill`), SIGHUP (the
// terminal or the login went away) and SIGINT (Ctrl+C in a terminal). Nothing can be done safely inside
// a signal handler, so the handler only notes the signal and writes a byte into a socket pair; a
// QSocketNotifier on the pair's other end calls back from the event loop, where the work is done.
// SIGPIPE, which a write into a connection whose other end is gone raises (the display's, when the X
// server ends), is made harmless while they are taken: the write fails, and the library that made it
// ends the program its own way, which saves.

#include <array>
#include <csignal>
#include <functional>

class QSocketNotifier;

namespace mk {

class EndSignals {
  public:
    // The signals taken over, in the order kept for their earlier actions.
    static constexpr std::array<int, 3> Ending = {SIGTERM, SIGHUP, SIGINT};

    // Takes the three signals over, one copy at a time; `received` runs in the event loop after one or
    // more of them came. A signal ignored when the program started (under nohup, say) stays ignored; one
    // blocked is let through to this thread.
    explicit EndSignals(std::function<void()> received);
    // The signals' earlier actions and blocking back, SIGPIPE's action too.
    ~EndSignals();
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

    // Whether one of the signals has come since they were taken over, also while no event loop runs (a
    // save in progress asks when it is done).
    static bool Arrived();

  private:
    void Drain();

    std::function<void()> received_;
    std::array<int, 2> pair_{-1, -1}; // the handler writes to the first, the notifier reads the second
    QSocketNotifier* notifier_ = nullptr;
    std::array<struct sigaction, 3> previous_{};
    sigset_t previousMask_{};
    struct sigaction previousPipe_ {};
    std::array<bool, 3> taken_{};
};

} // namespace mk
