/*
 * Tests the figures computed for the game in play: personal averages, side-panel averages,
 * overall, personal and side-panel ranks, and the current rank among the seats. Each test fills
 * the game record table through addGame, whose running totals grow by a fixed amount per round,
 * sets seat totals in CurrentGame, and checks the text the figure functions return. Only records
 * marked completed count. The figures need five, six or eleven games before they show anything but
 * "n/a".
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/game/GameRows.h"
#include "core/game/PlayFigures.h"
#include "core/util/Numbers.h"

namespace mk {
namespace {

// The figures of the game in play against game records prepared in the table.
class PlayFiguresTest : public ::testing::Test {
  protected:
    // One seat, player Ann, and the side panel on "Overall"; tests that need more seats raise
    // NumberOfPlayers themselves.
    void SetUp() override {
        world->NumberOfPlayers = "1";
        world->SidePanelPlayer = "Overall";
        ResetCurrentGame(*world);
        world->CurrentGame[1][GameField::Player] = "Ann";
    }

    // A game record whose running total after round r is perRound × r.
    void addGame(const std::string& player, double perRound, const std::string& completed = "yes") {
        RecordStore& store = world->store;
        // Records are numbered from 1, so the count is raised before it indexes the new slot.
        GameRecord& record = store.GameRecords[++store.GameCount];
        record[GameField::Player] = player;
        record[GameField::Completed] = completed;
        for (int round = 1; round <= 12; ++round)
            record[GameField::RoundPts(round)] = NumText(perRound * round);
    }
    void addGames(const std::string& player, const std::vector<double>& perRound) {
        for (double value : perRound)
            addGame(player, value);
    }
    // The running total of a seat in the game in play after a round.
    void seatHas(int seat, int round, const std::string& total) {
        // Seat numbers start at 1, as in the game records.
        world->CurrentGame[static_cast<std::size_t>(seat)][GameField::RoundPts(round)] = total;
    }

    std::unique_ptr<World> world = std::make_unique<World>();
};

TEST_F(PlayFiguresTest, PersonalAveragesNeedSixCompletedGamesOfTheSeatsOwnPlayer) {
    // Five completed games of Ann's own are one short of the six that averages need; the
    // unfinished and Bob's games add nothing.
    addGames("Ann", {10, 10, 10, 10, 10});
    addGame("Ann", 500, "no"); // unfinished: never counted
    addGame("Bob", 500);
    world->NumberOfPlayers = "2";
    world->CurrentGame[2][GameField::Player] = "Ann";
    CalculatePersonalAverages(*world);
    for (int seat = 1; seat <= 2; ++seat) {
        const auto& row = world->CurrentGame[static_cast<std::size_t>(seat)];
        EXPECT_EQ(row[CurrentGameField::PersonalAvg(1)], "n/a");
        EXPECT_EQ(row[CurrentGameField::PersonalAvg(12)], "n/a");
        // The round scores hold the sums, for the ranks' sake, until each round is played.
        EXPECT_EQ(row[GameField::RoundPts(1)], "50");
        EXPECT_EQ(row[GameField::RoundPts(12)], "600");
    }

    addGame("Ann", 12);
    // The row is reset so that the sums from the first pass do not stay in it.
    ResetCurrentGame(*world);
    world->CurrentGame[1][GameField::Player] = "Ann";
    world->NumberOfPlayers = "1";
    CalculatePersonalAverages(*world);
    const auto& row = world->CurrentGame[1];
    // Six games: 5 × 10 + 12 = 62; 62 / 6 = 10.333, (5 × 30 + 36) / 6 = 31.000, (5 × 120 + 144) /
    // 6 = 124.000.
    EXPECT_EQ(row[GameField::RoundPts(1)], "62");
    EXPECT_EQ(row[CurrentGameField::PersonalAvg(1)], "10.333");
    EXPECT_EQ(row[CurrentGameField::PersonalAvg(3)], "31.000");
    EXPECT_EQ(row[CurrentGameField::PersonalAvg(12)], "124.000");
}

TEST_F(PlayFiguresTest, TheSidePanelAverageNeedsElevenCompletedGamesOfItsSelection) {
    addGames("Ann", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    addGame("Ann", 50, "no");
    // One RoundAverages is reused by every check, so each call must overwrite both Avg and Sum.
    RoundAverages averages;
    struct Case {
        const char* panel;
        const char* avg1;
        const char* sum1;
    };
    auto check = [&](const Case& c) {
        world->SidePanelPlayer = c.panel;
        CalculateOverallAverage(*world, averages);
        EXPECT_EQ(averages[1].Avg, c.avg1) << c.panel;
        EXPECT_EQ(averages[1].Sum, c.sum1) << c.panel;
    };
    check({"Overall", "n/a", "10"}); // ten games
    check({"Ann", "n/a", "10"});
    addGame("Bob", 1.5);
    // Ten games at 1 and one at 1.5 give 11.5; 11.5 / 11 = 1.045. Each single player still has
    // fewer than eleven games.
    check({"Overall", "1.045", "11.5"}); // eleven games of every player
    check({"Ann", "n/a", "10"});
    check({"Bob", "n/a", "1.5"});
    check({"Cid", "n/a", "0"});
    addGame("Ann", 6);
    // Ann now has eleven: 10 + 6 = 16, 16 / 11 = 1.455; round 12 is 16 × 12 / 11 = 17.455.
    check({"Ann", "1.455", "16"});
    EXPECT_EQ(averages[12].Avg, "17.455");
}

TEST_F(PlayFiguresTest, RanksCountTheGamesAtOrAboveTheSeatAfterTheLastRound) {
    struct Case {
        const char* what;
        std::vector<double> recorded; // completed games: running total perRound × round
        int round;                    // the round being played
        // The seat's total is compared with each record's total after the same round.
        const char* seatTotal;        // the seat's running total after round − 1 (or the round, at the end)
        bool atEnd;
        const char* rank;
    } cases[] = {
        {"round 1 has nothing to compare", {1, 2, 3, 4, 5}, 1, "10", false, "n/a"},
        {"round 1 at the end too", {1, 2, 3, 4, 5}, 1, "10", true, "n/a"},
        {"fewer than five games", {10, 20, 30, 40}, 2, "25", false, "n/a"},
        {"five games", {10, 20, 30, 40, 50}, 2, "25", false, "4 out of 6"},
        {"a tie ranks below the game", {10, 20, 30, 40, 50}, 2, "30", false, "4 out of 6"},
        {"above every game", {10, 20, 30, 40, 50}, 2, "51", false, "1 out of 6"},
        {"on 0 points, last", {0, 0, 0, 0, 0}, 2, "0", false, "6 out of 6"},
        {"below every game", {10, 20, 30, 40, 50}, 2, "1", false, "6 out of 6"},
        {"at the end the last round counts", {10, 20, 30, 40, 50}, 12, "300", true, "4"},
        {"at the end few games rank too", {10, 20}, 12, "200", true, "2"},
        {"at the end without games", {}, 12, "300", true, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        world->store.GameCount = 0;
        addGames("Bob", c.recorded);
        // An unfinished game far above every seat, to show that it is never counted.
        addGame("Eve", 1000, "no");
        // At the end or in round 1 the seat's total is written for the round itself; otherwise it
        // is written for the round before.
        seatHas(1, c.atEnd || c.round == 1 ? c.round : c.round - 1, c.seatTotal);
        const PlayPosition at{1, c.round};
        EXPECT_EQ(c.atEnd ? OverallRankAtEnd(*world, at) : OverallRank(*world, at), c.rank);
    }
}

TEST_F(PlayFiguresTest, PersonalAndSidePanelRanksCompareOnlyTheirPlayersGames) {
    addGames("Ann", {10, 20, 30, 40});
    addGames("Bob", {5, 6, 7, 8, 9, 10});
    world->NumberOfPlayers = "2";
    world->CurrentGame[2][GameField::Player] = "Bob";
    seatHas(1, 3, "45"); // Ann after round 3: 10 × 3 … 40 × 3 lie at 30 to 120
    seatHas(2, 3, "27"); // Bob: 15 to 30
    const PlayPosition ann{1, 4};
    const PlayPosition bob{2, 4};
    EXPECT_EQ(PersonalRank(*world, ann), "n/a"); // four games of Ann's own
    // Bob's round-3 totals 15, 18 … 30: 27 and 30 are at or above 27, giving 3 out of 7 with his
    // six games.
    EXPECT_EQ(PersonalRank(*world, bob), "3 out of 7");
    // Across all ten games only 60, 90 and 120 are at or above 45.
    EXPECT_EQ(OverallRank(*world, ann), "4 out of 11");

    EXPECT_EQ(ChoicePersonalRank(*world, ann), ""); // "Overall" has no side-panel rank
    world->SidePanelPlayer = "Bob";
    // With Bob's games on the panel, Ann's 45 lies above every one of them.
    EXPECT_EQ(ChoicePersonalRank(*world, ann), "1 out of 7");
    EXPECT_EQ(ChoicePersonalRank(*world, bob), "3 out of 7");
    // In round 1 there is no earlier total to rank, whatever the panel.
    EXPECT_EQ(ChoicePersonalRank(*world, PlayPosition{2, 1}), "n/a");
    world->SidePanelPlayer = "Ann";
    EXPECT_EQ(ChoicePersonalRank(*world, bob), "n/a");
}

TEST_F(PlayFiguresTest, TheCurrentRankOrdersTheSeatsByTotalAndTiesBySeat) {
    struct Case {
        const char* seats;
        std::vector<const char*> totals;
        int round;
        int onTurn;
        const char* shown;
        std::vector<const char*> ranks; // RankAtTime of the seats afterwards ("" untouched)
    } cases[] = {
        {"1", {"90"}, 5, 1, "n/a", {""}},
        {"2", {"40", "90"}, 1, 2, "n/a", {"", ""}},
        {"2", {"50", "50"}, 2, 1, "1", {"1", "2"}},
        {"2", {"50", "50"}, 2, 2, "LAST", {"1", "2"}},
        {"3", {"10", "90", "10"}, 4, 3, "LAST", {"2", "1", "3"}},
        {"4", {"10", "90", "60", "10"}, 4, 1, "3", {"3", "1", "2", "4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.seats) + " seats, seat " + std::to_string(c.onTurn));
        ResetCurrentGame(*world);
        world->NumberOfPlayers = c.seats;
        for (std::size_t i = 0; i < c.totals.size(); ++i)
            world->CurrentGame[i + 1][GameField::TotalPts] = c.totals[i];
        // The call writes RankAtTime of every seat as it ranks them, not only of the seat on turn.
        EXPECT_EQ(CurrentRank(*world, PlayPosition{c.onTurn, c.round}), c.shown);
        for (std::size_t i = 0; i < c.ranks.size(); ++i)
            EXPECT_EQ(world->CurrentGame[i + 1][GameField::RankAtTime], c.ranks[i]) << "seat " << i + 1;
    }
}

} // namespace
} // namespace mk
