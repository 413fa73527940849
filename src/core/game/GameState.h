#pragma once
// The game in play: the dice of the turn, the seat on turn and the round, every seat's score sheets
// with the lead row, the line chosen, and the step to the next seat, the next round or the game end.
// Each action says what became of it: done, ignored (not possible now, nothing changes), or refused
// with the message the player is shown. The game writes the seats' scores into CurrentGame and, in a
// "Shadow-Create" game, records the rolls and the lines taken into the shadow record.

#include <array>
#include <optional>
#include <string>

#include "core/game/DiceCup.h"
#include "core/game/PlayFigures.h"
#include "core/game/ScoreSheet.h"
#include "core/records/World.h"

namespace mk {

enum class Refusal {
    None,        // done
    Ignored,     // not possible now: nothing changes, nothing is said
    NoDieMarked, // a later roll of the turn with no die marked to roll again
    NoChoice,    // a cash-out without a line chosen
    LineUsed,    // a line the seat on turn has taken before
};

// The message a refusal shows (title "Error!", critical icon); empty for None and Ignored.
const std::string& RefusalMessage(Refusal refusal);

class GameState {
  public:
    explicit GameState(World& world) : world_(world) {}

    // A new game of the type in hand: CurrentGame reset and seated from GamePlayers, the shadow
    // header of a "Shadow-Create" game, the seats' personal averages, empty sheets, no line chosen;
    // seat 1 on turn in round 1 with no roll made. The dice and their marks stay as they are.
    void StartNewGame();
    // A duel finished on another computer is only shown: nothing is chosen and the game is over.
    void StartFinishedDuel();

    // A roll of the turn: ignored after the third roll or the game end; after the first roll it needs
    // a marked die. It starts the shake; the values come from the shake ticks.
    Refusal Roll();
    // One shake tick: the rolling dice are drawn again. Nothing while no roll is shaking.
    void ShakeDice();
    // The shake ends with the roll's values (drawn once more when no tick came); the third roll's
    // stop clears the marks. A "Shadow-Create" game records the roll.
    void StopRoll();
    // Marks a die to roll again, or takes the mark off; ignored after the third roll and the game end.
    Refusal ToggleMark(int die);
    // A die value typed in, "1" to "6"; taken only while the turn's dice are on the board.
    Refusal TypeDie(int die, const std::string& value);
    // The line the seat means to take, by its caption. While Cash Out is open, a line the seat has
    // taken before is refused and no line stays chosen.
    Refusal ChooseLine(const std::string& caption);
    void ClearChoice() { choice_.clear(); }
    // Scores the dice on the chosen line for the seat on turn and passes the turn: to the next seat,
    // the next round, or, after the last seat in round 12, to the game end. Ignored before the turn's
    // first roll, while the dice shake and after the end; refused without a line, and for a line the
    // seat has taken before (that choice is then dropped). The automatic shadow seat is never
    // refused: a choice that names no line free for it scores nothing, writes no line and keeps its
    // running score for the round.
    Refusal CashOut();

    // The automatic shadow seat's turn, replayed from its record: the dice of a recorded roll placed
    // on the board as they fell, none marked; the line its creator took, chosen as recorded.
    void PlaceRecordedDice(const Dice& dice);
    void ChooseRecordedLine(const std::string& caption) { choice_ = caption; }

    const Dice& DieValue() const { return cup_.Values(); }
    int RollNumber() const { return cup_.RollNumber(); }
    bool Marked(int die) const { return cup_.Marked(die); }
    bool Shaking() const { return cup_.Shaking(); }
    int CurrentPlayer() const { return currentPlayer_; }
    int CurrentRound() const { return currentRound_; }
    PlayPosition Position() const { return {currentPlayer_, currentRound_}; }
    int Seats() const { return seats_; }
    bool GameOver() const { return gameOver_; }
    const std::string& Choice() const { return choice_; }

    // A seat's sheets (1 to 4; seats not in play are empty).
    const ScoreSheet& SheetOf(int seat) const;
    // The seat's points behind the leader (0: it leads); none until the lead row is first written,
    // after a cash-out from round 2 on with some points scored.
    std::optional<int> Behind(int seat) const;
    // The seat's column of the grids: its sheets, its score and "lead" or its deficit.
    SheetColumn Column(int seat) const;

    // The turn's dice are on the board: from its first roll until the game end. Only then can dice
    // be typed in.
    bool DiceOnBoard() const { return !gameOver_ && RollNumber() > 0; }
    // Whether a roll may be made: before the turn's third roll and the game end.
    bool RollOpen() const { return !gameOver_ && RollNumber() < 3; }
    // Whether Cash Out is open: while the turn's dice are on the board.
    bool CashOutOpen() const { return DiceOnBoard(); }
    // The automatic second seat of a "Shadow-Play" game is on turn.
    bool ShadowSeatOnTurn() const;

  private:
    std::size_t SeatIndex(int seat) const;
    bool Recording() const;
    void UpdateBehind();
    void PassTurn();

    World& world_;
    DiceCup cup_;
    int currentPlayer_ = 1;
    int currentRound_ = 1;
    int seats_ = 1;
    bool gameOver_ = false;
    std::string choice_;
    std::array<ScoreSheet, 5> sheets_{};         // seats 1..4; 0 unused
    std::array<std::optional<int>, 5> behind_{}; // seats 1..4; 0 unused
};

} // namespace mk
