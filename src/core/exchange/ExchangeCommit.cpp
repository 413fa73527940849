/*
 * Dispatches a loaded exchange file by its kind word to the games commit or the statistics commit;
 * only the games commit is given the progress reporter.
 */
#include "core/exchange/ExchangeCommit.h"

#include "core/exchange/GameCommit.h"
#include "core/exchange/StatsCommit.h"
#include "core/records/Words.h"

namespace mk {

CommitReport CommitLoadedRecords(World& world, const LoadedRecords& loaded, const std::string& chosenPlayer,
                                 const ExchangeProgress& progress) {
    if (loaded.Kind == ExchangeKind::Game)
        return CommitLoadedGames(world, loaded, chosenPlayer, progress);
    if (loaded.Kind == ExchangeKind::Statistics)
        return CommitLoadedStats(world, loaded, chosenPlayer);
    // A default report: Added false and an empty Title.
    return {};
}

} // namespace mk
