#pragma once
// The recording of a "Shadow-Create" game into the shadow record, for the opponent's board to replay:
// the header at the game start, then every roll's five dice in playing order, the line taken after
// the last roll of each turn, and dice typed over a recorded roll.

#include <string>

#include "core/game/Scoring.h"
#include "core/records/World.h"

namespace mk {

// The creator's name and host number as given, his host name and password from the first roster entry
// of his name (none leaves them as they were).
void SetShadowCreator(ShadowRecord& shadow, const RecordStore& store, const std::string& name,
                      const std::string& hostNumber);

// The creator's header from seat 1 (SetShadowCreator), today and the start time.
void StartShadowRecording(World& world, const std::string& startTime);

// A new roll with these dice and no line yet; a 37th roll is a run-time error.
void RecordRoll(ShadowRecord& shadow, const Dice& dice);
// The line taken after the roll recorded last.
void RecordTakenLine(ShadowRecord& shadow, const std::string& caption);
// Dice typed over the roll recorded last (nothing when none is recorded yet).
void RecordTypedDice(ShadowRecord& shadow, const Dice& dice);

} // namespace mk
