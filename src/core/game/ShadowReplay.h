#pragma once
// The automatic second seat of a "Shadow-Play" game: the creator's recorded game, replayed turn by
// turn on the game in play. After each of its rolls the seat's dice become the recorded ones; then it
// either takes the recorded line or marks, one die per pick step, the dice that the creator's next
// roll changed, and rolls again. The board paces these steps with its timers.

#include "core/game/GameState.h"
#include "core/records/World.h"

namespace mk {

// What follows a recorded roll on the board.
enum class ShadowNext {
    Pick,   // the creator rolled again: the dice to roll are marked, then the next roll
    Choose, // the creator took a line: the cash-out
};

class ShadowReplay {
  public:
    ShadowReplay(const World& world, GameState& game) : shadow_(world.store.Shadow), game_(game) {}

    // A new game: no recorded roll shown yet, no pick under way.
    void Start();

    // The shadow seat's roll has stopped: the next recorded roll's dice are placed on the board, none
    // marked. When its creator took a line after it, or it was the turn's third roll, that line is
    // chosen as recorded (a blank or a used line then scores nothing). A roll beyond the record's 36
    // is a run-time error.
    ShadowNext ShowRecordedRoll();

    // One step of the pick: from the die after the one examined last, the first die whose face
    // differs from the creator's next roll is marked, and the step ends. A step that passes die 5
    // ends the pick; if it marked no die, one die is marked all the same, so the roll has a die to
    // roll (its stop puts the recorded faces on the board whatever it drew). True when the pick has
    // ended and the roll comes next.
    bool PickStep();

    // The shadow seat's cash-out waits until its turn's recorded line is chosen: before its first
    // roll, and while the creator rolled again after the roll on the board.
    bool CashOutWaits() const;

    int ReplayIndex() const { return ShadowReplayIndex; }

  private:
    const ShadowRoll& Recorded(int number) const;
    bool RollsAgain() const;
    bool EndPick(int dieToMark);

    const ShadowRecord& shadow_;
    GameState& game_;
    int ShadowReplayIndex = 0;
    int PickDie = 0;
    int PickMismatches = 0;
};

} // namespace mk
