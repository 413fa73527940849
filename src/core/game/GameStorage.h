#pragma once
// Room for a game in the game-record table. A recorded game appends one record per seat, so a game is
// started (or started again) only when all of its records still fit within the 9999.

#include <string>

#include "core/records/World.h"

namespace mk {

// Game records still free in the table.
int GameRecordsLeft(const RecordStore& store);

// The records a game of this type appends at its end: one per seat, and two for the shadow duels
// whose other seat joins later (the shadow-play opponent and the completed duel's two players).
int RecordsOfGame(const std::string& gameType, int seats);

// Whether the game still fits in the table.
bool GameFits(const RecordStore& store, const std::string& gameType, int seats);

// The warning of a game that does not fit: how many game records are left.
std::string NoRoomMessage(const RecordStore& store);
inline const std::string NoRoomTitle = "End of Memory Near";

// The same test for a game about to start: when it does not fit, shows that warning (exclamation
// icon) and returns false.
bool CheckRoomForGame(const RecordStore& store, const std::string& gameType, int seats);

} // namespace mk
