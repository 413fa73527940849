#include <string>

#include <gtest/gtest.h>

#include "GameStateFixture.h"
#include "core/game/GameEnd.h"
#include "core/records/Words.h"

namespace mk::test {
namespace {

class GameEnd : public GameStateTest {
  protected:
    // Twelve rounds in which every seat but the first scores nothing on its first line (499 to 529).
    void playToTheEnd(const std::string& type, const std::vector<std::string>& players) {
        start(type, players);
        for (int round = 1; round <= 12; ++round)
            for (std::size_t s = 1; s <= players.size(); ++s)
                turn(round == 1 && s > 1 ? "11111" : BestDice[round - 1], Lines[round - 1]);
        ASSERT_TRUE(game().GameOver());
    }
    // The game played to its end, closed and recorded as the board records it.
    void playAndRecord(const std::string& type, const std::vector<std::string>& players) {
        playToTheEnd(type, players);
        CloseGame(*world, game());
        RecordPlayedGame(*world, game());
    }
    int statsRecordsOf(const std::string& player) const {
        int found = 0;
        for (int i = 1; i <= world->store.StatsCount; ++i)
            found += world->store.StatsRecords[i][StatsField::Player] == player;
        return found;
    }
};

// What each type leaves in the game records and the statistics once the game is over.
TEST_F(GameEnd, EveryTypeButPracticeRecordsOneGamePerSeatAndFoldsIt) {
    struct Case {
        std::string type;
        std::vector<std::string> players;
        int records;
        std::string recordedType; // of the first record
        std::string firstWins;    // Win of the first record
    };
    const Case cases[] = {
        {GameKind::Practice, {"Ann"}, 0, "", ""},
        {GameKind::SelfChallenge, {"Ann", "Ann"}, 2, GameKind::SelfChallenge, "0"},
        {GameKind::Competition, {"Ann", "Bob", "Cid"}, 3, GameKind::Competition, "1"},
        {GameKind::ShadowPlay, {"Ann", "Bob"}, 2, GameKind::Competition, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        initEveryRecord();
        world->store.GameCount = 0;
        world->store.StatsCount = 0;
        playAndRecord(c.type, c.players);
        ASSERT_EQ(world->store.GameCount, c.records);
        EXPECT_EQ(world->store.Memory[MemoryField::LastGameType], c.type);
        EXPECT_EQ(world->store.Memory[MemoryField::LastSeat1], c.players[0]);
        if (c.records == 0) {
            EXPECT_EQ(world->store.StatsCount, 0);
            continue;
        }
        const GameRecord& first = world->store.GameRecords[1];
        EXPECT_EQ(first[GameField::Type], c.recordedType);
        EXPECT_EQ(first[GameField::Completed], "yes");
        EXPECT_EQ(first[GameField::Win], c.firstWins);
        EXPECT_EQ(first[GameField::RankAtTime], "1"); // the only completed game so far ranks first
        EXPECT_EQ(statsRecordsOf(c.players[0]), 1);
    }
}

// A new player's record is made in the slot after the last one; when the record editor took a record
// off the end, that slot still holds it, and none of it may pass into the new record.
TEST_F(GameEnd, ANewPlayersRecordKeepsNothingOfARecordThatStoodInItsSlot) {
    for (const int slot : {1, 2}) { // slot 2 is one that no earlier case has used
        SCOPED_TRACE("slot " + std::to_string(slot));
        initEveryRecord();
        RecordStore& store = world->store;
        store.GameCount = 0;
        store.StatsCount = 0;
        if (slot == 2)
            playAndRecord(GameKind::Competition, {"Bob"});
        const int gamesBefore = store.GameCount;
        playAndRecord(GameKind::SelfChallenge, {"Ann"});
        ASSERT_EQ(store.StatsCount, slot);
        const StatsRecord inANeverUsedSlot = store.StatsRecords[slot];

        store.GameCount = gamesBefore;
        store.StatsCount = slot - 1;
        LeaveRemovedStatsRecord(store);
        playAndRecord(GameKind::SelfChallenge, {"Ann"});
        ASSERT_EQ(store.StatsCount, slot);
        ExpectSameStatsRecord(store.StatsRecords[slot], inANeverUsedSlot);
    }
}

// The rank at the end compares the seat's final total with every completed game recorded before.
TEST_F(GameEnd, EachSeatsRankAtTheEndCountsTheRecordedGamesAbove) {
    initEveryRecord();
    addGame("Old", 100); // 1200 after round 12: above any seat of this game
    addGame("Old", 10);  // 120: below
    playToTheEnd(GameKind::Competition, {"Ann", "Bob"});
    CloseGame(*world, game());
    EXPECT_EQ(seat(1)[GameField::RankAtTime], "2");
    EXPECT_EQ(seat(2)[GameField::RankAtTime], "2");
}

// Row 2 is the duel's creator at this computer, row 1 the player who played it elsewhere.
TEST_F(GameEnd, TheCreatorOfADuelWinsOnlyWithTheGreaterTotal) {
    struct Case {
        std::string played, creator;
        bool creatorWins;
    };
    const Case cases[] = {
        {"300", "301", true}, {"301", "300", false}, {"300", "300", false}, {"99", "100", true}};
    for (const Case& c : cases) {
        world->CurrentGame[1][GameField::TotalPts] = c.played;
        world->CurrentGame[2][GameField::TotalPts] = c.creator;
        EXPECT_EQ(CreatorWinsDuel(*world), c.creatorWins) << c.played << " - " << c.creator;
    }
}

} // namespace
} // namespace mk::test
