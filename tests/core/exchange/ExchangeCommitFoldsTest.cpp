// A GAME commit leaves the tables exactly as the plain sequence does: each taken game appended, its
// player's entry refreshed at his first game, the game folded and, after a completed game, the players
// ranked by the literal ranking; at the end every game ranked by total. The commit ranks the players
// far less often, so the cases include records that stop taking a rank in a category half-way.

#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ExchangeCommitFixture.h"
#include "core/records/GameRecordServices.h"
#include "core/records/Roster.h"
#include "core/stats/StatsFold.h"
#include "reference/LiteralRanking.h"

namespace mk::test {
namespace {

using namespace StatsField;

// Qualified players of every kind of standing, two of them about to lose a rank: Far's average rank
// at the time is near the ceiling that a rank needs, and Odd's sixes average does not follow its sum.
std::unique_ptr<World> RankedWorld(std::mt19937& random) {
    auto world = EmptyWorld();
    RecordStore& store = world->store;
    for (int p = 0; p < 8; ++p) {
        const std::string name = "P" + std::to_string(p);
        AddPlayer(store, {name});
        if (p == 7)
            continue; // known, but without statistics
        const int games = p < 2 ? 3 : 10 + static_cast<int>(random() % 20);
        FieldValues fields{{OGComplete, std::to_string(games)},
                           {ORnkSum, std::to_string(games * 6)},
                           {ORnkAvg, "6"},
                           {CGames, std::to_string(games)},
                           {CRecWins, std::to_string(1 + random() % 5)}};
        for (int line = 0; line < LineCount; ++line) {
            const int average = 1 + static_cast<int>(random() % 30);
            fields.push_back({Sum(line), std::to_string(average * games)});
            fields.push_back({Avg(line), std::to_string(average)});
        }
        fields.push_back({OPointAvg, std::to_string(150 + random() % 100)});
        fields.push_back({OHighScore, std::to_string(250 + random() % 50)});
        AddStats(store, StatsOf(name, fields));
    }
    AddPlayer(store, {"Far"});
    AddStats(store,
             StatsOf("Far", {{OGComplete, "10"}, {ORnkSum, "90000"}, {ORnkAvg, "9000"}, {OPointAvg, "200"}}));
    AddPlayer(store, {"Odd"});
    AddStats(store,
             StatsOf("Odd", {{OGComplete, "12"}, {OSixPtsSum, "0"}, {OSixPtsAvg, "5"}, {OPointAvg, "210"}}));
    reference::LiteralRankPlayers(store);
    return world;
}

// A received game of the player; Far's drives his average rank past the ceiling, Odd's scores no
// sixes. The sender's roster fields are his own, so that the refresh is seen only where it matters.
void Receive(LoadedRecords& loaded, const std::string& player, int number, bool completed,
             std::mt19937& random) {
    GameSpec spec;
    spec.player = player;
    spec.timeStart = std::to_string(number);
    spec.total = std::to_string(100 + random() % 200);
    spec.completed = completed ? "yes" : "no";
    const char* types[] = {"Competition", "Self-Challenge", "Practice"};
    spec.type = types[random() % 3];
    spec.rank = player == "Far" ? "200000" : std::to_string(1 + random() % 40);
    spec.experience = "Exp" + std::to_string(number);
    LoadedRecords one = GameLoad({spec});
    if (player == "Odd")
        one.Games[0][GameField::SixPts] = "0";
    loaded.Games.push_back(one.Games[0]);
    loaded.GameRoster.push_back(one.GameRoster[0]);
}

// The plain sequence, on a copy of the world.
void CommitPlainly(World& world, const LoadedRecords& loaded) {
    RecordStore& store = world.store;
    std::set<std::string> refreshed;
    world.GameToFold = store.GameCount;
    for (std::size_t i = 0; i < loaded.Games.size(); ++i) {
        const GameRecord& game = loaded.Games[i];
        store.GameRecords[++world.GameToFold] = game;
        if (refreshed.insert(game[GameField::Player]).second) {
            PlayerRecord& entry = store.PlayerList[FindPlayer(store, game[GameField::Player])];
            entry[PlayerField::Password] = loaded.GameRoster[i][1];
            entry[PlayerField::Skill] = loaded.GameRoster[i][3];
            entry[PlayerField::Experience] = loaded.GameRoster[i][4];
        }
        if (FoldGameRecord(world))
            reference::LiteralRankPlayers(store);
    }
    store.GameCount = world.GameToFold;
    RankGamesByTotal(store);
}

void ExpectCommitIsPlain(const World& start, const LoadedRecords& loaded) {
    auto committed = std::make_unique<World>(start);
    auto plain = std::make_unique<World>(start);
    ASSERT_TRUE(Commit(*committed, loaded).Added);
    CommitPlainly(*plain, loaded);
    ExpectSameWorld(*plain, *committed);
}

TEST(ExchangeCommitFoldsTest, RecordsThatStopTakingARankKeepTheRankOfTheLastPassThatRankedThem) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, bool>> games; // player, completed
    } cases[] = {
        {"a completed game before each", {{"P2", true}, {"Far", true}, {"P3", true}, {"Odd", true}}},
        {"the first games of the commit", {{"Far", true}, {"Odd", true}, {"P4", true}}},
        {"after an unfinished game",
         {{"P2", true}, {"P5", false}, {"Far", true}, {"Odd", false}, {"Odd", true}}},
        {"twice in a row", {{"P2", true}, {"Far", true}, {"Far", true}, {"Odd", true}, {"Odd", true}}},
        {"the last completed game, then first games of unfinished ones",
         {{"P3", true}, {"Far", true}, {"P7", false}, {"P1", false}}},
        {"nothing completed", {{"P7", false}, {"Far", false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::mt19937 random(5);
        const auto world = RankedWorld(random);
        LoadedRecords loaded = GameLoad({});
        int number = 0;
        for (const auto& [player, completed] : c.games)
            Receive(loaded, player, ++number, completed, random);
        ExpectCommitIsPlain(*world, loaded);
    }
}

TEST(ExchangeCommitFoldsTest, MixedCommitsEqualThePlainSequence) {
    const std::vector<std::string> players{"P0", "P1", "P2", "P3", "P4", "P5", "P6", "P7", "Far", "Odd"};
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        const auto world = RankedWorld(random);
        LoadedRecords loaded = GameLoad({});
        for (int g = 1; g <= 30; ++g)
            Receive(loaded, players[random() % players.size()], g, random() % 5 != 0, random);
        ExpectCommitIsPlain(*world, loaded);
    }
}

} // namespace
} // namespace mk::test
