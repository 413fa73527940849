#pragma once
// The commit of received statistics records: each taken record replaces the figures of its player's
// local record or joins the table; then the taken players become "TRANSIENT" in the roster, the
// players are ranked again and the taken players' stored games are deleted. Every record is decided
// before the tables change, so a commit that would pass a table's capacity changes nothing.

#include <string>

#include "core/exchange/ExchangeCommit.h"

namespace mk {

CommitReport CommitLoadedStats(World& world, const LoadedRecords& loaded, const std::string& chosenPlayer);

} // namespace mk
