#pragma once
// Small worlds and loads for the exchange commits: players, stored games and statistics records given
// by the fields that matter to a case, received games and statistics records as a load leaves them.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/exchange/ExchangeCommit.h"
#include "core/records/Words.h"
#include "core/records/World.h"

namespace mk::test {

// This computer's HostNumber in every fixture world.
inline const std::string ThisHost = "99";

struct PlayerSpec {
    std::string name;
    std::string homeHost = "777";
    std::string status = PlayerStatus::Active;
    std::string password = "pass";
    std::string skill = "Average";
    std::string experience = "Newbie";
};

// One game as a file carries it, with its player's roster fields on the sending computer.
struct GameSpec {
    std::string player = "Ann";
    std::string homeHost = "777";
    std::string date = "3/4/2026";
    std::string timeStart = "10:00:00";
    std::string timeEnd = "10:20:00";
    std::string total = "200";
    std::string completed = "yes";
    std::string type = GameKind::Competition;
    std::string rank = "5";
    std::string password = "newpass";
    std::string skill = "Expert";
    std::string experience = "Veteran";
};

// A fresh world: vitals with HostNumber ThisHost, every roster slot reset, nothing stored.
std::unique_ptr<World> EmptyWorld();

void AddPlayer(RecordStore& store, const PlayerSpec& player);
// Appends the game record as it would have been received or played.
void AddGame(RecordStore& store, const GameSpec& game);

GameRecord GameOf(const GameSpec& game);
LoadedRecords GameLoad(const std::vector<GameSpec>& games);

using FieldValues = std::vector<std::pair<std::size_t, std::string>>;

// A statistics record of the player (host "777"): every field "0" but the dates "0/0/0000", then the
// given fields (numbered as statistics fields).
StatsRecord StatsOf(const std::string& player, const FieldValues& fields = {});
void AddStats(RecordStore& store, const StatsRecord& stats);
// The record as a file carries it: without the per-line ranks.
ExchangeStatsRecord Sent(const StatsRecord& stats);
LoadedRecords StatsLoad(const std::vector<StatsRecord>& records);

// Commits with no progress to show.
CommitReport Commit(World& world, const LoadedRecords& loaded, const std::string& chosen = EverybodyChoice);

// Every slot of every table, the counts, the removal list, the vitals and GameToFold.
void ExpectSameWorld(const World& expected, const World& actual);

std::vector<std::string> Column(const RecordStore& store, std::size_t field);
std::vector<std::string> RosterColumn(const RecordStore& store, std::size_t field);
std::vector<std::string> RemovalList(const RecordStore& store);

} // namespace mk::test
