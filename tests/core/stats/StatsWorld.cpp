/*
 * Builds statistics-engine test worlds from GameSpec values: PlayGame writes each seat into
 * CurrentGame rows from 1 and folds them as one game-board game, ReceiveGame appends a game record
 * and folds just that record, and AddStats and ExpectFields set and check statistics fields by
 * field index.
 */
#include "StatsWorld.h"

#include <gtest/gtest.h>

#include "core/records/Init.h"
#include "core/stats/StatisticsEngine.h"

namespace mk::test {

GameSpec WithTotal(GameSpec game, const std::string& total) {
    // Index 14 is the grand total, so the left and right totals at 6 and 13 keep their values.
    game.scores[14] = total;
    return game;
}

std::unique_ptr<World> NewWorld() {
    return std::make_unique<World>();
}

void PlayGame(World& world, const std::vector<GameSpec>& seats) {
    for (std::size_t seat = 0; seat < seats.size(); ++seat)
        WriteGame(world.CurrentGame[seat + 1], seats[seat]);
    world.NumberOfPlayers = std::to_string(seats.size());
    UpdateStatistics(world, "GAMEBOARD");
}

void ReceiveGame(World& world, const GameSpec& game) {
    RecordStore& store = world.store;
    WriteGame(store.GameRecords[++store.GameCount], game);
    world.GameToFold = store.GameCount;
    UpdateStatistics(world, "UPDOWNOTHERS");
}

StatsRecord& AddStats(RecordStore& store, const std::string& player, const FieldValues& fields) {
    StatsRecord& stats = store.StatsRecords[++store.StatsCount];
    stats = StatsRecord{};
    stats[StatsField::Player] = player;
    // Blank fields are filled before the given fields are written, so the given ones are not
    // overwritten.
    FillBlankStatsFields(store, store.StatsCount);
    for (const auto& [field, value] : fields)
        stats[field] = value;
    return stats;
}

void ExpectFields(const StatsRecord& stats, const FieldValues& fields) {
    for (const auto& [field, value] : fields)
        EXPECT_EQ(stats[field], value) << "field " << field;
}

} // namespace mk::test
