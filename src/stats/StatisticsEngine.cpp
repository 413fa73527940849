#include "stats/StatisticsEngine.h"

// Being built: the statistics fold and the ranking of the players.
namespace mk {

void UpdateStatistics(World&, const std::string&) {}

} // namespace mk
