#include "stats/PlayerRanking.h"

#include "stats/ExperienceLevels.h"
#include "stats/PlayerStandings.h"
#include "stats/TableCount.h"

namespace mk {
namespace {

// Kept from one ranking to the next, as the engine's ranking table is; it follows the records as they
// are at each call, so it never decides a rank on its own.
PlayerStandings& Standings() {
    static PlayerStandings standings;
    return standings;
}

} // namespace

void RankPlayers(RecordStore& store) {
    const int count = CheckedCount(store.StatsCount, StatsCapacity);
    PlayerStandings& standings = Standings();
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
