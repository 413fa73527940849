// Ranking the stored games by total and deleting the games of listed players.

#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/platform/RunTimeError.h"
#include "core/records/GameRecordServices.h"
#include "reference/LiteralGameRecords.h"

namespace mk {
namespace {

// A game record whose every field names the record it was made as, so that a moved record can be
// recognised whole.
GameRecord Game(const std::string& player, const std::string& total, int id) {
    // Every field starts as "g<id>f<field>", so record 4's field 25 reads "g4f25"; tests use this
    // to see whether a field was rewritten.
    GameRecord game;
    for (std::size_t field = 1; field <= GameRecord::FieldCount; ++field)
        game[field] = "g" + std::to_string(id) + "f" + std::to_string(field);
    game[GameField::Player] = player;
    game[GameField::TotalPts] = total;
    return game;
}

// Records 1.. of the store become these games; the store is reused, since a fresh one is large.
void FillGames(RecordStore& store, const std::vector<std::string>& players,
               const std::vector<std::string>& totals = {}) {
    // Only records 1 to players.size() and the count are overwritten; records past them keep
    // whatever an earlier case left. Missing totals default to "100".
    for (std::size_t i = 0; i < players.size(); ++i)
        store.GameRecords[static_cast<int>(i) + 1] =
            Game(players[i], i < totals.size() ? totals[i] : "100", static_cast<int>(i) + 1);
    store.GameCount = static_cast<int>(players.size());
}

std::unique_ptr<RecordStore> StoreOfGames(const std::vector<std::string>& players,
                                          const std::vector<std::string>& totals = {}) {
    auto store = std::make_unique<RecordStore>();
    FillGames(*store, players, totals);
    return store;
}

// Reads one field from records 1 to GameCount only, so stale records past the count are never
// compared.
std::vector<std::string> Column(const RecordStore& store, std::size_t field) {
    std::vector<std::string> values;
    for (int i = 1; i <= store.GameCount; ++i)
        values.push_back(store.GameRecords[i][field]);
    return values;
}

// The removal list is numbered from 1, like the record tables.
void SetRemovalList(RecordStore& store, const std::vector<std::string>& names) {
    for (std::size_t i = 0; i < names.size(); ++i)
        store.RemovalNames[i + 1] = names[i];
    store.RemovalCount = static_cast<int>(names.size());
}

// A game's rank is one more than the number of strictly greater totals. For 300, 250, 250, 200
// that gives 1, 2, 2 and 4. Totals compare as numbers, so " 7 " is read despite its spaces and
// "1.5" ties with "1.50".
TEST(RankGamesByTotalTest, EqualTotalsShareARankAndTheNextRankSkips) {
    struct Case {
        std::vector<std::string> totals;
        std::vector<std::string> ranks;
    } cases[] = {
        {{"300", "250", "250", "200"}, {"1", "2", "2", "4"}},
        {{"200", "250", "300", "250"}, {"4", "2", "1", "2"}},
        {{"120"}, {"1"}},
        {{"90", "90", "90"}, {"1", "1", "1"}},
        {{" 7 ", "10", "-3", "0"}, {"2", "1", "4", "3"}},
        {{"1.5", "1.50", "2"}, {"2", "2", "1"}},
    };
    // One store serves every case, since each case writes the same or a growing number of records
    // from record 1.
    auto store = std::make_unique<RecordStore>();
    for (const auto& c : cases) {
        FillGames(*store, std::vector<std::string>(c.totals.size(), "Ann"), c.totals);
        RankGamesByTotal(*store);
        EXPECT_EQ(Column(*store, GameField::RankAtTime), c.ranks) << testing::PrintToString(c.totals);
    }
}

TEST(RankGamesByTotalTest, RanksEveryGameWhateverItsPlayerTypeOrCompletionAndNothingPastTheCount) {
    auto store = StoreOfGames({"Ann", "Bob", "Cy"}, {"150", "310", "150"});
    store->GameRecords[2][GameField::Completed] = "no";
    store->GameRecords[2][GameField::Type] = "Self-Challenge";
    // Record 4 lies past GameCount 3, so ranking must leave its "g4f25" alone.
    store->GameRecords[4] = Game("Dee", "999", 4); // a stale record past the count
    const GameRecord before2 = store->GameRecords[2];

    RankGamesByTotal(*store);

    EXPECT_EQ(Column(*store, GameField::RankAtTime), (std::vector<std::string>{"2", "1", "2"}));
    EXPECT_EQ(store->GameRecords[4][GameField::RankAtTime], "g4f25");
    // Record 2 differs from its copy only in its rank, so Completed and Type are neither read nor
    // changed.
    GameRecord expected2 = before2;
    expected2[GameField::RankAtTime] = "1";
    EXPECT_EQ(store->GameRecords[2].fields, expected2.fields);
}

TEST(RankGamesByTotalTest, ATotalThatIsNoNumberIsARunTimeErrorAndChangesNoRank) {
    auto store = std::make_unique<RecordStore>();
    for (const char* bad : {"", "  ", "12a", "n/a"}) {
        FillGames(*store, {"Ann", "Bob", "Cy"}, {"150", bad, "90"});
        // Every total is checked before any rank is written: the ranks still read "g1f25" and so
        // on from Game even though "150" came first.
        EXPECT_THROW(RankGamesByTotal(*store), RunTimeError) << '"' << bad << '"';
        EXPECT_EQ(Column(*store, GameField::RankAtTime),
                  (std::vector<std::string>{"g1f25", "g2f25", "g3f25"}));
    }
}

TEST(RankGamesByTotalTest, GivesTheSameRanksAsCountingGreaterTotalsGameByGame) {
    // A fixed seed makes every run draw the same tables.
    std::mt19937 random(7);
    auto fast = std::make_unique<RecordStore>();
    auto literal = std::make_unique<RecordStore>();
    for (int round = 0; round < 60; ++round) {
        // Counts run from 0 to 299, so an empty table is among the rounds.
        const int count = static_cast<int>(random() % 300);
        std::vector<std::string> totals;
        // Few distinct values make ties common. Values are multiples of 7 shifted down by 10, and
        // about one in five gets a ".25" ending, to exercise decimal totals.
        const int spread = 1 + static_cast<int>(random() % 40); // few distinct totals: many ties
        for (int i = 0; i < count; ++i) {
            const int value = static_cast<int>(random() % static_cast<unsigned>(spread)) * 7 - 10;
            totals.push_back(random() % 5 == 0 ? std::to_string(value) + ".25" : std::to_string(value));
        }
        FillGames(*fast, std::vector<std::string>(totals.size(), "P"), totals);
        FillGames(*literal, std::vector<std::string>(totals.size(), "P"), totals);
        RankGamesByTotal(*fast);
        reference::LiteralRankGamesByTotal(*literal);
        // The reference counts greater totals game by game, so any disagreement in a tie or
        // decimal case shows up here.
        ASSERT_EQ(Column(*fast, GameField::RankAtTime), Column(*literal, GameField::RankAtTime)) << round;
    }
}

TEST(DeleteGameRecordsOfPlayersTest, RemovesEveryGameOfTheListedPlayersAndKeepsTheOthersInOrder) {
    struct Case {
        const char* what;
        std::vector<std::string> players;
        std::vector<std::string> removal;
        // Since Game ids equal the original positions, each id also indexes originals below.
        std::vector<int> remaining; // the ids of the records left, in order
    } cases[] = {
        {"games 2, 3 and 5 of 6", {"Ann", "Bob", "Bob", "Cy", "Bob", "Dee"}, {"Bob"}, {1, 4, 6}},
        {"the last record", {"Ann", "Cy", "Bob"}, {"Bob"}, {1, 2}},
        {"the first record", {"Bob", "Ann"}, {"Bob"}, {2}},
        {"every record", {"Bob", "Bob", "Bob"}, {"Bob"}, {}},
        {"two names", {"Ann", "Bob", "Cy", "Ann", "Dee"}, {"Ann", "Cy"}, {2, 5}},
        {"a name twice", {"Ann", "Bob", "Ann"}, {"Ann", "Ann"}, {2}},
        {"a name no game carries", {"Ann", "Bob"}, {"Zed"}, {1, 2}},
        {"an empty list", {"Ann", "Bob"}, {}, {1, 2}},
        {"an empty table", {}, {"Ann"}, {}},
        {"exact names only", {"bob", "Bob ", " Bob", "BOB", "Bob"}, {"Bob"}, {1, 2, 3, 4}},
    };
    // Stored on the heap because a RecordStore is large.
    auto store = std::make_unique<RecordStore>();
    for (const auto& c : cases) {
        FillGames(*store, c.players);
        // The records are copied before the deletion so the survivors can be compared whole.
        std::vector<GameRecord> originals;
        for (int i = 1; i <= store->GameCount; ++i)
            originals.push_back(store->GameRecords[i]);
        SetRemovalList(*store, c.removal);

        DeleteGameRecordsOfPlayers(*store);

        // ASSERT ends the case here, so the loop below never compares records past a wrong count.
        ASSERT_EQ(store->GameCount, static_cast<int>(c.remaining.size())) << c.what;
        for (std::size_t k = 0; k < c.remaining.size(); ++k)
            EXPECT_EQ(store->GameRecords[static_cast<int>(k) + 1].fields,
                      originals[static_cast<std::size_t>(c.remaining[k] - 1)].fields)
                << c.what << ", record " << k + 1;
        // Deletion empties no part of the removal list: its count and names stay as set.
        EXPECT_EQ(store->RemovalCount, static_cast<int>(c.removal.size())) << c.what;
        for (std::size_t k = 0; k < c.removal.size(); ++k)
            EXPECT_EQ(store->RemovalNames[k + 1], c.removal[k]) << c.what;
    }
}

TEST(DeleteGameRecordsOfPlayersTest, ARemovalCountBeyondTheListIsARunTimeErrorBeforeAnythingMoves) {
    auto store = StoreOfGames({"Ann", "Bob"});
    SetRemovalList(*store, {"Ann"});
    // A count past RemovalCapacity must throw before any record moves, so GameCount and the
    // players stay as they were.
    store->RemovalCount = RemovalCapacity + 1;
    EXPECT_THROW(DeleteGameRecordsOfPlayers(*store), RunTimeError);
    EXPECT_EQ(store->GameCount, 2);
    EXPECT_EQ(Column(*store, GameField::Player), (std::vector<std::string>{"Ann", "Bob"}));
}

TEST(DeleteGameRecordsOfPlayersTest, LeavesTheSameRecordsAsRemovingThemOneByOne) {
    std::mt19937 random(11);
    auto fast = std::make_unique<RecordStore>();
    auto literal = std::make_unique<RecordStore>();
    // "ann" and "Bob " sit next to "Ann" and "Bob", so matching must be exact to agree with the
    // reference.
    const std::vector<std::string> names = {"Ann", "Bob", "Cy", "Dee", "ann", "Bob ", "Eve"};
    for (int round = 0; round < 60; ++round) {
        std::vector<std::string> players;
        const int count = static_cast<int>(random() % 200);
        for (int i = 0; i < count; ++i)
            players.push_back(names[random() % names.size()]);
        std::vector<std::string> removal;
        // Zero to three names, possibly repeated, make up each removal list.
        for (int i = static_cast<int>(random() % 4); i > 0; --i)
            removal.push_back(names[random() % names.size()]);
        FillGames(*fast, players);
        FillGames(*literal, players);
        SetRemovalList(*fast, removal);
        SetRemovalList(*literal, removal);

        DeleteGameRecordsOfPlayers(*fast);
        reference::LiteralDeleteGameRecordsOfPlayers(*literal);

        // The counts must match before the field loop below can run on either store.
        ASSERT_EQ(fast->GameCount, literal->GameCount) << round;
        for (int i = 1; i <= fast->GameCount; ++i)
            ASSERT_EQ(fast->GameRecords[i].fields, literal->GameRecords[i].fields) << round << " " << i;
    }
}

} // namespace
} // namespace mk
