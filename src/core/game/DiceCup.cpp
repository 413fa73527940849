/*
 * Keeps one turn's dice: StartRoll opens a roll, Shake redraws the rolling dice on each tick, and
 * Stop ends the roll, drawing once if no tick came. Marks choose which dice a later roll redraws.
 * Die numbers 1 to 5 map through Slot to the arrays' indices 0 to 4.
 */
#include "core/game/DiceCup.h"

#include <algorithm>
#include <cmath>

#include "core/platform/Random.h"
#include "core/platform/RunTimeError.h"
#include "core/util/Numbers.h"

namespace mk {

// Example: "9" gives "6" with no beep, "0" gives "1", "abc" gives "1" with a beep, and "4" or
// "3.5" gives an empty text, so the box keeps what was typed.
TypedDie CorrectTypedDie(const std::string& typed) {
    const auto value = TryVal(typed);
    if (!value)
        return {"1", true};
    if (*value > 6)
        return {"6", false};
    if (*value < 1)
        return {"1", false};
    return {};
}
namespace {

std::size_t Slot(int die) {
    if (die < 1 || die > 5)
        throw RunTimeError("Subscript out of range");
    return static_cast<std::size_t>(die - 1);
}

} // namespace

bool DiceCup::Marked(int die) const {
    return marked_[Slot(die)];
}

bool DiceCup::AnyMarked() const {
    return std::find(marked_.begin(), marked_.end(), true) != marked_.end();
}

bool DiceCup::Rolls(int die) const {
    // StartRoll has already raised the count, so the first roll sees 1 and every die draws; from
    // roll 2 on, only marked dice draw.
    return rollNumber_ <= 1 || Marked(die);
}

void DiceCup::StartRoll() {
    // Marks are cleared only before the first roll, so marks set between rolls carry into the next
    // roll.
    if (rollNumber_ == 0)
        marked_ = {};
    ++rollNumber_;
    shaking_ = true;
    drawsThisRoll_ = 0;
}

void DiceCup::Shake() {
    ++drawsThisRoll_;
    Randomize();
    for (int die = 1; die <= 5; ++die)
        if (Rolls(die))
            values_[Slot(die)] = IntText(static_cast<long long>(std::floor(Rnd() * 6 + 1)));
}

void DiceCup::Stop() {
    shaking_ = false;
    if (drawsThisRoll_ == 0)
        Shake();
    if (rollNumber_ == 3)
        marked_ = {};
}

void DiceCup::ToggleMark(int die) {
    marked_[Slot(die)] = !marked_[Slot(die)];
}

void DiceCup::SetValue(int die, const std::string& value) {
    values_[Slot(die)] = value;
}

void DiceCup::Place(const Dice& values) {
    values_ = values;
    marked_ = {};
}

void DiceCup::NewTurn() {
    rollNumber_ = 0;
    shaking_ = false;
}

} // namespace mk
