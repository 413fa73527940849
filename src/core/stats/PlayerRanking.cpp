#include "core/stats/PlayerRanking.h"

#include "core/records/TableCount.h"
#include "core/stats/ranking/PlayerStandings.h"
#include "core/util/Numbers.h"
#include "core/util/Text.h"

namespace mk {
namespace {

// A blank value stands for 0, which takes no part.
double CategoryValue(const std::string& text) {
    if (const auto value = TryVal(text))
        return *value;
    return IsBlank(text) ? 0 : Val(text);
}

} // namespace

bool Qualifies(double completedGames) {
    return completedGames > QualifyingGames;
}

CategoryValues ReadCategoryValues(const StatsRecord& stats) {
    CategoryValues values{};
    for (std::size_t c = 0; c < RankingCategories.size(); ++c)
        if (c != WinRatioColumn)
            values[c] = CategoryValue(stats[RankingCategories[c].source]);
    const std::string& wins = stats[StatsField::CRecWins];
    const double games = values[CompetitionGamesColumn];
    if (!IsBlank(wins)) {
        const double winCount = Val(wins);
        if (winCount > 0 && games > 0)
            values[WinRatioColumn] = StoredValue(winCount / games);
    }
    return values;
}

bool Competes(const RankingCategory& category, double value) {
    if (category.best == Best::LowestAboveZero)
        return value > 0 && value < AverageRankCeiling;
    return value > 0;
}

CompetingCategories Competing(const CategoryValues& values) {
    CompetingCategories competing;
    for (std::size_t c = 0; c < RankingCategories.size(); ++c)
        competing[c] = Competes(RankingCategories[c], values[c]);
    return competing;
}

CompetingCategories RankedCategories(const StatsRecord& stats) {
    if (!Qualifies(Val(stats[StatsField::OGComplete])))
        return {};
    return Competing(ReadCategoryValues(stats));
}

bool RanksBefore(const RankingCategory& category, const Standing& a, const Standing& b) {
    if (a.value != b.value)
        return category.best == Best::Highest ? a.value > b.value : a.value < b.value;
    return a.record < b.record;
}

const std::string& ExperienceLevel(double completedGames) {
    struct Level {
        double from;
        std::string word;
    };
    static const std::array<Level, 6> levels{{{1000, "Senior"},
                                              {500, "Veteran"},
                                              {200, "Knowledgeable"},
                                              {100, "Been Around"},
                                              {50, "Played alittle"},
                                              {0, "Newbie"}}};
    for (const Level& level : levels)
        if (completedGames >= level.from)
            return level.word;
    return levels.back().word;
}

// The standings of the world's last ranking: what a ranking after a fold need not read or sort again.
struct RankingMemo {
    PlayerStandings standings;
};

void RankPlayers(World& world) {
    RecordStore& store = world.store;
    const int count = CheckedCount(store.StatsCount, StatsCapacity);
    // Every record's completed games and, where it qualifies, its values (ReadCategoryValues) and each
    // category's candidates (Competes) in rank order (RanksBefore), brought up to date with the records
    // as they are now.
    PlayerStandings& standings = world.RankingState.Get().standings;
    standings.Update(store, count);
    // The candidate at place r of a category's order gets rank r.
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
