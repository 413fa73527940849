/*
 * Maps a completed-games count to its experience word and writes that word into the roster entries
 * that have statistics records.
 */
#include "stats/ExperienceLevels.h"

#include <array>
#include <string_view>
#include <unordered_map>

#include "stats/TableCount.h"

namespace mk {

const std::string& ExperienceLevel(double completedGames) {
    struct Level {
        double from;
        std::string word;
    };
    // Ordered from the highest threshold down, so the first one reached decides: 250 games passes
    // 1000 and 500 and stops at 200, giving "Knowledgeable".
    static const std::array<Level, 6> levels{{{1000, "Senior"},
                                              {500, "Veteran"},
                                              {200, "Knowledgeable"},
                                              {100, "Been Around"},
                                              {50, "Played alittle"},
                                              {0, "Newbie"}}};
    for (const Level& level : levels)
        if (completedGames >= level.from)
            return level.word;
    // Reached only when no comparison holds, as for a NaN count.
    return levels.back().word;
}

void SetExperienceLevels(RecordStore& store, const std::vector<double>& completedGames) {
    std::unordered_map<std::string_view, int> lastRecordOf;
    // Starts at 1 and stops before completedGames.size(), so records beyond the vector are never
    // indexed. A later record with the same name overwrites an earlier one, so the last one
    // decides.
    for (int i = 1; i < static_cast<int>(completedGames.size()); ++i)
        lastRecordOf[store.StatsRecords[i][StatsField::Player]] = i;
    const int players = CheckedCount(store.PlayerCount, PlayerCapacity);
    for (int p = 1; p <= players; ++p) {
        PlayerRecord& player = store.PlayerList[p];
        const auto record = lastRecordOf.find(player[PlayerField::Name]);
        if (record != lastRecordOf.end())
            player[PlayerField::Experience] =
                ExperienceLevel(completedGames[static_cast<std::size_t>(record->second)]);
    }
}

} // namespace mk
