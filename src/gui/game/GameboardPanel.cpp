#include "core/platform/CodePage.h"
#include "core/records/Words.h"
#include "core/records/World.h"
#include "core/util/Numbers.h"
#include "gui/game/frmGameboard.h"
#include "gui/game/frmGameboardChoice.h"
#include "gui/widgets/Screens.h"

// The information panel: whose turn, which roll and round, and the figures against the recorded games.
namespace mk {

void frmGameboard::UpdateScreenInfo() {
    WithErrorExit([&] { RefreshInfo(); });
}

void frmGameboard::CalculateOverallAverage() {
    WithErrorExit([&] { mk::CalculateOverallAverage(world_, RoundAverageTable); });
}

std::string frmGameboard::ChoicePersonalRank() {
    std::string rank;
    WithErrorExit([&] { rank = mk::ChoicePersonalRank(world_, game_.Position()); });
    return rank;
}

void frmGameboard::RefreshInfo() {
    const PlayPosition at = game_.Position();
    const auto& seat = world_.CurrentGame[static_cast<std::size_t>(at.CurrentPlayer)];
    lblPlayer->setText(ToQt(seat[GameField::Player]));
    const std::string status = RollStatus(game_.RollNumber());
    if (!status.empty())
        lblStatus->setText(ToQt(status));
    lblType->setText(ToQt(world_.GameType));
    lblRound->setText(ToQt(IntText(at.CurrentRound)));
    lblOrder->setText(ToQt(IntText(at.CurrentPlayer)));
    lblUrAvg->setText(ToQt(seat[CurrentGameField::PersonalAvg(at.CurrentRound)]));
    lblOverallAvg->setText(ToQt(RoundAverageTable[static_cast<std::size_t>(at.CurrentRound)].Avg));
    lblOverallRnk->setText(ToQt(OverallRank(world_, at)));
    lblCurrentRnk->setText(ToQt(CurrentRank(world_, at)));
    lblPersonalRnk->setText(ToQt(PersonalRank(world_, at)));
    lblChoiceRnk->setText(ToQt(mk::ChoicePersonalRank(world_, at)));
}

void frmGameboard::ShowSidePanelPlayer() {
    const std::string& player = world_.SidePanelPlayer;
    if (player == OverallChoice) {
        lblChoiceAvg->setText("Overall Avg");
        lblChoiceRank->setText("Other Rank?");
        lblChoiceRnk->hide();
    } else {
        lblChoiceAvg->setText(ToQt(player + "'s Avg"));
        lblChoiceRank->setText(ToQt(player + "'s Rank:"));
        lblChoiceRnk->show();
    }
}

void frmGameboard::lblChoice_Click() {
    ShowModalOver<frmGameboardChoice>();
}

} // namespace mk
