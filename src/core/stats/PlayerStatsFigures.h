#pragma once
// The figures of a player with 10 or more completed games, from his statistics record.

#include <optional>

#include "core/records/RecordTypes.h"
#include "core/stats/PlayerStatsCaptions.h"

namespace mk {

// Every figure caption of the record; completedTotal is the sum of the completed games of every
// statistics record. Nothing when a value that the screen or the skill evaluation reads as a number
// holds none, or a share cannot be worked out from the values (a hand-edited file).
std::optional<PlayerFigures> QualifiedFigures(const StatsRecord& stats, double completedTotal);

} // namespace mk
