#include "core/platform/EndSignals.h"

#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

namespace mk {
namespace {

// What the handler may touch: both lock-free, so safe from a handler on any thread.
std::atomic<int> wakeSocket{-1};
std::atomic<bool> arrived{false};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

void Note(int) {
    const int savedErrno = errno;
    arrived.store(true);
    const char byte = 0;
    // A full socket already holds a wake-up, so a byte that does not fit is not missed.
    [[maybe_unused]] const ssize_t written = ::write(wakeSocket.load(), &byte, 1);
    errno = savedErrno;
}

// A handler that does nothing, rather than SIGPIPE ignored: the programs the game starts (the mail
// transport) get the signal's own action back when they start, an ignored one they would keep.
void Harmless(int) {}

} // namespace

EndSignals::EndSignals(std::function<void()> received) : received_(std::move(received)) {
    struct sigaction harmless {};
    harmless.sa_handler = Harmless;
    sigemptyset(&harmless.sa_mask);
    ::sigaction(SIGPIPE, &harmless, &previousPipe_);
    // Without the pair the signals keep their own actions: they end the program unsaved, as before.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, pair_.data()) != 0)
        return;
    arrived.store(false);
    wakeSocket.store(pair_[0]);
    notifier_ = new QSocketNotifier(pair_[1], QSocketNotifier::Read);
    QObject::connect(notifier_, &QSocketNotifier::activated, notifier_, [this] { Drain(); });
    struct sigaction action {};
    action.sa_handler = Note;
    sigemptyset(&action.sa_mask);
    // A save the signal interrupts goes on writing where it was.
    action.sa_flags = SA_RESTART;
    sigset_t taken;
    sigemptyset(&taken);
    for (std::size_t i = 0; i < Ending.size(); ++i) {
        ::sigaction(Ending[i], nullptr, &previous_[i]);
        taken_[i] = previous_[i].sa_handler != SIG_IGN;
        if (taken_[i]) {
            ::sigaction(Ending[i], &action, nullptr);
            sigaddset(&taken, Ending[i]);
        }
    }
    // A launcher that blocked them passes the mask on through exec: they would wait, never delivered,
    // until the program ended by itself.
    ::pthread_sigmask(SIG_UNBLOCK, &taken, &previousMask_);
}

EndSignals::~EndSignals() {
    ::sigaction(SIGPIPE, &previousPipe_, nullptr);
    if (!notifier_)
        return;
    sigset_t blockedBefore;
    sigemptyset(&blockedBefore);
    for (std::size_t i = 0; i < Ending.size(); ++i)
        if (taken_[i] && sigismember(&previousMask_, Ending[i]) == 1)
            sigaddset(&blockedBefore, Ending[i]);
    ::pthread_sigmask(SIG_BLOCK, &blockedBefore, nullptr);
    for (std::size_t i = 0; i < Ending.size(); ++i)
        if (taken_[i])
            ::sigaction(Ending[i], &previous_[i], nullptr);
    delete notifier_;
    wakeSocket.store(-1);
    arrived.store(false);
    ::close(pair_[0]);
    ::close(pair_[1]);
}

bool EndSignals::Arrived() {
    return arrived.load();
}

void EndSignals::Drain() {
    char bytes[64];
    while (::read(pair_[1], bytes, sizeof bytes) > 0) {
    }
    received_();
}

} // namespace mk
