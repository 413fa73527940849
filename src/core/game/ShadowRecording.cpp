#include "core/game/ShadowRecording.h"

#include "core/platform/Clock.h"
#include "core/records/Roster.h"

namespace mk {

void StartShadowRecording(World& world, const std::string& startTime) {
    ShadowRecord& shadow = world.store.Shadow;
    const auto& creator = world.CurrentGame[1];
    shadow.CreatorName = creator[GameField::Player];
    shadow.CreatorHostNumber = creator[GameField::HostNumber];
    shadow.GameDate = Today();
    shadow.GameTimeStart = startTime;
    if (const int entry = FindPlayer(world.store, shadow.CreatorName)) {
        const PlayerRecord& player = world.store.PlayerList[entry];
        shadow.CreatorHostName = player[PlayerField::HostName];
        shadow.CreatorPassword = player[PlayerField::Password];
    }
}

void RecordRoll(ShadowRecord& shadow, const Dice& dice) {
    if (shadow.ShadowRollCount >= ShadowRollCapacity)
        throw RunTimeError("Subscript out of range");
    ShadowRoll& roll = shadow.Rolls[static_cast<std::size_t>(++shadow.ShadowRollCount)];
    roll.Die = dice;
    roll.Choice.clear();
}

void RecordTakenLine(ShadowRecord& shadow, const std::string& caption) {
    shadow.Rolls[static_cast<std::size_t>(shadow.ShadowRollCount)].Choice = caption;
}

void RecordTypedDice(ShadowRecord& shadow, const Dice& dice) {
    if (shadow.ShadowRollCount >= 1)
        shadow.Rolls[static_cast<std::size_t>(shadow.ShadowRollCount)].Die = dice;
}

} // namespace mk
