/*
 * Folds as the mode asks and then ranks; a record fold of an unfinished game returns before
 * ranking, and any other mode only ranks.
 */
#include "core/stats/StatisticsEngine.h"

#include "core/records/Words.h"
#include "core/stats/PlayerRanking.h"
#include "core/stats/StatsFold.h"

namespace mk {

void UpdateStatistics(World& world, const std::string& mode) {
    if (mode == FoldMode::Gameboard)
        FoldCurrentGame(world);
    else if (mode == FoldMode::UpDownOthers && !FoldGameRecord(world))
        return; // an unfinished game changes no rank
    RankPlayers(world);
}

} // namespace mk
