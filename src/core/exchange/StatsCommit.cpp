#include "core/exchange/StatsCommit.h"

#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/exchange/CommitReports.h"
#include "core/records/GameRecordServices.h"
#include "core/records/Init.h"
#include "core/records/TableCount.h"
#include "core/records/Words.h"
#include "core/stats/StatisticsEngine.h"
#include "core/util/Numbers.h"

namespace mk {
namespace {

// The statistics field that received field k (1 to 92) carries: the per-line ranks are not sent.
std::size_t StatsFieldOf(std::size_t received) {
    return received < StatsField::OSixPtsRnk ? received : received + StatsField::LineCount;
}

// A player's first statistics record as the commit sees it: a stored one, or one this commit
// appends, with the host and completed games it holds once the records before are written.
struct KnownRecord {
    int record = 0;
    std::string_view host;
    std::string_view completed;
};

// One received record that the commit writes: into its player's first record, or a new one (0).
struct Write {
    std::size_t received = 0;
    int record = 0;
};

struct Plan {
    std::vector<Write> writes;
    std::vector<std::string> violations;
    std::vector<std::string_view> taken; // the players whose games are deleted, each once, in file order
    std::vector<int> takenEntries;       // each one's first roster entry, 0 when a new one is needed
    int newRecords = 0;
    int newPlayers = 0;
    std::unordered_map<std::string_view, KnownRecord> records;
};

// Decides every received record against the tables as they are, without changing them.
Plan Decide(const RecordStore& store, const LoadedRecords& loaded, const std::string& chosen) {
    const int statsCount = CheckedCount(store.StatsCount, StatsCapacity);
    const int players = CheckedCount(store.PlayerCount, PlayerCapacity);
    Plan plan;
    for (int s = 1; s <= statsCount; ++s) {
        const StatsRecord& stats = store.StatsRecords[s];
        plan.records.emplace(stats[StatsField::Player],
                             KnownRecord{s, stats[StatsField::HostNumber], stats[StatsField::OGComplete]});
    }
    std::unordered_map<std::string_view, int> roster; // first entry of each name
    std::unordered_set<std::string_view> retired;
    for (int p = 1; p <= players; ++p) {
        const PlayerRecord& entry = store.PlayerList[p];
        roster.emplace(entry[PlayerField::Name], p);
        if (entry[PlayerField::Status] == PlayerStatus::Retired)
            retired.insert(entry[PlayerField::Name]);
    }

    const bool everybody = chosen == EverybodyChoice;
    std::unordered_set<std::string_view> onList;
    for (std::size_t i = 0; i < loaded.Stats.size(); ++i) {
        const ExchangeStatsRecord& received = loaded.Stats[i];
        const std::string& player = received[StatsField::Player];
        const auto found = plan.records.find(player);
        if (found != plan.records.end() &&
            (found->second.host != received[StatsField::HostNumber] ||
             Val(std::string(found->second.completed)) > Val(received[StatsField::OGComplete]))) {
            plan.violations.push_back(player);
            continue;
        }
        if (retired.contains(player)) {
            plan.violations.push_back(player);
            continue;
        }
        if (!everybody && chosen != player)
            continue;
        if (found != plan.records.end()) {
            plan.writes.push_back({i, found->second.record});
            found->second.completed = received[StatsField::OGComplete];
        } else {
            plan.writes.push_back({i, 0});
            plan.records.emplace(player,
                                 KnownRecord{statsCount + ++plan.newRecords, received[StatsField::HostNumber],
                                             received[StatsField::OGComplete]});
        }
        if (onList.insert(player).second) {
            plan.taken.push_back(player);
            const auto entry = roster.find(player);
            plan.takenEntries.push_back(entry == roster.end() ? 0 : entry->second);
            plan.newPlayers += entry == roster.end();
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
            stats[StatsFieldOf(k)] = received[k];
        if (!write.record)
            FillBlankStatsFields(store, number);
    }
}

// The taken players go on the removal list and become "TRANSIENT", with an entry of their own when
// the roster has none.
void MarkTaken(RecordStore& store, const Plan& plan) {
    store.RemovalCount = static_cast<int>(plan.taken.size());
    for (std::size_t n = 0; n < plan.taken.size(); ++n) {
        const std::string_view name = plan.taken[n];
        store.RemovalNames[n + 1] = name;
        if (const int entry = plan.takenEntries[n]) {
            store.PlayerList[entry][PlayerField::Status] = PlayerStatus::Transient;
            continue;
        }
        PlayerRecord& entry = AppendPlayer(store);
        entry[PlayerField::Name] = name;
        entry[PlayerField::HomeHost] = plan.records.at(name).host;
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
