#include "core/stats/PlayerRanking.h"

#include <memory>

#include "core/records/TableCount.h"
#include "core/stats/ExperienceLevels.h"
#include "core/stats/PlayerStandings.h"

namespace mk {

// The standings of the store's last ranking: what a ranking after a fold need not read or sort again.
struct RankingMemo {
    PlayerStandings standings;
};

void RankPlayers(RecordStore& store) {
    const int count = CheckedCount(store.StatsCount, StatsCapacity);
    if (!store.RankingState)
        store.RankingState = std::make_shared<RankingMemo>();
    PlayerStandings& standings = store.RankingState->standings;
    standings.Update(store, count);
    standings.WriteRanks(store);
    const int players = CheckedCount(store.PlayerCount, PlayerCapacity);
    for (int p = 1; p <= players; ++p) {
        PlayerRecord& player = store.PlayerList[p];
        if (const int record = standings.LastRecordOf(player[PlayerField::Name])) {
            const std::string& level = ExperienceLevel(standings.CompletedGames(record));
            if (player[PlayerField::Experience] != level)
                player[PlayerField::Experience] = level;
        }
    }
}

} // namespace mk
