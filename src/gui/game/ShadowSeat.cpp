/*
 * Three timers pace the automatic seat, and each timeout is passed on as a signal for the board to
 * act on. ShowRecordedRoll starts either the pick timer or the choose timer, according to what the
 * replay says comes next.
 */
#include "gui/game/ShadowSeat.h"

namespace mk {

ShadowSeat::ShadowSeat(QObject* board, const World& world, GameState& game)
    : QObject(board), replay_(world, game) {
    setObjectName("ShadowSeat");
    tmrPickDelay = new FormTimer(this, "tmrPickDelay");
    tmrRollDelay = new FormTimer(this, "tmrRollDelay");
    tmrChooseDelay = new FormTimer(this, "tmrChooseDelay");
    connect(tmrRollDelay, &FormTimer::timeout, this, &ShadowSeat::rollDue);
    connect(tmrPickDelay, &FormTimer::timeout, this, &ShadowSeat::pickDue);
    connect(tmrChooseDelay, &FormTimer::timeout, this, &ShadowSeat::chooseDue);
}

void ShadowSeat::WaitToRoll() {
    tmrRollDelay->setEnabled(true);
}

void ShadowSeat::EndRollWait() {
    tmrRollDelay->setEnabled(false);
}

void ShadowSeat::ShowRecordedRoll() {
    const ShadowNext next = replay_.ShowRecordedRoll();
    (next == ShadowNext::Pick ? tmrPickDelay : tmrChooseDelay)->setEnabled(true);
}

void ShadowSeat::PickStep() {
    // True means the picking is done: the pick timer stops and the roll wait starts again.
    if (replay_.PickStep()) {
        tmrPickDelay->setEnabled(false);
        tmrRollDelay->setEnabled(true);
    }
}

void ShadowSeat::EndChooseWait() {
    tmrChooseDelay->setEnabled(false);
}

} // namespace mk
