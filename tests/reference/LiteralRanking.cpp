/*
 * Ranks the statistics records in every category the slow way. Each record's category values are
 * copied as texts, with blanks read as "0", and qualified records with wins get a win ratio. Then,
 * for each rank r from 1 to the record count, every column's best qualified value receives rank r
 * and its cell is set to "0" so it drops out of later rounds. Finally, each roster player's
 * experience level is set from the completed games of the statistics records bearing that name.
 */
#include "reference/LiteralRanking.h"

#include <array>
#include <limits>
#include <vector>

#include "core/stats/PlayerRanking.h"
#include "core/util/Numbers.h"
#include "core/util/Text.h"

namespace mk::reference {
namespace {

constexpr std::size_t Columns = RankingCategories.size();

// Qualified means more than 9 completed games.
bool Qualified(const RecordStore& store, int record) {
    return Val(store.StatsRecords[record][StatsField::OGComplete]) > 9;
}

// Each bound is inclusive: 500 games give "Veteran", 499 give "Knowledgeable".
std::string LiteralLevel(double games) {
    if (games >= 1000)
        return "Senior";
    if (games >= 500)
        return "Veteran";
    if (games >= 200)
        return "Knowledgeable";
    if (games >= 100)
        return "Been Around";
    if (games >= 50)
        return "Played alittle";
    return "Newbie";
}

} // namespace

void LiteralRankPlayers(RecordStore& store) {
    const int n = store.StatsCount;
    // One row per record (row 0 unused), as many rows as there are records.
    std::vector<std::array<std::string, Columns>> table(static_cast<std::size_t>(n) + 1);
    std::vector<bool> hasWinRatio(static_cast<std::size_t>(n) + 1);
    // The win-ratio column is left empty here and filled only by the next loop.
    for (int i = 1; i <= n; ++i)
        for (std::size_t c = 0; c < Columns; ++c)
            if (c != WinRatioColumn) {
                auto& value = table[static_cast<std::size_t>(i)][c];
                value = store.StatsRecords[i][RankingCategories[c].source];
                if (IsBlank(value))
                    value = "0";
            }
    for (int i = 1; i <= n; ++i) {
        const auto& wins = store.StatsRecords[i][StatsField::CRecWins];
        auto& row = table[static_cast<std::size_t>(i)];
        // A ratio needs wins and competition games both above 0: 6 wins of 8 games give "0.75".
        // Records without one are skipped in that column through hasWinRatio.
        if (Qualified(store, i) && !IsBlank(wins) && Val(wins) > 0 && Val(row[CompetitionGamesColumn]) > 0) {
            row[WinRatioColumn] = NumText(Val(wins) / Val(row[CompetitionGamesColumn]));
            hasWinRatio[static_cast<std::size_t>(i)] = true;
        }
    }
    for (int r = 1; r <= n; ++r) {
        std::array<double, Columns> best;
        std::array<int, Columns> holder{};
        // A lowest-above-zero column starts at 9999, so only values below it can win. The other
        // columns start at minus infinity so that any value compares higher.
        for (std::size_t c = 0; c < Columns; ++c)
            best[c] = RankingCategories[c].best == Best::LowestAboveZero
                          ? 9999
                          : -std::numeric_limits<double>::infinity();
        for (int i = 1; i <= n; ++i) {
            if (!Qualified(store, i))
                continue;
            for (std::size_t c = 0; c < Columns; ++c) {
                if (c == WinRatioColumn && !hasWinRatio[static_cast<std::size_t>(i)])
                    continue;
                const double value = Val(table[static_cast<std::size_t>(i)][c]);
                // The comparisons are strict, so the earliest record wins a tie. Example: values
                // 9, 7, 9 in a highest column give ranks 1, 3, 2.
                const bool better = RankingCategories[c].best == Best::LowestAboveZero
                                        ? value > 0 && value < best[c]
                                        : value > best[c];
                if (better) {
                    best[c] = value;
                    holder[c] = i;
                }
            }
        }
        for (std::size_t c = 0; c < Columns; ++c) {
            // A highest column ranks only a best above 0, so zero values and cells already ranked
            // (set to "0") are never ranked. A lowest column skips them through the value > 0
            // test.
            const bool found =
                RankingCategories[c].best == Best::LowestAboveZero ? best[c] < 9999 : best[c] > 0;
            if (!found)
                continue;
            store.StatsRecords[holder[c]][RankingCategories[c].rank] = IntText(r);
            table[static_cast<std::size_t>(holder[c])][c] = "0";
        }
    }
    // When several statistics records match a roster name, the last one sets the level.
    for (int p = 1; p <= store.PlayerCount; ++p)
        for (int i = 1; i <= n; ++i)
            if (store.StatsRecords[i][StatsField::Player] == store.PlayerList[p][PlayerField::Name])
                store.PlayerList[p][PlayerField::Experience] =
                    LiteralLevel(Val(store.StatsRecords[i][StatsField::OGComplete]));
}

} // namespace mk::reference
