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

// The same test for a game about to start: when it does not fit, tells the player how many game
// records are left ("End of Memory Near") and returns false.
bool CheckRoomForGame(const RecordStore& store, const std::string& gameType, int seats);

} // namespace mk
