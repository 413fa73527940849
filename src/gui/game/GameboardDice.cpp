#include "core/platform/CodePage.h"
#include "core/platform/Messages.h"
#include "gui/game/ShadowSeat.h"
#include "gui/game/TypedDice.h"
#include "gui/game/frmGameboard.h"

// The dice: rolling, marking dice to roll again, the shake and its stop, the typed dice.
namespace mk {

void frmGameboard::cmdRoll_Click(int) {
    if (!Done(game_.Roll()))
        return;
    DrawTurn();
    RefreshInfo();
    HighlightColumn();
}

void frmGameboard::fraDie_Click(int index) {
    game_.ToggleMark(index);
    DrawDice();
}

void frmGameboard::tmrDieChange_Timer() {
    RollDice("");
}

// At the stop of the shadow seat's roll, its recorded dice replace the ones the shake drew.
void frmGameboard::tmrDieStop_Timer() {
    const bool shadowRoll = game_.Shaking() && ShadowSeatOnTurn();
    game_.StopRoll();
    if (shadowRoll)
        shadow_->ShowRecordedRoll();
    DrawTurn();
}

// "ASSIGN" shows the dice as they are; anything else is a shake tick that draws the rolling dice anew.
void frmGameboard::RollDice(const std::string& mode) {
    if (mode != "ASSIGN")
        game_.ShakeDice();
    DrawFaces();
}

void frmGameboard::txtDie_Change(int index) {
    if (!game_.DiceOnBoard() || SuppressDieTextEvents || ShadowSeatOnTurn())
        return;
    // Each correction raises the change again, which then finds a valid value.
    // A character outside the code page is no digit either.
    const TypedDie corrected = CorrectTypedDie(FromQt(typed_->Text(index)).value_or(std::string()));
    if (corrected.beep)
        Beep();
    if (!corrected.shown.empty())
        typed_->SetText(index, ToQt(corrected.shown));
    game_.TypeDie(index, FromQt(typed_->Text(index)).value_or(std::string()));
    DrawFaces();
}

} // namespace mk
