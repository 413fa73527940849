#pragma once
// Experience levels: set by the number of completed games.

#include <string>
#include <vector>

#include "records/World.h"

namespace mk {

// "Senior" from 1000 completed games, "Veteran" from 500, "Knowledgeable" from 200, "Been Around" from
// 100, "Played alittle" from 50, else "Newbie".
const std::string& ExperienceLevel(double completedGames);

// Every roster entry 1..PlayerCount with a statistics record takes the level of that record's
// completed games (completedGames[i] for record i); when several records carry the name, the last
// one decides. An entry without a record keeps its level.
void SetExperienceLevels(RecordStore& store, const std::vector<double>& completedGames);

} // namespace mk
