#pragma once
// Room for a game in the record tables. A recorded game appends one game record per seat and folds
// each player into the statistics, which takes a new record for a player with none; so a game is
// started (or started again) only when all of its records still fit within the 9999 of each table.

#include <optional>
#include <span>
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

// The statistics records a game of this type may add at its end, for the players of its seats (seat 1
// first): one for each player with none yet, a player in several seats counted once. A practice or a
// created shadow game adds none; a shadow duel's other player, known only once his file is read, is
// counted as one without a record.
int StatsRecordsOfGame(const RecordStore& store, const std::string& gameType,
                       std::span<const std::string> players);

// Why a game cannot be started: the warning of no room for its game records, else of no room for its
// players' statistics; nothing when it fits.
std::optional<std::string> NoRoomForGame(const RecordStore& store, const std::string& gameType, int seats,
                                         std::span<const std::string> players);
inline const std::string NoRoomTitle = "End of Memory Near";

// The same test for a game about to start: when it does not fit, shows that warning (exclamation
// icon) and returns false.
bool CheckRoomForGame(const RecordStore& store, const std::string& gameType, int seats,
                      std::span<const std::string> players);

} // namespace mk
