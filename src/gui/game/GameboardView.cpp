#include "core/platform/Messages.h"
#include "gui/game/DiceTray.h"
#include "gui/game/InfoPanel.h"
#include "gui/game/ScoreSheets.h"
#include "gui/game/frmGameboard.h"

// Drawing the game as it stands on the board's parts: the controls of the turn, the dice with their
// marks, the sheets, and the seat's column. The board writes these controls; it never reads the game
// back from them.
namespace mk {

// The dice show once the turn has rolled, the roll indicator until then; the roll buttons, Cash Out,
// the shake and the chosen line follow the game.
void frmGameboard::DrawTurn() {
    const bool playerOnTurn = !ShadowSeatOnTurn();
    dice_->ShowTurn(game_.DiceOnBoard(), game_.RollOpen() && playerOnTurn, game_.Shaking());
    sheets_->ShowTurn(game_.CashOutOpen() && playerOnTurn, game_.Choice());
    DrawDice();
}

void frmGameboard::DrawDice() {
    dice_->DrawDice(game_);
}

void frmGameboard::DrawFaces() {
    dice_->DrawFaces(game_.DieValue());
}

void frmGameboard::DrawSheets() {
    for (int seat = 1; seat <= 4; ++seat)
        DrawSheetColumn(seat, game_.Column(seat));
}

void frmGameboard::DrawSheetColumn(int column, const SheetColumn& shown) {
    sheets_->DrawColumn(column, shown);
    info_->DrawScore(column, shown.score, shown.behind);
}

// The seat on turn's whole column is selected in the three grids.
void frmGameboard::HighlightColumn() {
    SuppressGridEvents = true;
    const int seat = game_.CurrentPlayer();
    sheets_->SelectColumn(seat);
    info_->SelectColumn(seat);
    SuppressGridEvents = false;
}

void frmGameboard::msfScore_SelectionEvent() {
    info_->SelectColumn(game_.CurrentPlayer());
}

bool frmGameboard::Done(Refusal refusal) {
    const std::string& message = RefusalMessage(refusal);
    if (!message.empty())
        MsgBox(message, "Error!", MsgIcon::Critical);
    return refusal == Refusal::None;
}

} // namespace mk
