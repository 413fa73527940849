#pragma once
// Experience levels: set by the number of completed games.

#include <string>

namespace mk {

// "Senior" from 1000 completed games, "Veteran" from 500, "Knowledgeable" from 200, "Been Around" from
// 100, "Played alittle" from 50, else "Newbie".
const std::string& ExperienceLevel(double completedGames);

} // namespace mk
