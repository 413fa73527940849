#include "stats/StatisticsEngine.h"

#include "stats/PlayerRanking.h"
#include "stats/StatsFold.h"

namespace mk {

void UpdateStatistics(World& world, const std::string& mode) {
    if (mode == "GAMEBOARD")
        FoldCurrentGame(world);
    else if (mode == "UPDOWNOTHERS" && !FoldGameRecord(world))
        return; // an unfinished game changes no rank
    RankPlayers(world.store);
}

} // namespace mk
