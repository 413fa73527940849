/*
 * Builds the board's heading as a row of fixed captions, each followed by a value label kept as a
 * member. ShowTurn fills the player, status, game type, round and seat-on-turn labels.
 * ShowSeatCount fills the "out of" count on its own, and Clear blanks the turn labels.
 */
#include "gui/game/TurnHeading.h"

#include "core/platform/CodePage.h"
#include "core/util/Numbers.h"
#include "gui/widgets/Controls.h"

namespace mk {

// The heading line and the status line below it.
TurnHeading::TurnHeading(QWidget* board) : BoardPanel(board, "TurnHeading", {240, 240, 10380, 645}) {
    NewLabel(this, "Label1", "Player:", Inside({240, 240, 700, 285}));
    lblPlayer = NewLabel(this, "lblPlayer", {}, Inside({960, 240, 2400, 285}));
    NewLabel(this, "Label2", "Type:", Inside({3480, 240, 600, 285}));
    lblType = NewLabel(this, "lblType", {}, Inside({4080, 240, 2040, 285}));
    NewLabel(this, "Label3", "Round:", Inside({6240, 240, 720, 285}));
    lblRound = NewLabel(this, "lblRound", {}, Inside({6960, 240, 400, 285}));
    NewLabel(this, "Label4", "out of 12", Inside({7380, 240, 1000, 285}));
    NewLabel(this, "Label5", "Player:", Inside({8520, 240, 700, 285}));
    lblOrder = NewLabel(this, "lblOrder", {}, Inside({9240, 240, 300, 285}));
    NewLabel(this, "Label6", "out of", Inside({9600, 240, 660, 285}));
    lblTotalPlayer = NewLabel(this, "lblTotalPlayer", {}, Inside({10320, 240, 300, 285}));
    NewLabel(this, "Label7", "Status:", Inside({240, 600, 700, 285}));
    lblStatus = NewLabel(this, "lblStatus", {}, Inside({960, 600, 4200, 285}));
}

void TurnHeading::ShowTurn(const std::string& player, const std::string& status, const std::string& gameType,
                           const PlayPosition& at) {
    lblPlayer->setText(ToQt(player));
    if (!status.empty())
        lblStatus->setText(ToQt(status));
    lblType->setText(ToQt(gameType));
    // The round and the seat on turn are numbers, passed through IntText before they are shown;
    // at.CurrentPlayer sits between the "Player:" and "out of" captions, with lblTotalPlayer after
    // them.
    lblRound->setText(ToQt(IntText(at.CurrentRound)));
    lblOrder->setText(ToQt(IntText(at.CurrentPlayer)));
}

void TurnHeading::ShowSeatCount(const std::string& seats) {
    lblTotalPlayer->setText(ToQt(seats));
}

void TurnHeading::Clear() {
    // lblTotalPlayer is left out of this list, so the count set by ShowSeatCount outlives every
    // Clear.
    for (QLabel* label : {lblPlayer, lblStatus, lblType, lblRound, lblOrder})
        label->clear();
}

} // namespace mk
