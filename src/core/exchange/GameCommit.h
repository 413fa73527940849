#pragma once
// The commit of received game records: each taken record appended after the stored games, its
// player's roster entry brought in step and the game folded into his statistics; then every stored
// game ranked again by total. Every record is decided before the tables change, so a commit that
// would pass a table's capacity changes nothing.

#include <string>

#include "core/exchange/ExchangeCommit.h"

namespace mk {

CommitReport CommitLoadedGames(World& world, const LoadedRecords& loaded, const std::string& chosenPlayer,
                               const ExchangeProgress& progress);

} // namespace mk
