// The game statistics' figures against the literal reference, caption by caption, on generated tables
// of every shape: many ties or few, status mixes, backed and unbacked highs, values that are no
// number, none qualified, more than 999 records, and full tables.

#include <memory>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "core/stats/GameStatsFigures.h"
#include "reference/GameStatsCaptionNames.h"
#include "reference/GameStatsTables.h"
#include "reference/LiteralGameStats.h"

namespace mk {
namespace {

using namespace reference;

// Labels are indexed by the literal reading's list, and the built list is expected to have them in
// the same order. ASSERT stops at the first caption that differs and reports its label with the
// context.
void ExpectLiteral(const RecordStore& store, const std::string& context) {
    const NamedCaptions built = CaptionsByLabel(GameStatsFigures(store));
    const NamedCaptions literal = CaptionsByLabel(LiteralGameStats(store));
    for (std::size_t i = 0; i < literal.size(); ++i)
        ASSERT_EQ(built[i].second, literal[i].second) << context << ": " << literal[i].first;
}

TEST(GameStatsLiteralTest, EqualsTheLiteralReadingOnGeneratedTables) {
    // One store is allocated once and filled again for each seed.
    auto store = std::make_unique<RecordStore>();
    for (unsigned seed = 0; seed < 300; ++seed) {
        std::mt19937 random(seed);
        TableShape shape;
        // Sizes per seed: stats 1 to 80, games 0 to 299, and names 2 to 41, with roster names from
        // 0 up to the name count.
        shape.stats = 1 + static_cast<int>(random() % 80);
        shape.games = static_cast<int>(random() % 300);
        shape.names = 2 + static_cast<int>(random() % 40);
        shape.rosterNames = static_cast<int>(random() % static_cast<unsigned>(shape.names + 1));
        // Small ranges tie nearly everything; large ones hardly anything.
        const int ranges[] = {0, 1, 3, 8, 50};
        // seed % 5 picks the range and (seed / 5) % 5 the qualified percent. Seeds 0 to 24
        // therefore cover all 25 pairs, and the 300 seeds cover each pair 12 times.
        shape.valueRange = ranges[seed % 5];
        const int qualified[] = {0, 10, 50, 90, 100};
        shape.qualifiedPercent = qualified[(seed / 5) % 5];
        // Every third seed marks 5 percent of values as broken; the others mark none.
        shape.brokenPercent = seed % 3 == 0 ? 5 : 0;
        FillGeneratedTable(*store, shape, random);
        ExpectLiteral(*store, "seed " + std::to_string(seed));
    }
}

// Sizes past 999 records, with broken values on odd seeds only.
TEST(GameStatsLiteralTest, EqualsTheLiteralReadingOverNineHundredNinetyNineRecords) {
    auto store = std::make_unique<RecordStore>();
    for (unsigned seed = 0; seed < 4; ++seed) {
        std::mt19937 random(seed + 1000);
        FillGeneratedTable(*store,
                           {.stats = 1500,
                            .games = 3000,
                            .names = 1600,
                            .rosterNames = 999,
                            .valueRange = 20,
                            .qualifiedPercent = 90,
                            .brokenPercent = seed % 2 ? 2 : 0},
                           random);
        ExpectLiteral(*store, "1500 records, seed " + std::to_string(seed));
    }
}

// Every table is filled to its capacity at once.
TEST(GameStatsLiteralTest, EqualsTheLiteralReadingOnFullTables) {
    auto store = std::make_unique<RecordStore>();
    std::mt19937 random(77);
    FillGeneratedTable(*store,
                       {.stats = StatsCapacity,
                        .games = GameCapacity,
                        .names = 5000,
                        .rosterNames = PlayerCapacity,
                        .valueRange = 3000,
                        .qualifiedPercent = 95,
                        .brokenPercent = 1},
                       random);
    ExpectLiteral(*store, "full tables");
}

} // namespace
} // namespace mk
