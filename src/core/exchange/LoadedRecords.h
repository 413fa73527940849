#pragma once
// What a load of an exchange file holds until its commit: the kind named by the file's first word and
// the complete records read, sized by the load.

#include <string>
#include <vector>

#include "core/records/RecordTypes.h"

namespace mk {

// A received game's sender-side roster fields of its player, in file order: Password, StartDate,
// Skill, Experience, HomeHost, HostName.
using LoadedRosterFields = Record<6>;

// A statistics record as it travels: the 107 fields without the 15 per-line rank fields (file field k
// is statistics field k up to 19, field k + 15 from 20 on).
using ExchangeStatsRecord = Record<92>;

struct LoadedRecords {
    std::string Kind;                           // LoadedKind: ExchangeKind::Game or ::Statistics
    std::vector<GameRecord> Games;              // LoadedGames (LoadedGameCount = size)
    std::vector<LoadedRosterFields> GameRoster; // LoadedGameRoster, index for index with Games
    std::vector<ExchangeStatsRecord> Stats;     // LoadedStats (LoadedStatsCount = size)
};

} // namespace mk
