/*
 * Builds the small worlds, stored records and received loads that the exchange commit tests share,
 * and compares whole worlds after a commit. Each add increments a table's count before writing, so
 * tables fill from slot 1 and the count always names the last slot used. GameOf makes every score
 * of a game follow from its total. GameLoad pairs each game with the sender's roster fields,
 * placed in GameRoster at the same index.
 */
#include "ExchangeCommitFixture.h"

#include "core/exchange/ExchangeFile.h"
#include "core/records/Init.h"

namespace mk::test {

// Vitals are set up before HostNumber is overwritten, so ThisHost stays; the roster is reset, but
// the game and statistics tables are not set up here.
std::unique_ptr<World> EmptyWorld() {
    auto world = std::make_unique<World>();
    InitVitals(world->store);
    world->store.Vitals[VitalsField::HostNumber] = ThisHost;
    InitPlayerList(world->store);
    return world;
}

void AddPlayer(RecordStore& store, const PlayerSpec& player) {
    // Because of the pre-increment, the first player lands in slot 1, matching the one-based
    // tables.
    PlayerRecord& entry = store.PlayerList[++store.PlayerCount];
    entry[PlayerField::Name] = player.name;
    entry[PlayerField::HomeHost] = player.homeHost;
    // HostName comes from the home host: "777" gives "Box777", which the commit tests check
    // afterwards.
    entry[PlayerField::HostName] = "Box" + player.homeHost;
    entry[PlayerField::Status] = player.status;
    entry[PlayerField::StartDate] = "1/1/2026";
    entry[PlayerField::Experience] = player.experience;
    entry[PlayerField::Skill] = player.skill;
    entry[PlayerField::Password] = player.password;
}

GameRecord GameOf(const GameSpec& game) {
    GameRecord record;
    record[GameField::Player] = game.player;
    record[GameField::Type] = game.type;
    record[GameField::HostNumber] = game.homeHost;
    record[GameField::Date] = game.date;
    record[GameField::TimeStart] = game.timeStart;
    record[GameField::TimeEnd] = game.timeEnd;
    record[GameField::Completed] = game.completed;
    record[GameField::Win] = "1";
    record[GameField::Loss] = "0";
    // Every line scores its number of the total's tens, so that each game's figures are its own.
    const int tens = std::stoi(game.total) / 10;
    for (std::size_t field = GameField::SixPts; field < GameField::TotalPts; ++field)
        record[field] = std::to_string(tens + static_cast<int>(field));
    record[GameField::TotalPts] = game.total;
    record[GameField::RankAtTime] = game.rank;
    // Round points climb to the total at round 12 using integer division: a total of 240 gives 20,
    // 40, and so on up to 240.
    for (int round = 1; round <= 12; ++round)
        record[GameField::RoundPts(round)] = std::to_string(std::stoi(game.total) * round / 12);
    return record;
}

void AddGame(RecordStore& store, const GameSpec& game) {
    store.GameRecords[++store.GameCount] = GameOf(game);
}

LoadedRecords GameLoad(const std::vector<GameSpec>& games) {
    LoadedRecords loaded;
    loaded.Kind = ExchangeKind::Game;
    for (const GameSpec& game : games) {
        loaded.Games.push_back(GameOf(game));
        // The sender's roster fields by position: 1 password, 2 start date, 3 skill, 4 experience,
        // 5 home host, 6 host name.
        LoadedRosterFields& sender = loaded.GameRoster.emplace_back();
        sender[1] = game.password;
        sender[2] = "2/2/2025";
        sender[3] = game.skill;
        sender[4] = game.experience;
        sender[5] = game.homeHost;
        sender[6] = "Box" + game.homeHost;
    }
    return loaded;
}

StatsRecord StatsOf(const std::string& player, const FieldValues& fields) {
    StatsRecord stats;
    // Fields before OGComplete keep their defaults, apart from Player and HostNumber, which are
    // set below.
    for (std::size_t field = StatsField::OGComplete; field <= StatsRecord::FieldCount; ++field)
        stats[field] = "0";
    for (const std::size_t date :
         {StatsField::OHighScoreDate, StatsField::SHighScoreDate, StatsField::CHighScoreDate})
        stats[date] = "0/0/0000";
    stats[StatsField::Player] = player;
    stats[StatsField::HostNumber] = "777";
    for (const auto& [field, value] : fields)
        stats[field] = value;
    return stats;
}

void AddStats(RecordStore& store, const StatsRecord& stats) {
    store.StatsRecords[++store.StatsCount] = stats;
}

// Fills each exchange field k from the statistics field that ExchangeStatsField(k) maps it to.
ExchangeStatsRecord Sent(const StatsRecord& stats) {
    ExchangeStatsRecord sent;
    for (std::size_t k = 1; k <= ExchangeStatsRecord::FieldCount; ++k)
        sent[k] = stats[ExchangeStatsField(k)];
    return sent;
}

LoadedRecords StatsLoad(const std::vector<StatsRecord>& records) {
    LoadedRecords loaded;
    loaded.Kind = ExchangeKind::Statistics;
    for (const StatsRecord& stats : records)
        loaded.Stats.push_back(Sent(stats));
    return loaded;
}

CommitReport Commit(World& world, const LoadedRecords& loaded, const std::string& chosen) {
    return CommitLoadedRecords(world, loaded, chosen, {});
}

namespace {

// Compares every slot up to the capacity, not just up to the counts, so a leftover in an unused
// slot also counts as a change. The first differing slot adds one failure naming the table and
// ends the check.
template <class Table> void ExpectSameTable(const Table& expected, const Table& actual, const char* name) {
    for (int i = 1; i <= Table::capacity; ++i)
        if (expected[i].fields != actual[i].fields) {
            ADD_FAILURE() << name << " record " << i << " changed";
            return;
        }
}

} // namespace

void ExpectSameWorld(const World& expected, const World& actual) {
    const RecordStore& a = expected.store;
    const RecordStore& b = actual.store;
    EXPECT_EQ(a.GameCount, b.GameCount);
    EXPECT_EQ(a.StatsCount, b.StatsCount);
    EXPECT_EQ(a.PlayerCount, b.PlayerCount);
    EXPECT_EQ(a.RemovalCount, b.RemovalCount);
    EXPECT_EQ(a.RemovalNames, b.RemovalNames);
    EXPECT_EQ(a.Vitals.fields, b.Vitals.fields);
    EXPECT_EQ(expected.GameToFold, actual.GameToFold);
    ExpectSameTable(a.GameRecords, b.GameRecords, "game");
    ExpectSameTable(a.StatsRecords, b.StatsRecords, "statistics");
    ExpectSameTable(a.PlayerList, b.PlayerList, "roster");
}

std::vector<std::string> Column(const RecordStore& store, std::size_t field) {
    std::vector<std::string> values;
    for (int i = 1; i <= store.GameCount; ++i)
        values.push_back(store.GameRecords[i][field]);
    return values;
}

std::vector<std::string> RosterColumn(const RecordStore& store, std::size_t field) {
    std::vector<std::string> values;
    for (int i = 1; i <= store.PlayerCount; ++i)
        values.push_back(store.PlayerList[i][field]);
    return values;
}

std::vector<std::string> RemovalList(const RecordStore& store) {
    // Removal names are one-based: slot 0 is skipped and RemovalCount names follow.
    return {store.RemovalNames.begin() + 1, store.RemovalNames.begin() + 1 + store.RemovalCount};
}

} // namespace mk::test
