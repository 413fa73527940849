#pragma once
// The five dice of a turn: their values, the marks of the dice that roll again, the rolls made and
// the shake of a roll. On the turn's first roll every die rolls; on a later roll only the marked ones.
// Dice are numbered 1 to 5; a number outside is a run-time error.

#include <array>
#include <string>

#include "core/game/Scoring.h"

namespace mk {

// What becomes of a die value typed into its box: a number above 6 shows as "6", one below 1 as "1",
// and anything that is no number as "1" after a beep; a value from 1 to 6 stays as typed.
struct TypedDie {
    std::string shown; // the box's text after the correction; empty when it stays as typed
    bool beep = false;
};
TypedDie CorrectTypedDie(const std::string& typed);

class DiceCup {
  public:
    // Texts "1" to "6"; blank until the first roll. A new game or turn keeps them.
    const Dice& Values() const { return values_; }
    int RollNumber() const { return rollNumber_; }
    bool Marked(int die) const;
    bool AnyMarked() const;
    bool Shaking() const { return shaking_; }

    // A roll begins: the turn's first roll clears every mark; the shake starts.
    void StartRoll();
    // One shake tick: the clock re-seeds the random source, then each rolling die in order takes
    // Int(Rnd * 6 + 1).
    void Shake();
    // The shake ends. A roll that had no tick yet draws once, so it ends with dice of its own; the
    // third roll clears every mark.
    void Stop();
    void ToggleMark(int die);
    void SetValue(int die, const std::string& value);
    // Puts these dice on the board as they are, none marked (a roll recorded elsewhere).
    void Place(const Dice& values);
    // The next seat's turn: no roll made yet.
    void NewTurn();

  private:
    bool Rolls(int die) const;

    Dice values_;
    std::array<bool, 5> marked_{};
    int rollNumber_ = 0;
    bool shaking_ = false;
    int drawsThisRoll_ = 0;
};

} // namespace mk
