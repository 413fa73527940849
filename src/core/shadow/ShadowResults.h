#pragma once
// The results file of a "Shadow-Play" game: the word "SHADOW-PLAY", then the game as each of its two
// seats played it, as player-game records (the seat's game record with its player's roster fields),
// in the character shift of the data files.

#include <string>

#include "core/exchange/LoadedRecords.h"
#include "core/records/World.h"

namespace mk {

// The roster fields that travel with the player's games, in their travelling order, from his own
// roster entry (blank when he has none), or from the entry given.
LoadedRosterFields TravellingRoster(const RecordStore& store, const std::string& player);
LoadedRosterFields TravellingRoster(const PlayerRecord& entry);

// The game record as it travels: its fields Player to RankAtTime, the Password, StartDate, Skill,
// Experience, HomeHost and HostName of the player's own roster entry (TravellingRoster), then its
// twelve round scores.
PlayerGameRecord ToPlayerGameRecord(const RecordStore& store, const GameRecord& record);

// The shifted text of the results file of the game just recorded: the game records numbered
// GameCount - 1 (the player at this computer) and GameCount (the creator). A run-time error when
// there are not two records or a character cannot be shifted.
std::string ShadowResultsText(const RecordStore& store);

} // namespace mk
