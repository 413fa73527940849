#include "gui/game/DiceTray.h"
#include "gui/game/ScoreSheets.h"
#include "gui/game/ShadowSeat.h"
#include "gui/game/TypedDice.h"
#include "gui/game/frmGameboard.h"

// Choosing a score line in the sheets, scoring it at the cash-out, and handing the board to the next
// seat, the next round or the game end.
namespace mk {

// The row alone chooses the line, for the seat on turn, whatever column was clicked. The upper
// sheet's "TOTAL" clears the choice; the lower sheet's chooses its first line.
void frmGameboard::ChooseLine(Sheet sheet) {
    if (SuppressGridEvents || ShadowSeatOnTurn())
        return;
    int row = sheets_->RowSel(sheet);
    if (row == TotalRow) {
        if (sheet == Sheet::Upper) {
            game_.ClearChoice();
            DrawTurn();
            return;
        }
        sheets_->SetRowSel(sheet, 1);
        row = 1;
    }
    const std::string caption = RowCaption(sheet, row);
    const Refusal refusal = game_.ChooseLine(caption);
    // The line clicked shows as the choice while the message that refuses it is up.
    sheets_->ShowChoice(caption);
    HighlightColumn();
    Done(refusal);
    DrawTurn();
}

void frmGameboard::cmdCashOut_Click() {
    if (shadow_->CashOutWaits())
        return;
    if (!ScoreChoice())
        return;
    SuppressDieTextEvents = true;
    typed_->Clear();
    SuppressDieTextEvents = false;
    if (game_.GameOver())
        EndGame();
    else
        StartNextTurn();
}

// The game scores the chosen line and passes the turn; the sheets show the new scores. False when the
// cash-out was refused or is not possible now.
bool frmGameboard::ScoreChoice() {
    const bool done = Done(game_.CashOut());
    if (done)
        DrawSheets();
    else
        DrawTurn();
    return done;
}

void frmGameboard::StartNextTurn() {
    dice_->SetIndicator("ROLL DICE TO CONTINUE");
    DrawTurn();
    RefreshInfo();
    if (ShadowSeatOnTurn())
        shadow_->WaitToRoll();
    HighlightColumn();
}

} // namespace mk
