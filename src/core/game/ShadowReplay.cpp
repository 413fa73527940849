#include "core/game/ShadowReplay.h"

#include "core/platform/RunTimeError.h"
#include "core/util/Numbers.h"
#include "core/util/Text.h"

namespace mk {

void ShadowReplay::Start() {
    ShadowReplayIndex = 0;
    PickDie = 0;
    PickMismatches = 0;
}

const ShadowRoll& ShadowReplay::Recorded(int number) const {
    if (number < 1 || number > ShadowRollCapacity)
        throw RunTimeError("Subscript out of range");
    return shadow_.Rolls[static_cast<std::size_t>(number)];
}

// The creator rolled again after the roll on the board; after a third roll there is none to make.
bool ShadowReplay::RollsAgain() const {
    return game_.RollNumber() < 3 && IsBlank(Recorded(ShadowReplayIndex).Choice);
}

ShadowNext ShadowReplay::ShowRecordedRoll() {
    const ShadowRoll& roll = Recorded(ShadowReplayIndex + 1);
    ++ShadowReplayIndex;
    game_.PlaceRecordedDice(roll.Die);
    if (RollsAgain())
        return ShadowNext::Pick;
    game_.ChooseRecordedLine(roll.Choice);
    return ShadowNext::Choose;
}

bool ShadowReplay::PickStep() {
    const ShadowRoll& next = Recorded(ShadowReplayIndex + 1);
    for (;;) {
        ++PickDie;
        if (PickDie >= 6)
            return EndPick(5);
        const std::size_t slot = static_cast<std::size_t>(PickDie - 1);
        if (Val(game_.DieValue()[slot]) != Val(next.Die[slot])) {
            ++PickMismatches;
            game_.ToggleMark(PickDie);
            return false;
        }
        if (PickDie == 5)
            return EndPick(1);
    }
}

// The pick sequence is over; a sequence that marked nothing marks the die given.
bool ShadowReplay::EndPick(int dieToMark) {
    PickDie = 0;
    if (PickMismatches == 0)
        game_.ToggleMark(dieToMark);
    PickMismatches = 0;
    return true;
}

bool ShadowReplay::CashOutWaits() const {
    return game_.ShadowSeatOnTurn() && (ShadowReplayIndex == 0 || RollsAgain());
}

} // namespace mk
