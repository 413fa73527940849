#include "core/exchange/StatsCommit.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "core/exchange/CommitIndex.h"
#include "core/exchange/CommitReports.h"
#include "core/exchange/ExchangeFile.h"
#include "core/records/GameRecordServices.h"
#include "core/records/Init.h"
#include "core/records/RecordPrefetch.h"
#include "core/records/TableCount.h"
#include "core/records/Words.h"
#include "core/stats/StatisticsEngine.h"
#include "core/util/Numbers.h"

namespace mk {
namespace {

// The fields a received record is compared with.
constexpr std::array<std::size_t, 3> Compared{StatsField::Player, StatsField::HostNumber,
                                              StatsField::OGComplete};

// A player's first statistics record as the commit sees it: a stored one, or one this commit
// appends, with the host and completed games it holds once the records before are written.
struct KnownRecord {
    int record = 0;
    std::string_view host;
    std::string_view completed;
};

// A player whose record the commit takes: his first roster entry (0: he needs one) and the host of his
// first statistics record.
struct Taken {
    std::string_view name;
    int entry = 0;
    std::string_view host;
};

// One received record that the commit writes: into its player's first record, or a new one (0).
struct Write {
    std::size_t received = 0;
    int record = 0;
};

struct Plan {
    std::vector<Write> writes;
    std::vector<std::string> violations;
    std::vector<Taken> taken;         // each once, in file order
    std::vector<KnownRecord> records; // by their number in the index, from 1
    int newRecords = 0;
    int newPlayers = 0;
};

// The players of the stored games played at this computer, in one pass over the table. On an ordinary
// computer nearly every stored game was played here; the index is sized by those games, a player with
// many of them counted as many, which bounds it by the table without counting the players first.
NameIndex PlayersWithGamesPlayedHere(const RecordStore& store, const std::string& here) {
    std::vector<std::string_view> players;
    store.GameRecords.ForEach(1, CheckedCount(store.GameCount, GameCapacity),
                              [&](int, const GameRecord& game) {
                                  if (game[GameField::HostNumber] == here)
                                      players.push_back(game[GameField::Player]);
                              });
    NameIndex index(players.size());
    for (const std::string_view player : players)
        index.Add(player, 1);
    return index;
}

// Decides every received record against the tables as they are, without changing them.
Plan Decide(const RecordStore& store, const LoadedRecords& loaded, const std::string& chosen) {
    const int statsCount = CheckedCount(store.StatsCount, StatsCapacity);
    const int players = CheckedCount(store.PlayerCount, PlayerCapacity);
    const std::size_t received = loaded.Stats.size();
    Plan plan;
    NameIndex records(static_cast<std::size_t>(statsCount) + received);
    for (int s = 1; s <= statsCount; ++s) {
        if (s + IndexPrefetchDistance <= statsCount)
            PrefetchFields(store.StatsRecords[s + IndexPrefetchDistance], Compared);
        const StatsRecord& stats = store.StatsRecords[s];
        if (records.Add(stats[StatsField::Player], static_cast<int>(plan.records.size()) + 1))
            plan.records.push_back({s, stats[StatsField::HostNumber], stats[StatsField::OGComplete]});
    }
    const std::string& here = store.Vitals[VitalsField::HostNumber];
    NameIndex roster(static_cast<std::size_t>(players)); // first entry of each name
    NameIndex retired(static_cast<std::size_t>(players));
    for (int p = 1; p <= players; ++p) {
        const PlayerRecord& entry = store.PlayerList[p];
        roster.Add(entry[PlayerField::Name], p);
        if (entry[PlayerField::Status] == PlayerStatus::Retired)
            retired.Add(entry[PlayerField::Name], p);
    }
    const NameIndex playedHere = PlayersWithGamesPlayedHere(store, here);
    // A player whom statistics cannot stand for here: one at home here, one whose entry names another
    // home than the record's computer (as the GAME commit turns him away), and one with games played
    // here, which exist nowhere else until his home computer receives them as game records.
    const auto keptHere = [&](const std::string& player, const std::string& host) {
        if (host == here || playedHere.Holds(player))
            return true;
        const int entry = roster[player];
        return entry && store.PlayerList[entry][PlayerField::HomeHost] != host;
    };

    const bool everybody = chosen == EverybodyChoice;
    NameIndex onList(received);
    for (std::size_t i = 0; i < received; ++i) {
        const ExchangeStatsRecord& sent = loaded.Stats[i];
        const std::string& player = sent[StatsField::Player];
        const int number = records[player];
        KnownRecord* local = number ? &plan.records[static_cast<std::size_t>(number) - 1] : nullptr;
        if ((local && (local->host != sent[StatsField::HostNumber] ||
                       Val(std::string(local->completed)) > Val(sent[StatsField::OGComplete]))) ||
            retired.Holds(player) || keptHere(player, sent[StatsField::HostNumber])) {
            plan.violations.push_back(player);
            continue;
        }
        if (!everybody && chosen != player)
            continue;
        if (local) {
            plan.writes.push_back({i, local->record});
            local->completed = sent[StatsField::OGComplete];
        } else {
            plan.writes.push_back({i, 0});
            plan.records.push_back(
                {statsCount + ++plan.newRecords, sent[StatsField::HostNumber], sent[StatsField::OGComplete]});
            records.Add(player, static_cast<int>(plan.records.size()));
        }
        if (onList.Add(player, 1)) {
            const int entry = roster[player];
            plan.taken.push_back(
                {player, entry, plan.records[static_cast<std::size_t>(records[player]) - 1].host});
            plan.newPlayers += !entry;
        }
    }
    return plan;
}

void WriteRecords(RecordStore& store, const LoadedRecords& loaded, const Plan& plan) {
    for (const Write& write : plan.writes) {
        const ExchangeStatsRecord& received = loaded.Stats[write.received];
        // An update keeps the local Player and HostNumber, which equal the received ones.
        std::size_t first = StatsField::OGComplete;
        int number = write.record;
        if (!number) {
            ClearNextStatsSlot(store);
            number = ++store.StatsCount;
            first = StatsField::Player;
        }
        StatsRecord& stats = store.StatsRecords[number];
        for (std::size_t k = first; k <= ExchangeStatsRecord::FieldCount; ++k)
            stats[ExchangeStatsField(k)] = received[k];
        if (!write.record)
            FillBlankStatsFields(store, number);
    }
}

// The taken players go on the removal list and become "TRANSIENT", with an entry of their own when
// the roster has none.
void MarkTaken(RecordStore& store, const Plan& plan) {
    store.RemovalCount = static_cast<int>(plan.taken.size());
    for (std::size_t n = 0; n < plan.taken.size(); ++n) {
        const Taken& taken = plan.taken[n];
        store.RemovalNames[n + 1] = taken.name;
        if (taken.entry) {
            store.PlayerList[taken.entry][PlayerField::Status] = PlayerStatus::Transient;
            continue;
        }
        PlayerRecord& entry = AppendPlayer(store);
        entry[PlayerField::Name] = taken.name;
        entry[PlayerField::HomeHost] = taken.host;
        entry[PlayerField::Status] = PlayerStatus::Transient;
        entry[PlayerField::QualityPts] = "none";
    }
}

} // namespace

CommitReport CommitLoadedStats(World& world, const LoadedRecords& loaded, const std::string& chosenPlayer) {
    RecordStore& store = world.store;
    const Plan plan = Decide(store, loaded, chosenPlayer);
    if (plan.writes.empty())
        return NoneAddedReport(
            {"Invalid record type.", "Older record type.", "Player Retired.", "Player Integrity Violation."});
    if (!Fits(store.StatsCount, plan.newRecords, StatsCapacity) ||
        !Fits(store.PlayerCount, plan.newPlayers, PlayerCapacity))
        return NoRoomReport();
    WriteRecords(store, loaded, plan);
    MarkTaken(store, plan);
    UpdateStatistics(world, FoldMode::JustRank);
    DeleteGameRecordsOfPlayers(store);
    const int added = static_cast<int>(plan.writes.size());
    return AddedReport(added, static_cast<int>(plan.violations.size()) + added,
                       " record(s) were added/updated to the statistics file!", plan.violations,
                       " Player Integrity Violation has occurred for the following player(s): ",
                       "Therefore statistics records for those/this player(s) will not be added!");
}

} // namespace mk
