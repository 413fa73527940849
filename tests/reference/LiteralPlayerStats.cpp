/*
 * Reference searches for the player statistics screen: a player's quality place by repeated passes
 * over the roster, the index of a player's statistics record, and the total of completed games
 * over all statistics records.
 */
#include "reference/LiteralPlayerStats.h"

#include <vector>

#include "core/util/Numbers.h"

namespace mk::reference {

// Unreadable quality points count as 0. Each pass takes the first largest remaining value and
// hands it the next place. Example: points 50, 30, 0 give "1", "2" and "3", the zero player being
// placed once only zeros remain. The roster count is returned when nobody has any points.
std::string LiteralQualityPlace(const RecordStore& store, const std::string& name) {
    std::vector<double> q(PlayerCapacity + 1, 0);
    for (int i = 1; i <= store.PlayerCount; ++i)
        q[static_cast<std::size_t>(i)] = TryVal(store.PlayerList[i][PlayerField::QualityPts]).value_or(0);
    double best = 0;
    int bestAt = 0, place = 0;
    for (;;) {
        for (int i = 1; i <= store.PlayerCount; ++i)
            if (q[static_cast<std::size_t>(i)] > best) {
                best = q[static_cast<std::size_t>(i)];
                bestAt = i;
            }
        ++place;
        if (bestAt == 0)
            return std::to_string(store.PlayerCount);
        if (store.PlayerList[bestAt][PlayerField::Name] == name || best == 0)
            return std::to_string(place);
        q[static_cast<std::size_t>(bestAt)] = 0;
        best = 0;
    }
}

// The first record with the name wins, and 0 means there is none.
int LiteralStatsRecordOf(const RecordStore& store, const std::string& name) {
    for (int j = 1; j <= store.StatsCount; ++j)
        if (store.StatsRecords[j][StatsField::Player] == name)
            return j;
    return 0;
}

// Unreadable completed counts add 0 rather than stopping the sum.
double LiteralCompletedTotal(const RecordStore& store) {
    double total = 0;
    for (int j = 1; j <= store.StatsCount; ++j)
        total += TryVal(store.StatsRecords[j][StatsField::OGComplete]).value_or(0);
    return total;
}

} // namespace mk::reference
