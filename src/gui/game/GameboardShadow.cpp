#include "gui/game/frmGameboard.h"

// The automatic second seat of a "Shadow-Play" game, paced by its timers: a pause before each roll,
// the recorded dice shown at the roll's stop, then either a pick step per changed die and the next
// roll, or a pause and the cash-out of the recorded line. At most one of the three runs at a time.
namespace mk {

void frmGameboard::tmrRollDelay_Timer() {
    tmrRollDelay->setEnabled(false);
    cmdRoll_Click(1);
}

// At the stop of the seat's roll: the recorded dice replace the ones the shake drew.
void frmGameboard::ShowRecordedRoll() {
    const ShadowNext next = replay_.ShowRecordedRoll();
    (next == ShadowNext::Pick ? tmrPickDelay : tmrChooseDelay)->setEnabled(true);
}

void frmGameboard::tmrPickDelay_Timer() {
    if (replay_.PickStep()) {
        tmrPickDelay->setEnabled(false);
        tmrRollDelay->setEnabled(true);
    }
    DrawDice();
}

void frmGameboard::tmrChooseDelay_Timer() {
    tmrChooseDelay->setEnabled(false);
    cmdCashOut_Click();
}

} // namespace mk
