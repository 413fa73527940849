#include "gui/widgets/FormTimer.h"

namespace mk {
namespace {
bool manualTimers = false;
}

FormTimer::FormTimer(QObject* parent, const QString& name, int intervalMs, bool enabled)
    : QObject(parent), interval_(intervalMs) {
    setObjectName(name);
    // The dice shake and the waits are short and timed against each other: no coarse slack.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &FormTimer::tick);
    setEnabled(enabled);
}

void FormTimer::setInterval(int ms) {
    interval_ = ms;
    if (enabled_)
        restart();
}

void FormTimer::setEnabled(bool enabled) {
    // Enabling a running timer leaves its countdown alone; only a change of interval restarts it.
    if (enabled && enabled_)
        return;
    enabled_ = enabled;
    if (enabled_)
        restart();
    else
        timer_.stop();
}

void FormTimer::tick() {
    if (enabled_)
        emit timeout();
}

void FormTimer::restart() {
    timer_.stop();
    if (!manualTimers && interval_ > 0)
        timer_.start(interval_);
}

void FormTimer::SetManual(bool manual) {
    manualTimers = manual;
}
bool FormTimer::IsManual() {
    return manualTimers;
}

} // namespace mk
