#include "stats/StatisticsEngine.h"

// Being built: the statistics engine. Until it lands these leave the tables as they are.
namespace mk {

void UpdateStatistics(World&, const std::string&) {}
void RankGamesByTotal(RecordStore&) {}
void DeleteGameRecordsOfPlayers(RecordStore&) {}

} // namespace mk
