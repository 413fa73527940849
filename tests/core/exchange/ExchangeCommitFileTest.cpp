// Records that travel through an exchange file, written on one computer and read on another, arrive
// by the commit as they left: every game field, the player's roster fields, every statistics field
// that travels.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ExchangeCommitFixture.h"
#include "core/exchange/ExchangeFile.h"

namespace mk::test {
namespace {

// Encodes the whole store of the given kind for everybody, then reads the text back as a receiving
// computer would. Both steps are expected to succeed; if encoding fails, an empty text still goes
// to the reader and the failed expectation is recorded.
ExchangeLoad Travel(const World& from, const std::string& kind) {
    const auto text = EncodeExchangeFile(from.store, kind, EverybodyChoice, {});
    EXPECT_TRUE(text.has_value());
    ExchangeLoad load = ReadExchangeFile(text.value_or(""), {});
    EXPECT_EQ(load.Verdict, LoadVerdict::Loaded);
    return load;
}

TEST(ExchangeCommitFileTest, GamesArriveWithEveryFieldAndTheirPlayersEntries) {
    auto sender = EmptyWorld();
    RecordStore& sent = sender->store;
    AddPlayer(sent, {"Ann", "777", PlayerStatus::Active, "pw a", "Good", "Newbie"});
    AddPlayer(sent, {"Bob", "778", PlayerStatus::Active, "pw#b", "", "Been Around"});
    for (const char* player : {"Ann", "Bob", "Ann"}) {
        GameSpec game;
        game.player = player;
        game.homeHost = player == std::string("Ann") ? "777" : "778";
        // Start and total come from the running GameCount, so the three games differ: starts "10",
        // "11", "12" and totals 150, 160, 170.
        game.timeStart = "1" + std::to_string(sent.GameCount);
        game.total = std::to_string(150 + 10 * sent.GameCount);
        AddGame(sent, game);
    }
    const ExchangeLoad load = Travel(*sender, ExchangeKind::Game);
    // The player choices read from the file end with the everybody choice, and the commit uses it.
    ASSERT_EQ(load.Players.back(), EverybodyChoice);

    auto receiver = EmptyWorld();
    const CommitReport report = Commit(*receiver, load.Records, load.Players.back());
    EXPECT_EQ(report.Prompt, "3 out of 3 record(s) were added to the game file!");
    const RecordStore& got = receiver->store;
    ASSERT_EQ(got.GameCount, 3);
    // Each received game must equal the sent one field for field, except RankAtTime, which the
    // commit computes again.
    for (int g = 1; g <= 3; ++g) {
        GameRecord expected = sent.GameRecords[g];
        expected[GameField::RankAtTime] = got.GameRecords[g][GameField::RankAtTime];
        EXPECT_EQ(got.GameRecords[g].fields, expected.fields) << g;
    }
    // Totals 150, 160 and 170, ranked from the highest, put the last game at 1 and the first at 3.
    EXPECT_EQ(Column(got, GameField::RankAtTime), (std::vector<std::string>{"3", "2", "1"}));
    ASSERT_EQ(got.PlayerCount, 2);
    // Every roster field that travels but the experience, which the ranking pass sets from the games
    // folded here.
    for (int p = 1; p <= 2; ++p)
        for (const std::size_t field : TravellingRosterFields) {
            if (field != PlayerField::Experience) {
                EXPECT_EQ(got.PlayerList[p][field], sent.PlayerList[p][field]) << p << " " << field;
            }
        }
}

TEST(ExchangeCommitFileTest, StatisticsRecordsArriveWithEveryFieldThatTravels) {
    auto sender = EmptyWorld();
    StatsRecord stats = StatsOf("Ann", {{StatsField::HostNumber, "777"}});
    // Every field from OGComplete on gets its own value, the field modulo 9, a dot, then the
    // number (field 20 becomes "2.20"), so a field that is swapped or dropped in transit shows at
    // once.
    for (std::size_t field = StatsField::OGComplete; field <= StatsRecord::FieldCount; ++field)
        stats[field] = std::to_string(field % 9) + "." + std::to_string(field);
    stats[StatsField::OGComplete] = "4"; // not qualified: the receiver's ranking leaves the ranks alone
    stats[StatsField::OHighScoreDate] = "5/6/2026";
    AddStats(sender->store, stats);
    const ExchangeLoad load = Travel(*sender, ExchangeKind::Statistics);

    auto receiver = EmptyWorld();
    EXPECT_TRUE(Commit(*receiver, load.Records, load.Players.front()).Added);
    ASSERT_EQ(receiver->store.StatsCount, 1);
    const StatsRecord& got = receiver->store.StatsRecords[1];
    // The per-line ranks, OSixPtsRnk to OTotalPtsRnk, arrive as "0" because the file carries the
    // record without them; every other field must match what was sent.
    for (std::size_t field = 1; field <= StatsRecord::FieldCount; ++field) {
        const bool perLineRank = field >= StatsField::OSixPtsRnk && field <= StatsField::OTotalPtsRnk;
        EXPECT_EQ(got[field], perLineRank ? "0" : stats[field]) << field;
    }
}

// Two friends swap everybody's statistics both ways, each file holding the other's players too: each
// computer takes the other's players and keeps its own, their status and every game played at it.
TEST(ExchangeCommitFileTest, StatisticsSwappedBothWaysLeaveEachComputersOwnPlayersAsTheyWere) {
    // Builds one computer: its own HostNumber, one player of that host with ten games, and a
    // statistics record with ten completed games.
    const auto computer = [](const std::string& host, const std::string& player) {
        auto world = EmptyWorld();
        RecordStore& store = world->store;
        store.Vitals[VitalsField::HostNumber] = host;
        AddPlayer(store, {player, host});
        for (int g = 0; g < 10; ++g) {
            GameSpec game;
            game.player = player;
            game.homeHost = host;
            game.timeStart = "10:0" + std::to_string(g) + ":00";
            AddGame(store, game);
        }
        AddStats(store, StatsOf(player, {{StatsField::HostNumber, host}, {StatsField::OGComplete, "10"}}));
        return world;
    };
    // This computer uses ThisHost with Hal; the friend's computer is host 888 with Cy.
    auto here = computer(ThisHost, "Hal");
    auto friendOf = computer("888", "Cy");
    // Checks that a computer's own player still stands first in the roster, is still Active and
    // still has all ten of his games.
    const auto own = [](const World& world, const std::string& player) {
        const RecordStore& store = world.store;
        EXPECT_EQ(store.PlayerList[1][PlayerField::Name], player);
        EXPECT_EQ(store.PlayerList[1][PlayerField::Status], PlayerStatus::Active);
        const std::vector<std::string> players = Column(store, GameField::Player);
        EXPECT_EQ(std::count(players.begin(), players.end(), player), 10);
    };

    // Reading one's own file back changes nothing.
    const auto unchanged = std::make_unique<World>(*here);
    // Committing one's own statistics adds nothing and must leave the world equal to the copy
    // taken just before.
    EXPECT_FALSE(Commit(*here, Travel(*here, ExchangeKind::Statistics).Records).Added);
    ExpectSameWorld(*unchanged, *here);

    // The first swap: the friend takes Hal's one record, so the friend's file now carries both Cy
    // and Hal.
    EXPECT_EQ(Commit(*friendOf, Travel(*here, ExchangeKind::Statistics).Records).Prompt,
              "1 out of 1 record(s) were added/updated to the statistics file!");
    const std::string violation =
        "\r\n\r\n Player Integrity Violation has occurred for the following player(s): ";
    const std::string consequence =
        ".\r\nTherefore statistics records for those/this player(s) will not be added!";
    // Of the friend's two records, this computer takes Cy's and refuses the one for its own player
    // Hal, naming him in the integrity violation part of the prompt.
    EXPECT_EQ(Commit(*here, Travel(*friendOf, ExchangeKind::Statistics).Records).Prompt,
              "1 out of 2 record(s) were added/updated to the statistics file!" + violation + "Hal" +
                  consequence);
    // The same happens the other way: the friend takes only Hal's updated record and refuses the
    // one for Cy.
    EXPECT_EQ(Commit(*friendOf, Travel(*here, ExchangeKind::Statistics).Records).Prompt,
              "1 out of 2 record(s) were added/updated to the statistics file!" + violation + "Cy" +
                  consequence);
    own(*here, "Hal");
    own(*friendOf, "Cy");
    // Each roster ends with its own player Active and the other computer's player Transient.
    EXPECT_EQ(RosterColumn(here->store, PlayerField::Status),
              (std::vector<std::string>{PlayerStatus::Active, PlayerStatus::Transient}));
    EXPECT_EQ(RosterColumn(friendOf->store, PlayerField::Status),
              (std::vector<std::string>{PlayerStatus::Active, PlayerStatus::Transient}));
}

} // namespace
} // namespace mk::test
