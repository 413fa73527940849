#pragma once
// The gameboard: dice, rolls, score sheets, turns and rounds, the figures shown during play and the
// end of a game with its records. Its handlers are split by subject over the Gameboard*.cpp files.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <optional>
#include <string>

#include "core/game/PlayFigures.h"
#include "core/game/Scoring.h"
#include "core/platform/FormTimer.h"
#include "core/platform/RunTimeError.h"
#include "gui/widgets/ClickLabel.h"
#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/Form.h"

namespace mk {

class Screens;
struct World;

class frmGameboard : public Form {
    Q_OBJECT
  public:
    frmGameboard(World& world, Screens& screens);

    // Set by the end-of-game dialog, read by the end-of-game timer: 1/1 another game of the same
    // type, 1/0 a different game, anything else the main menu.
    int PlayAgain = 0;
    int SameType = 0;

    // Refreshes the information panel: player, roll status, round, averages and ranks.
    void UpdateScreenInfo();
    // Recomputes the side panel's averages for the chosen side-panel player.
    void CalculateOverallAverage();
    // The side-panel player's rank, empty while the side panel shows "Overall".
    std::string ChoicePersonalRank();
    // The side panel's captions for SidePanelPlayer ("Overall" or a player's name).
    void ShowSidePanelPlayer();

    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

  private:
    // Layout (GameboardLayout.cpp).
    void BuildControls();
    void LayOutSheets();
    void ApplyDelays();
    void lblSettings_Click();

    // Dice and rolls (GameboardDice.cpp).
    void cmdRoll_Click(int index);
    void fraDie_Click(int index);
    void tmrDieChange_Timer();
    void tmrDieStop_Timer();
    void RollDice(const std::string& mode);
    void DrawFace(int die);
    bool IsMarked(int die) const;
    void SetMarked(int die, bool marked);
    void lblCheat_DblClick();
    void txtCheat_Change();
    void txtDie_Change(int index);
    bool IsShaking() const;

    // Choosing a line and cashing out (GameboardCashOut.cpp).
    void ChooseLine(FlexGrid& sheet, bool totalChoosesFirstLine);
    void msfScore_SelectionEvent();
    void cmdCashOut_Click();
    bool ChosenLineIsFree();
    void ScoreChoice();
    void SaveBoardToCurrentGame();
    void HighlightColumn();
    void StartNextTurn();
    FlexGrid* SheetOfLine(const std::string& caption);
    std::string ChoiceText() const;

    // Game start (GameboardStart.cpp).
    void StartGame();
    void StartNewGame();
    void ShowCompletedDuel();
    void ClearSheets();

    // Game end, closing and the error exit (GameboardEnd.cpp).
    void EndGame();
    void FinishEndOfGame(const std::optional<std::string>& detailMessage);
    void tmrEndGame_Timer();
    void LeaveFor(const std::string& nextForm);
    void ShutdownAfterError();

    // The information panel (GameboardPanel.cpp).
    void RefreshInfo();
    void lblChoice_Click();
    PlayPosition Position() const { return {CurrentPlayer, CurrentRound}; }

    // Runs a board procedure; a run-time error in it takes the board's error exit.
    template <class Procedure> void WithErrorExit(Procedure procedure);
    // Whether the seat on turn is the automatic shadow seat, whose turn takes no user input.
    bool ShadowSeatOnTurn() const;

    World& world_;
    Screens& screens_;

    Dice DieValue;
    int RollNumber = 0;
    int CurrentPlayer = 1;
    int CurrentRound = 1;
    int ShadowReplayIndex = 0;
    bool GameOver = false;
    bool SuppressGridEvents = false;
    bool SuppressDieTextEvents = false;
    RoundAverages RoundAverageTable;
    int drawsThisRoll_ = 0; // draws since the roll button was pressed
    bool leaving_ = false;  // the board itself is unloading for the next screen

    std::array<ClickLabel*, 6> fraDie{};           // 1..5
    std::array<std::array<QWidget*, 8>, 6> pips{}; // [die][Pos1..Pos7]
    std::array<QPushButton*, 2> cmdRoll{};
    QPushButton* cmdCashOut = nullptr;
    FlexGrid* msfNumbers = nullptr;
    FlexGrid* msfBlackjack = nullptr;
    FlexGrid* msfScore = nullptr;
    QLabel* lblRollIndicator = nullptr;
    QLabel* lblChoice = nullptr;
    QLabel* lblStatus = nullptr;
    QLabel* lblPlayer = nullptr;
    QLabel* lblType = nullptr;
    QLabel* lblRound = nullptr;
    QLabel* lblOrder = nullptr;
    QLabel* lblTotalPlayer = nullptr;
    QLabel* lblUrAvg = nullptr;
    QLabel* lblOverallAvg = nullptr;
    QLabel* lblOverallRnk = nullptr;
    QLabel* lblCurrentRnk = nullptr;
    QLabel* lblPersonalRnk = nullptr;
    QLabel* lblChoiceRnk = nullptr;
    ClickLabel* lblChoiceAvg = nullptr;
    ClickLabel* lblChoiceRank = nullptr;
    ClickLabel* lblCheat = nullptr;
    QLineEdit* txtCheat = nullptr;
    std::array<QLineEdit*, 6> txtDie{}; // 1..5
    ClickLabel* lblSettings = nullptr;
    ClickLabel* lblHelp = nullptr;
    FormTimer* tmrDieChange = nullptr;
    FormTimer* tmrDieStop = nullptr;
    FormTimer* tmrPickDelay = nullptr;
    FormTimer* tmrRollDelay = nullptr;
    FormTimer* tmrChooseDelay = nullptr;
    FormTimer* tmrEndGame = nullptr;
};

template <class Procedure> void frmGameboard::WithErrorExit(Procedure procedure) {
    try {
        procedure();
    } catch (const RunTimeError&) {
        ShutdownAfterError();
    }
}

} // namespace mk
