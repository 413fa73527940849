/*
 * Form_Load lays out the sheets, sets the side panel to the overall choice, applies the timer
 * delays and starts the game, all under the error exit. StartGame restarts the shadow seat and
 * then takes one of two ways. A new game clears and refills the round averages and shows the board
 * ready to roll. A completed duel is shown once, recorded, and sent straight to the end-of-game
 * wait. tmrEndGame_Timer also calls StartGame to play the same kind again.
 */
#include "core/game/GameEnd.h"
#include "core/platform/CodePage.h"
#include "core/platform/Messages.h"
#include "core/records/Roster.h"
#include "core/records/Words.h"
#include "core/records/World.h"
#include "core/util/Text.h"
#include "gui/game/DiceTray.h"
#include "gui/game/InfoPanel.h"
#include "gui/game/ShadowSeat.h"
#include "gui/game/TurnHeading.h"
#include "gui/game/frmGameboard.h"

// Opening the board and starting a game on it: a new game, or the display of a finished duel.
namespace mk {

void frmGameboard::Form_Load() {
    // Loading sets up and starts nothing unless the board is the current form.
    if (world_.CurrentForm != ScreenKey::Gameboard)
        return;
    WithErrorExit([&] {
        LayOutSheets();
        world_.SidePanelPlayer = OverallChoice;
        ShowSidePanelPlayer();
        ApplyDelays();
        StartGame();
    });
}

void frmGameboard::StartGame() {
    shadow_->Start();
    if (world_.GameType == GameKind::ShadowPlayComplete)
        ShowCompletedDuel();
    else
        StartNewGame();
}

void frmGameboard::StartNewGame() {
    // Cleared here and refilled below, before RefreshInfo reads the table.
    RoundAverageTable = {};
    game_.StartNewGame();
    heading_->ShowSeatCount(world_.NumberOfPlayers);

    const std::string& remembered = world_.store.Memory[MemoryField::LastSidePanelPlayer];
    // The remembered player is used only when not blank and still found. Otherwise the side panel
    // keeps its current choice.
    if (!IsBlank(remembered) && FindPlayer(world_.store, remembered)) {
        world_.SidePanelPlayer = remembered;
        ShowSidePanelPlayer();
    }

    dice_->SetIndicator("ROLL DICE TO BEGIN");
    DrawTurn();
    DrawSheets();
    mk::CalculateOverallAverage(world_, RoundAverageTable);
    RefreshInfo();
}

// Row 1 holds the player who played the duel elsewhere, row 2 the creator, who sits at this computer.
void frmGameboard::ShowCompletedDuel() {
    game_.StartFinishedDuel();
    const auto& played = world_.CurrentGame[1];
    const auto& creator = world_.CurrentGame[2];
    const std::string& playedTotal = played[GameField::TotalPts];
    const std::string& creatorTotal = creator[GameField::TotalPts];
    // The winner's total comes first. For example, with 250 against 200, a win shows "250 - 200"
    // and a loss shows "200 - 250".
    if (CreatorWinsDuel(world_)) {
        MsgBox("You have won!! " + creatorTotal + " - " + playedTotal, "And The Winner Is...",
               MsgIcon::Information);
        dice_->SetIndicator(ToQt("You have beaten " + played[GameField::Player] + "!"));
    } else {
        MsgBox("You have lost!! " + playedTotal + " - " + creatorTotal, "Unfortunately...",
               MsgIcon::Information);
        dice_->SetIndicator(ToQt("You have lost to " + played[GameField::Player] + "!"));
    }
    // The creator goes in column 1 and the remote player in column 2, the reverse of their rows in
    // CurrentGame.
    DrawSheetColumn(1, RecordedColumn(creator));
    DrawSheetColumn(2, RecordedColumn(played));

    // The duel is recorded here because this path never reaches EndGame.
    RecordPlayedGame(world_, game_);

    heading_->Clear();
    info_->ClearFigures();
    DrawTurn();
    // With no detail message, the dialog's detail is left unset.
    FinishEndOfGame(std::nullopt);
}

} // namespace mk
