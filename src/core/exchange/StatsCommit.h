#pragma once
// The commit of received statistics records: each taken record replaces the figures of its player's
// local record or joins the table; then the taken players become "TRANSIENT" in the roster, the
// players are ranked again and the taken players' stored games are deleted. A player whose games
// exist here and perhaps nowhere else is never taken: one at home here (by his roster entry or by the
// record's computer), one whose entry names another home than the record's computer, and one who has
// played a game at this computer; he is named in the report like a retired player. Every record is
// decided before the tables change, so a commit that would pass a table's capacity changes nothing.

#include <string>

#include "core/exchange/ExchangeCommit.h"

namespace mk {

CommitReport CommitLoadedStats(World& world, const LoadedRecords& loaded, const std::string& chosenPlayer);

} // namespace mk
