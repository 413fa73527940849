#pragma once
// The gameboard: the screen of the game in play. The game itself (dice, marks, rolls, sheets, turns
// and rounds) is a GameState; the board owns it, places the parts the player sees (the heading, the
// dice, the score sheets, the information panel, the typed dice) and the automatic shadow seat, draws
// the game on them, acts on what they report, and ends the game with its records. Its handlers are
// split by subject over the Gameboard*.cpp files.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/game/GameState.h"
#include "gui/widgets/Form.h"
#include "gui/widgets/FormTimer.h"
#include "gui/widgets/Screens.h"

namespace mk {

class DiceTray;
class InfoPanel;
class ScoreSheets;
class ShadowSeat;
class TurnHeading;
class TypedDice;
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

    // The session ended with the display gone: a game still running is recorded as abandoned, as the
    // board's close records it, without touching a window. A run-time error goes to the caller.
    void RecordGameLeftUnseen();

    // Shows a screen modally over the board with the board's timers held while it is up: a wait that
    // ran out under it (the end of the game's, above all) would unload the board while the screen
    // still returns to it.
    template <class F> void ShowModalOver() {
        const std::vector<FormTimer*> held = HoldTimers();
        screens_.showModal<F>();
        for (FormTimer* timer : held)
            timer->setEnabled(true);
    }

  protected:
    bool PrepareErrorExit() override;

  private:
    // Whether closing the board now records a game still running as abandoned.
    bool RecordsAnAbandonedGame() const;
    // The board's timers, every one: the shake's tick and stop, the shadow seat's pick, roll and
    // choose, the end of the game.
    std::array<FormTimer*, 6> Timers() const;
    // Stops every running timer of the board; the ones it stopped.
    std::vector<FormTimer*> HoldTimers();

    // The parts of the board and what their events call (GameboardLayout.cpp).
    void BuildControls();
    void ConnectParts();
    void LayOutSheets();
    void ApplyDelays();
    void lblSettings_Click();
    void lblGameStats_Click();

    // Dice and rolls (GameboardDice.cpp).
    void cmdRoll_Click(int index);
    void fraDie_Click(int index);
    void tmrDieChange_Timer();
    void tmrDieStop_Timer();
    void RollDice(const std::string& mode);
    void txtDie_Change(int index);

    // The automatic shadow seat's timers (GameboardShadow.cpp).
    void tmrRollDelay_Timer();
    void tmrPickDelay_Timer();
    void tmrChooseDelay_Timer();

    // Choosing a line and cashing out (GameboardCashOut.cpp).
    void ChooseLine(Sheet sheet);
    void msfScore_SelectionEvent();
    void cmdCashOut_Click();
    bool ScoreChoice();
    void StartNextTurn();

    // Drawing the game as it stands (GameboardView.cpp).
    void DrawTurn();
    void DrawDice();
    void DrawFaces();
    void DrawSheets();
    void DrawSheetColumn(int column, const SheetColumn& shown);
    void HighlightColumn();
    // Shows the message of a refusal, if it has one; true when the action was done.
    static bool Done(Refusal refusal);

    // Game start (GameboardStart.cpp).
    void StartGame();
    void StartNewGame();
    void ShowCompletedDuel();

    // Game end, closing and the error exit (GameboardEnd.cpp).
    void EndGame();
    void FinishEndOfGame(const std::optional<std::string>& detailMessage);
    void tmrEndGame_Timer();
    void LeaveFor(const std::string& nextForm);

    // The information panel (GameboardPanel.cpp).
    void RefreshInfo();
    void lblChoice_Click();

    // Whether the seat on turn is the automatic shadow seat, whose turn takes no user input.
    bool ShadowSeatOnTurn() const { return game_.ShadowSeatOnTurn(); }

    World& world_;
    Screens& screens_;

    GameState game_{world_};
    bool SuppressGridEvents = false;
    bool SuppressDieTextEvents = false;
    RoundAverages RoundAverageTable;
    bool leaving_ = false; // the board itself is unloading for the next screen

    TurnHeading* heading_ = nullptr;
    DiceTray* dice_ = nullptr;
    ScoreSheets* sheets_ = nullptr;
    InfoPanel* info_ = nullptr;
    TypedDice* typed_ = nullptr;
    ShadowSeat* shadow_ = nullptr;
    FormTimer* tmrEndGame = nullptr;
};

} // namespace mk
