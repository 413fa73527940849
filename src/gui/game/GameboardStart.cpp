#include "core/game/GameRows.h"
#include "core/platform/Clock.h"
#include "core/platform/CodePage.h"
#include "core/platform/Messages.h"
#include "core/records/Words.h"
#include "core/records/World.h"
#include "core/stats/StatisticsEngine.h"
#include "core/util/Numbers.h"
#include "core/util/Text.h"
#include "gui/game/frmGameboard.h"
#include "gui/widgets/Screens.h"

// Opening the board and starting a game on it: a new game, or the display of a finished duel.
namespace mk {
namespace {

// The first roster entry of that name, or nullptr.
const PlayerRecord* RosterEntry(const RecordStore& store, const std::string& name) {
    for (int i = 1; i <= store.PlayerCount; ++i)
        if (store.PlayerList[i][PlayerField::Name] == name)
            return &store.PlayerList[i];
    return nullptr;
}

} // namespace

void frmGameboard::Form_Load() {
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
    lblChoice->clear();
    world_.store.Shadow.ShadowRollCount = 0;
    ShadowReplayIndex = 0;
    GameOver = false;
    if (world_.GameType == GameKind::ShadowPlayComplete)
        ShowCompletedDuel();
    else
        StartNewGame();
}

void frmGameboard::ClearSheets() {
    for (int row = 1; row <= 2; ++row)
        for (int seat = 1; seat <= 4; ++seat)
            msfScore->SetTextMatrix(row, seat, {});
    for (FlexGrid* sheet : {msfNumbers, msfBlackjack})
        for (int row = 1; row < msfNumbers->Rows(); ++row)
            for (int seat = 1; seat < msfNumbers->Cols(); ++seat)
                sheet->SetTextMatrix(row, seat, {});
}

void frmGameboard::StartNewGame() {
    ClearSheets();
    RoundAverageTable = {};
    ResetCurrentGame(world_);
    const std::string startTime = TimeNow();
    SeatPlayers(world_, startTime);
    lblTotalPlayer->setText(ToQt(world_.NumberOfPlayers));

    if (world_.GameType == GameKind::ShadowCreate) {
        ShadowRecord& shadow = world_.store.Shadow;
        const auto& creator = world_.CurrentGame[1];
        shadow.CreatorName = creator[GameField::Player];
        shadow.CreatorHostNumber = creator[GameField::HostNumber];
        shadow.GameDate = Today();
        shadow.GameTimeStart = startTime;
        if (const PlayerRecord* entry = RosterEntry(world_.store, shadow.CreatorName)) {
            shadow.CreatorHostName = (*entry)[PlayerField::HostName];
            shadow.CreatorPassword = (*entry)[PlayerField::Password];
        }
    }

    const std::string& remembered = world_.store.Memory[MemoryField::LastSidePanelPlayer];
    if (!IsBlank(remembered) && RosterEntry(world_.store, remembered)) {
        world_.SidePanelPlayer = remembered;
        ShowSidePanelPlayer();
    }

    for (int die = 1; die <= 5; ++die)
        fraDie[static_cast<std::size_t>(die)]->hide();
    lblRollIndicator->setText("ROLL DICE TO BEGIN");
    lblRollIndicator->show();
    for (QPushButton* button : cmdRoll)
        button->setEnabled(true);
    // Cash Out waits for the first roll: before it there are no dice of this game to score.
    cmdCashOut->setEnabled(false);

    CurrentPlayer = 1;
    CurrentRound = 1;
    RollNumber = 0;
    mk::CalculatePersonalAverages(world_);
    mk::CalculateOverallAverage(world_, RoundAverageTable);
    RefreshInfo();
}

// Row 1 holds the player who played the duel elsewhere, row 2 the creator, who sits at this computer.
void frmGameboard::ShowCompletedDuel() {
    const auto& played = world_.CurrentGame[1];
    const auto& creator = world_.CurrentGame[2];
    const std::string& playedTotal = played[GameField::TotalPts];
    const std::string& creatorTotal = creator[GameField::TotalPts];
    if (Val(playedTotal) < Val(creatorTotal)) {
        MsgBox("You have won!! " + creatorTotal + " - " + playedTotal, "And The Winner Is...",
               MsgIcon::Information);
        lblRollIndicator->setText(ToQt("You have beaten " + played[GameField::Player] + "!"));
    } else {
        MsgBox("You have lost!! " + playedTotal + " - " + creatorTotal, "Unfortunately...",
               MsgIcon::Information);
        lblRollIndicator->setText(ToQt("You have lost to " + played[GameField::Player] + "!"));
    }

    for (int column = 1; column <= 2; ++column) {
        const auto& row = world_.CurrentGame[column == 1 ? 2 : 1];
        for (int line = 1; line <= 7; ++line) {
            msfNumbers->SetTextMatrix(line, column,
                                      row[GameField::SixPts + static_cast<std::size_t>(line - 1)]);
            msfBlackjack->SetTextMatrix(line, column,
                                        row[GameField::FiveKindPts + static_cast<std::size_t>(line - 1)]);
        }
        msfScore->SetTextMatrix(1, column, row[GameField::TotalPts]);
    }

    GameOver = true;
    RecordGameResults(world_, GameOver);
    UpdateStatistics(world_, FoldMode::Gameboard);

    for (QLabel* label : {lblPlayer, lblStatus, lblType, lblRound, lblOrder, lblUrAvg, lblOverallAvg,
                          lblOverallRnk, lblCurrentRnk, lblPersonalRnk})
        label->clear();
    for (int die = 1; die <= 5; ++die)
        fraDie[static_cast<std::size_t>(die)]->hide();
    cmdCashOut->setEnabled(false);
    for (QPushButton* button : cmdRoll)
        button->setEnabled(false);
    lblRollIndicator->show();
    FinishEndOfGame(std::nullopt);
}

} // namespace mk
