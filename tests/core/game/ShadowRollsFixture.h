#pragma once
// A creator's recorded rolls written straight into the shadow record, as a loaded shadow-opponent
// file leaves them: each roll's five faces and the line taken after it (blank: rolled again).

#include <string>
#include <vector>

#include "core/records/World.h"

namespace mk::test {

struct RecordedRoll {
    const char* dice;
    const char* choice;
};

inline void RecordRolls(ShadowRecord& shadow, const std::vector<RecordedRoll>& rolls) {
    int number = 0;
    for (const RecordedRoll& roll : rolls) {
        ShadowRoll& entry = shadow.Rolls[static_cast<std::size_t>(++number)];
        for (std::size_t die = 0; die < 5; ++die)
            entry.Die[die] = std::string(1, roll.dice[die]);
        entry.Choice = roll.choice;
    }
    shadow.ShadowRollCount = number;
}

} // namespace mk::test
