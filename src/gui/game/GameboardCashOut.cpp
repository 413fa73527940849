#include "core/platform/CodePage.h"
#include "gui/game/frmGameboard.h"

// Choosing a score line in the sheets, scoring it at the cash-out, and handing the board to the next
// seat, the next round or the game end.
namespace mk {

// The row alone chooses the line, for the seat on turn, whatever column was clicked.
void frmGameboard::ChooseLine(FlexGrid& sheet, bool totalChoosesFirstLine) {
    if (SuppressGridEvents || ShadowSeatOnTurn())
        return;
    int row = sheet.RowSel();
    if (row == TotalRow) {
        if (!totalChoosesFirstLine) {
            game_.ClearChoice();
            DrawTurn();
            return;
        }
        sheet.SetRowSel(1);
        row = 1;
    }
    const std::string caption = RowCaption(&sheet == msfNumbers ? Sheet::Upper : Sheet::Lower, row);
    const Refusal refusal = game_.ChooseLine(caption);
    // The line clicked shows as the choice while the message that refuses it is up.
    lblChoice->setText(ToQt(caption));
    HighlightColumn();
    Done(refusal);
    DrawTurn();
}

void frmGameboard::cmdCashOut_Click() {
    if (replay_.CashOutWaits())
        return;
    if (!ScoreChoice())
        return;
    SuppressDieTextEvents = true;
    for (int die = 1; die <= 5; ++die)
        txtDie[static_cast<std::size_t>(die)]->clear();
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
    lblRollIndicator->setText("ROLL DICE TO CONTINUE");
    DrawTurn();
    RefreshInfo();
    if (ShadowSeatOnTurn())
        tmrRollDelay->setEnabled(true);
    HighlightColumn();
}

} // namespace mk
