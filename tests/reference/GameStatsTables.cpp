/*
 * Builds record stores for the game statistics tests: a small fixed table whose expected captions
 * are written out by hand, a random table of a given shape, and a table filled to every capacity.
 * Each fill first empties the store, then appends roster, stats and game records through the Add
 * helpers, which write at the next 1-based slot and raise the store's count. Stats records start
 * with every field "0" and every group's high-score date "0/0/0000", so a case sets only the
 * fields it needs. The random table depends only on the shape and the generator's state.
 */
#include "reference/GameStatsTables.h"

#include <algorithm>

#include "core/records/Words.h"
#include "core/stats/GameStatsLines.h"
#include "core/util/Numbers.h"

namespace mk::reference {
namespace {

// Sets one statistics line's average and high fields; line is a 0-based position in
// GameStatsLines.
void SetLine(StatsRecord& stats, int line, const std::string& average, const std::string& high) {
    stats[GameStatsLines[static_cast<std::size_t>(line)].average] = average;
    stats[GameStatsLines[static_cast<std::size_t>(line)].high] = high;
}

// Clears the slots from 1 up to each count, then zeroes the counts so the Add helpers refill from
// slot 1.
void Empty(RecordStore& store) {
    for (int i = 1; i <= store.StatsCount; ++i)
        store.StatsRecords[i] = {};
    for (int i = 1; i <= store.GameCount; ++i)
        store.GameRecords[i] = {};
    for (int i = 1; i <= store.PlayerCount; ++i)
        store.PlayerList[i] = {};
    store.StatsCount = store.GameCount = store.PlayerCount = 0;
}

// A number from 0 to most inclusive, the generator's output modulo most + 1; Draw(random, 3) gives
// 0, 1, 2 or 3.
int Draw(std::mt19937& random, int most) {
    return static_cast<int>(random() % static_cast<unsigned>(most + 1));
}

// Draw(random, 99) lies in 0..99, so a percent of 25 holds for 25 of the 100 values; 0 never holds
// and 100 always does.
bool Chance(std::mt19937& random, int percent) {
    return Draw(random, 99) < percent;
}

} // namespace

// Appends at the slot after PlayerCount with no check for a name already listed; quality points
// start at 0.
void AddRosterEntry(RecordStore& store, const std::string& name, const std::string& status) {
    PlayerRecord& entry = store.PlayerList[++store.PlayerCount];
    entry = {};
    entry[PlayerField::Name] = name;
    entry[PlayerField::Status] = status;
    entry[PlayerField::QualityPts] = "0";
}

// Returns a reference to the store's new slot for the caller to set further fields; the games
// completed and cancelled go into OGComplete and OGCanceled.
StatsRecord& AddStatsRecord(RecordStore& store, const std::string& player, const std::string& games,
                            const std::string& unfinished) {
    StatsRecord& stats = store.StatsRecords[++store.StatsCount];
    for (std::size_t field = 1; field <= StatsRecord::FieldCount; ++field)
        stats[field] = "0";
    for (const GameStatsGroup& group : GameStatsGroups)
        stats[group.highScoreDate] = "0/0/0000";
    stats[StatsField::Player] = player;
    stats[StatsField::HostNumber] = "4242";
    stats[StatsField::OGComplete] = games;
    stats[StatsField::OGCanceled] = unfinished;
    return stats;
}

// A completed competition game lost by the player: every line scores 1, round n is worth n points,
// and the other fields are fixed, so a case changes only the score it needs.
GameRecord& AddGameRecord(RecordStore& store, const std::string& player) {
    GameRecord& game = store.GameRecords[++store.GameCount];
    game = {};
    game[GameField::Player] = player;
    game[GameField::Type] = GameKind::Competition;
    game[GameField::HostNumber] = "4242";
    game[GameField::Date] = "3/4/2026";
    game[GameField::TimeStart] = "10:00:00";
    game[GameField::TimeEnd] = "10:20:00";
    game[GameField::Completed] = "yes";
    game[GameField::Win] = "0";
    game[GameField::Loss] = "1";
    for (const GameStatsLine& line : GameStatsLines)
        game[line.score] = "1";
    game[GameField::TotalPts] = "14";
    game[GameField::RankAtTime] = "1";
    for (int round = 1; round <= 12; ++round)
        game[GameField::RoundPts(round)] = std::to_string(round);
    return game;
}

void FillPreparedTable(RecordStore& store) {
    Empty(store);
    AddRosterEntry(store, "Ann", PlayerStatus::Active);
    AddRosterEntry(store, "Bob", PlayerStatus::Active);
    AddRosterEntry(store, "Cid", PlayerStatus::Retired);
    AddRosterEntry(store, "Dee", PlayerStatus::Transient);
    AddRosterEntry(store, "Eve", PlayerStatus::Active);
    AddRosterEntry(store, "Fay", PlayerStatus::Active);

    StatsRecord& bob = AddStatsRecord(store, "Bob", "40", "2");
    SetLine(bob, 0, "12.5", "30");
    SetLine(bob, 1, "10", "25");
    SetLine(bob, 6, "60.125", "0");
    SetLine(bob, 13, "0", "150");
    bob[StatsField::OPointAvg] = "200.5";
    bob[StatsField::OHighScore] = "301";
    bob[StatsField::OHighScoreDate] = "2/3/2026";
    bob[StatsField::CPointAvg] = "210";
    bob[StatsField::CHighScore] = "290";
    bob[StatsField::CHighScoreDate] = "3/1/2026";

    StatsRecord& ann = AddStatsRecord(store, "Ann", "25", "1");
    SetLine(ann, 0, "12.5", "30");
    SetLine(ann, 1, "11", "25");
    SetLine(ann, 13, "0", "150");
    ann[StatsField::OPointAvg] = "190";
    ann[StatsField::OHighScore] = "301";
    ann[StatsField::OHighScoreDate] = "7/14/2005";
    ann[StatsField::CPointAvg] = "220";
    ann[StatsField::CHighScore] = "280";
    ann[StatsField::CHighScoreDate] = "5/5/2025";

    StatsRecord& cid = AddStatsRecord(store, "Cid", "12");
    SetLine(cid, 12, "0", "30");
    cid[StatsField::OPointAvg] = "210";

    StatsRecord& dee = AddStatsRecord(store, "Dee", "15", "4");
    SetLine(dee, 13, "0", "150");

    // Eve's 9 games leave her out of the game counts, and none of her 99s or 999s appears in the
    // expected captions.
    StatsRecord& eve = AddStatsRecord(store, "Eve", "9", "3");
    for (int line = 0; line < GameStatsLineCount; ++line)
        SetLine(eve, line, "99", "30");
    eve[StatsField::OPointAvg] = "999";
    eve[StatsField::OHighScore] = "999";
    eve[StatsField::SPointAvg] = "999";

    StatsRecord& fay = AddStatsRecord(store, "Fay", "10");
    SetLine(fay, 2, "0", "20");

    // Each game changes one score; the expected captions' notes on which game stands after which
    // rely on this order.
    AddGameRecord(store, "Bob")[GameField::FivePts] = "25";
    AddGameRecord(store, "Ann")[GameField::SixPts] = "30";
    AddGameRecord(store, "Ann")[GameField::FivePts] = "25";
    AddGameRecord(store, "Bob")[GameField::SixPts] = "30";
    AddGameRecord(store, "Fay")[GameField::FourPts] = "20";
    AddGameRecord(store, "Eve")[GameField::SixPts] = "30";
}

GameStatsCaptions PreparedTableCaptions() {
    GameStatsCaptions shown;
    shown.TGames = "102"; // 40 + 25 + 12 + 15 + 10: not Eve's 9
    shown.UGames = "7";   // 2 + 1 + 0 + 4 + 0: not Eve's 3
    for (GameStatsLineCaptions& line : shown.Lines) {
        // Every other line: all averages 0, the last qualified record holds them; all highs 0, which
        // Bob reaches first unbacked, Cid (RETIRED) takes and Dee (TRANSIENT) takes last.
        line = {"0.00", "0.00, Fay", "0, Dee"};
    }
    // Averages run over the five records other than Eve's: 12.5 + 12.5 + 0 + 0 + 0 = 25, over 5
    // gives 5.00; the next, 10 + 11 = 21 over 5, gives 4.20.
    shown.Lines[0] = {"5.00", "12.50, Ann", "30, Bob"}; // Bob's game with 30 stands after Ann's
    shown.Lines[1] = {"4.20", "11.00, Ann", "25, Ann"}; // Ann's game with 25 stands after Bob's
    shown.Lines[2].High = "20, Fay";
    // 60.125 over 5 is 12.025, shown as 12.03, and Bob's own 60.125 shows as 60.13.
    shown.Lines[6] = {"12.03", "60.13, Bob", "0, Dee"};
    shown.Lines[12].High = "30, Cid";
    shown.Lines[13].High = "150, Dee"; // Bob's unbacked 150 gives way to Dee, who is not ACTIVE
    // 200.5 + 190 + 210 + 0 + 0 = 600.5, over 5 gives 120.10; Bob and Ann both hold 301, and the
    // date is shown as month and year only.
    shown.Groups[0] = {"120.10", "210.00", "Cid", "301", "7/2005", "Ann"};
    shown.Groups[1] = {"0.00", "0.00", "Fay", "0", "0/0/0000", "Fay"};
    // Bob's 210 and Ann's 220 make 430, over 5 gives 86.00; each prominence percent is a count
    // over the 34 titles, as 14 of 34 gives 41.2%.
    shown.Groups[2] = {"86.00", "220.00", "Ann", "290", "3/2026", "Bob"};
    // Fay 14 titles, Dee 10, Ann 5, Bob 3, Cid 2.
    shown.Prominence = {
        {{"Fay", "41.2%"}, {"Dee", "29.4%"}, {"Ann", "14.7%"}, {"Bob", "8.8%"}, {"Cid", "5.9%"}}};
    return shown;
}

// Names are N1 up to N<names>; records may name any of them, so a name past rosterNames has
// records but no roster entry.
void FillGeneratedTable(RecordStore& store, const TableShape& shape, std::mt19937& random) {
    Empty(store);
    const auto name = [](int n) { return "N" + std::to_string(n); };
    const auto anyName = [&] { return name(1 + Draw(random, shape.names - 1)); };
    // Active is listed twice, so about half the roster entries are active and a quarter each
    // retired or transient.
    const std::string statuses[] = {PlayerStatus::Active, PlayerStatus::Active, PlayerStatus::Retired,
                                    PlayerStatus::Transient};
    for (int n = 1; n <= shape.rosterNames; ++n)
        AddRosterEntry(store, name(n), statuses[Draw(random, 3)]);
    // A later entry of a name already there is never the one that counts.
    const int repeated = std::min(shape.rosterNames / 10, PlayerCapacity - shape.rosterNames);
    for (int n = 1; n <= repeated; ++n)
        AddRosterEntry(store, name(1 + Draw(random, shape.rosterNames - 1)), statuses[Draw(random, 3)]);

    // No fraction, halves and finer binary fractions, .005 and a repeating third, so averages
    // include whole values, rounding at the second decimal and long expansions.
    const std::string fractions[] = {"", ".5", ".25", ".125", ".005", ".333333333333333"};
    const auto average = [&] {
        return std::to_string(Draw(random, shape.valueRange)) + fractions[Draw(random, 5)];
    };
    const auto whole = [&](int scale) { return std::to_string(Draw(random, shape.valueRange) * scale); };
    const auto broken = [&] { return Draw(random, 1) ? std::string("x") : std::string(); };
    for (int i = 1; i <= shape.stats; ++i) {
        const bool qualified = Chance(random, shape.qualifiedPercent);
        // Qualified records hold 10 to 50 games and the others 0 to 9; each side takes its edge
        // value, 10 or 9, a quarter of the time besides what the range gives.
        const std::string games = qualified ? std::to_string(Chance(random, 25) ? 10 : 10 + Draw(random, 40))
                                            : std::to_string(Chance(random, 25) ? 9 : Draw(random, 9));
        StatsRecord& stats = AddStatsRecord(store, anyName(), games, std::to_string(Draw(random, 5)));
        for (int line = 0; line < GameStatsLineCount; ++line)
            SetLine(stats, line, average(), whole(1));
        for (const GameStatsGroup& group : GameStatsGroups) {
            stats[group.pointAvg] = average();
            stats[group.highScore] = whole(10);
            // One date in five is 0/0/0000; the others run over months 1 to 12, days 1 to 28 and
            // years 2010 to 2029.
            stats[group.highScoreDate] = Chance(random, 20)
                                             ? "0/0/0000"
                                             : std::to_string(1 + Draw(random, 11)) + "/" +
                                                   std::to_string(1 + Draw(random, 27)) + "/20" +
                                                   std::to_string(10 + Draw(random, 20));
        }
        if (Chance(random, shape.brokenPercent)) {
            // Any field the figures read as a number.
            const std::size_t fields[] = {StatsField::OGComplete, StatsField::OGCanceled,
                                          StatsField::OSixPtsAvg, StatsField::ORTotalPtsHigh,
                                          StatsField::SPointAvg,  StatsField::CHighScore};
            // Replaces one of these six fields with "x" or an empty string.
            stats[fields[Draw(random, 5)]] = broken();
        }
    }
    // Games go to any name, and each line's score is broken with the shape's chance or else a
    // whole value.
    for (int k = 1; k <= shape.games; ++k) {
        GameRecord& game = AddGameRecord(store, anyName());
        for (const GameStatsLine& line : GameStatsLines)
            game[line.score] = Chance(random, shape.brokenPercent) ? broken() : whole(1);
    }
}

// Fills the roster, the stats records and the game records to their capacities, every player
// active, giving the figures their largest input.
void FillWorstCaseTable(RecordStore& store) {
    Empty(store);
    const auto name = [](int n) { return "Player" + std::to_string(n); };
    for (int n = 1; n <= PlayerCapacity; ++n)
        AddRosterEntry(store, name(n), PlayerStatus::Active);
    // Record i belongs to Player(PlayerCapacity - (i - 1) mod PlayerCapacity): record 1 to the
    // last roster entry, record 2 to the one before; games run from 10 to 509, so each record has
    // at least 10.
    for (int i = 1; i <= StatsCapacity; ++i) {
        // Each of the roster's players holds ten records or so, the roster searched to its end
        // for the first.
        StatsRecord& stats = AddStatsRecord(store, name(PlayerCapacity - (i - 1) % PlayerCapacity),
                                            std::to_string(10 + i % 500), std::to_string(i % 7));
        // Line averages step by eighths from 10 to 22: i = 100 gives 10 + 3/8 = 10.375.
        for (int line = 0; line < GameStatsLineCount; ++line)
            SetLine(stats, line, NumText(10 + (i % 97) / 8.0), "99");
        for (const GameStatsGroup& group : GameStatsGroups) {
            // Point averages step by thirds from 150 up to 179.33, so NumText is handed repeating
            // decimals.
            stats[group.pointAvg] = NumText(150 + (i % 89) / 3.0);
            stats[group.highScore] = "300";
            stats[group.highScoreDate] = "12/12/2026";
        }
    }
    // Games go to players in roster order, Player1 first, with every line scoring k mod 50, from 0
    // to 49.
    for (int k = 1; k <= GameCapacity; ++k) {
        GameRecord& game = AddGameRecord(store, name(1 + (k - 1) % PlayerCapacity));
        for (const GameStatsLine& line : GameStatsLines)
            game[line.score] = std::to_string(k % 50);
    }
}

} // namespace mk::reference
