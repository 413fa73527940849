#include "gui/game/ShadowSeat.h"
#include "gui/game/frmGameboard.h"

// The automatic second seat of a "Shadow-Play" game presses the board's buttons when its waits run
// out: the roll after its pause, the dice it marks one pick step at a time, the cash-out after its
// pause.
namespace mk {

void frmGameboard::tmrRollDelay_Timer() {
    shadow_->EndRollWait();
    cmdRoll_Click(1);
}

void frmGameboard::tmrPickDelay_Timer() {
    shadow_->PickStep();
    DrawDice();
}

void frmGameboard::tmrChooseDelay_Timer() {
    shadow_->EndChooseWait();
    cmdCashOut_Click();
}

} // namespace mk
