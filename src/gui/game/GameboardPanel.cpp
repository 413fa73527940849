/*
 * Three of these methods run core figures inside WithErrorExit, so an error there goes to the
 * error exit instead of out of the event. RefreshInfo and ShowSidePanelPlayer are not wrapped and
 * rely on their callers for that. RefreshInfo reads RoundAverageTable, so that table must be
 * filled before it runs.
 */
#include "core/records/World.h"
#include "gui/game/InfoPanel.h"
#include "gui/game/TurnHeading.h"
#include "gui/game/frmGameboard.h"
#include "gui/game/frmGameboardChoice.h"
#include "gui/widgets/Screens.h"

// The figures the board shows: whose turn, which roll and round in the heading, and in the
// information panel the figures against the recorded games.
namespace mk {

void frmGameboard::UpdateScreenInfo() {
    WithErrorExit([&] { RefreshInfo(); });
}

void frmGameboard::CalculateOverallAverage() {
    WithErrorExit([&] { mk::CalculateOverallAverage(world_, RoundAverageTable); });
}

std::string frmGameboard::ChoicePersonalRank() {
    std::string rank;
    // If the call does not finish, rank stays empty and is returned as it is.
    WithErrorExit([&] { rank = mk::ChoicePersonalRank(world_, game_.Position()); });
    return rank;
}

void frmGameboard::RefreshInfo() {
    const PlayPosition at = game_.Position();
    // CurrentPlayer indexes CurrentGame directly, so the rows are numbered by seat from 1.
    const auto& seat = world_.CurrentGame[static_cast<std::size_t>(at.CurrentPlayer)];
    heading_->ShowTurn(seat[GameField::Player], RollStatus(game_.RollNumber()), world_.GameType, at);
    SeatFigures figures;
    // The seat's own round average is read from its row as stored. The overall average is taken
    // from RoundAverageTable at the same round index.
    figures.yourAvg = seat[CurrentGameField::PersonalAvg(at.CurrentRound)];
    figures.overallAvg = RoundAverageTable[static_cast<std::size_t>(at.CurrentRound)].Avg;
    figures.overallRank = OverallRank(world_, at);
    figures.currentRank = CurrentRank(world_, at);
    figures.personalRank = PersonalRank(world_, at);
    figures.choiceRank = mk::ChoicePersonalRank(world_, at);
    info_->ShowFigures(figures);
}

void frmGameboard::ShowSidePanelPlayer() {
    info_->ShowSidePanelPlayer(world_.SidePanelPlayer);
}

void frmGameboard::lblChoice_Click() {
    ShowModalOver<frmGameboardChoice>();
}

} // namespace mk
