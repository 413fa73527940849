/*
 * Writes the shadow record of a Shadow-Create game. The header comes from seat 1 at the start.
 * After that, each roll takes one numbered slot; the turn's line is filled into the slot recorded
 * last, and typed dice replace that slot's dice.
 */
#include "core/game/ShadowRecording.h"

#include "core/platform/Clock.h"
#include "core/records/Roster.h"

namespace mk {

void SetShadowCreator(ShadowRecord& shadow, const RecordStore& store, const std::string& name,
                      const std::string& hostNumber) {
    shadow.CreatorName = name;
    shadow.CreatorHostNumber = hostNumber;
    // FindPlayer giving 0 skips the roster copy, so the host name and password keep their earlier
    // values.
    if (const int entry = FindPlayer(store, name)) {
        const PlayerRecord& player = store.PlayerList[entry];
        shadow.CreatorHostName = player[PlayerField::HostName];
        shadow.CreatorPassword = player[PlayerField::Password];
    }
}

void StartShadowRecording(World& world, const std::string& startTime) {
    ShadowRecord& shadow = world.store.Shadow;
    const auto& creator = world.CurrentGame[1];
    SetShadowCreator(shadow, world.store, creator[GameField::Player], creator[GameField::HostNumber]);
    shadow.GameDate = Today();
    shadow.GameTimeStart = startTime;
}

void RecordRoll(ShadowRecord& shadow, const Dice& dice) {
    // The count is checked before it is pre-incremented, so rolls fill slots 1 to
    // ShadowRollCapacity and slot 0 is never numbered.
    if (shadow.ShadowRollCount >= ShadowRollCapacity)
        throw RunTimeError("Subscript out of range");
    // The choice is cleared because the slot may still hold a line from an earlier recording.
    ShadowRoll& roll = shadow.Rolls[static_cast<std::size_t>(++shadow.ShadowRollCount)];
    roll.Die = dice;
    roll.Choice.clear();
}

void RecordTakenLine(ShadowRecord& shadow, const std::string& caption) {
    // Expected after RecordRoll, it fills the slot of the current count without checking it.
    shadow.Rolls[static_cast<std::size_t>(shadow.ShadowRollCount)].Choice = caption;
}

void RecordTypedDice(ShadowRecord& shadow, const Dice& dice) {
    if (shadow.ShadowRollCount >= 1)
        shadow.Rolls[static_cast<std::size_t>(shadow.ShadowRollCount)].Die = dice;
}

} // namespace mk
