#include "core/exchange/GameCommit.h"

#include <array>
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "core/exchange/CommitIndex.h"
#include "core/exchange/CommitReports.h"
#include "core/exchange/ExchangeFile.h"
#include "core/exchange/ExchangeProgressText.h"
#include "core/platform/RunTimeError.h"
#include "core/records/GameRecordServices.h"
#include "core/records/Init.h"
#include "core/records/RecordPrefetch.h"
#include "core/records/TableCount.h"
#include "core/records/Words.h"
#include "core/stats/ReceivedGameFolds.h"
#include "core/stats/StatsFold.h"

namespace mk {
namespace {

// The sending computer's roster field of a received game's player.
const std::string& Sent(const LoadedRosterFields& sender, std::size_t playerField) {
    for (std::size_t k = 0; k < TravellingRosterFields.size(); ++k)
        if (TravellingRosterFields[k] == playerField)
            return sender[k + 1];
    throw RunTimeError("Subscript out of range");
}

// The six fields that make two game records one game.
constexpr std::array<std::size_t, 6> GameIdentity{GameField::Player,  GameField::HostNumber,
                                                  GameField::Date,    GameField::TimeStart,
                                                  GameField::TimeEnd, GameField::TotalPts};

struct IdentityHash {
    std::size_t operator()(const GameRecord* game) const {
        std::size_t hash = 0;
        for (const std::size_t field : GameIdentity)
            hash = (hash ^ std::hash<std::string_view>{}((*game)[field])) * 0x9E3779B97F4A7C15ull;
        return hash;
    }
};

struct SameIdentity {
    bool operator()(const GameRecord* a, const GameRecord* b) const {
        for (const std::size_t field : GameIdentity)
            if ((*a)[field] != (*b)[field])
                return false;
        return true;
    }
};

// The games a received record is compared with: the stored ones and those this commit appends.
using KnownGames = CommitIndex<const GameRecord*, IdentityHash, SameIdentity>;

enum class RosterStep { Keep, Refresh, Create };

// What the commit does with one received record that is neither a duplicate nor turned away.
struct Decision {
    std::size_t received = 0; // its place in the file, from 0
    bool append = false;      // else it is passed over: only its progress step runs
    RosterStep roster = RosterStep::Keep;
    int entry = 0;       // the roster entry refreshed
    int statsRecord = 0; // the player's first statistics record; 0: its fold makes it
};

struct Plan {
    std::vector<Decision> steps; // in file order; each has its progress step
    std::vector<std::string> violations;
    int rejected = 0;
    int appended = 0;
    int newPlayers = 0;
    int newStats = 0;
    // The step whose fold is the last of a completed game: the ranking pass after it is the last one.
    std::size_t lastRanked = 0;
};

// A player as the roster knows him during the commit: by his first entry, or by the entry this commit
// creates (number 0).
struct KnownPlayer {
    int entry = 0;
    std::string_view homeHost;
    bool refreshed = false;
};

bool Barred(const PlayerRecord& entry) {
    const std::string& status = entry[PlayerField::Status];
    return status == PlayerStatus::Retired || status == PlayerStatus::Transient;
}

// Decides every received record against the tables as they are, without changing them.
Plan Decide(const RecordStore& store, const LoadedRecords& loaded, const std::string& chosen) {
    const int games = CheckedCount(store.GameCount, GameCapacity);
    const int players = CheckedCount(store.PlayerCount, PlayerCapacity);
    const int statsCount = CheckedCount(store.StatsCount, StatsCapacity);
    const std::size_t received = loaded.Games.size();

    KnownGames known(static_cast<std::size_t>(games) + received);
    for (int g = 1; g <= games; ++g) {
        if (g + IndexPrefetchDistance <= games)
            PrefetchFields(store.GameRecords[g + IndexPrefetchDistance], GameIdentity);
        known.Add(&store.GameRecords[g], g);
    }
    std::vector<KnownPlayer> roster; // by their number in the index, from 1
    NameIndex rosterIndex(static_cast<std::size_t>(players) + received);
    NameIndex barred(static_cast<std::size_t>(players)); // names of a "RETIRED" or "TRANSIENT" entry
    for (int p = 1; p <= players; ++p) {
        const PlayerRecord& entry = store.PlayerList[p];
        if (rosterIndex.Add(entry[PlayerField::Name], static_cast<int>(roster.size()) + 1))
            roster.push_back({p, entry[PlayerField::HomeHost]});
        if (Barred(entry))
            barred.Add(entry[PlayerField::Name], p);
    }
    NameIndex firstStats(static_cast<std::size_t>(statsCount) + received);
    for (int s = 1; s <= statsCount; ++s) {
        if (s + IndexPrefetchDistance <= statsCount)
            PrefetchFields(store.StatsRecords[s + IndexPrefetchDistance], std::array{StatsField::Player});
        firstStats.Add(store.StatsRecords[s][StatsField::Player], s);
    }

    Plan plan;
    NameIndex listed(received);
    const auto violate = [&](std::string_view name, bool once) {
        if (listed.Add(name, 1) || !once)
            plan.violations.emplace_back(name);
    };
    const std::string& here = store.Vitals[VitalsField::HostNumber];
    const bool everybody = chosen == EverybodyChoice;
    for (std::size_t i = 0; i < received; ++i) {
        const GameRecord& game = loaded.Games[i];
        const std::string& player = game[GameField::Player];
        const bool duplicate = known.Holds(&game);
        const bool turnedAway = barred.Holds(player);
        if (turnedAway)
            violate(player, true);
        if (duplicate || turnedAway) {
            ++plan.rejected;
            continue;
        }
        Decision step{i};
        if (!everybody && chosen != player) {
            plan.steps.push_back(step);
            continue;
        }
        const LoadedRosterFields& sender = loaded.GameRoster[i];
        if (const int number = rosterIndex[player]) {
            KnownPlayer& entry = roster[static_cast<std::size_t>(number) - 1];
            if (entry.homeHost != Sent(sender, PlayerField::HomeHost)) {
                violate(player, everybody);
                continue;
            }
            // A player of this computer keeps his entry: a received file could set his password.
            if (!entry.refreshed && entry.entry && entry.homeHost != here) {
                step.roster = RosterStep::Refresh;
                step.entry = entry.entry;
            }
            entry.refreshed = true;
        } else {
            roster.push_back({0, Sent(sender, PlayerField::HomeHost), true});
            rosterIndex.Add(player, static_cast<int>(roster.size()));
            step.roster = RosterStep::Create;
            ++plan.newPlayers;
        }
        step.append = true;
        step.statsRecord = firstStats[player];
        if (!step.statsRecord)
            firstStats.Add(player, statsCount + ++plan.newStats);
        known.Add(&game, games + ++plan.appended);
        if (FoldsAsCompleted(game))
            plan.lastRanked = plan.steps.size();
        plan.steps.push_back(step);
    }
    return plan;
}

// The commit's progress steps: the captions "Loading - n%", only for 100 or more received records.
class LoadingProgress {
  public:
    LoadingProgress(std::size_t received, const ExchangeProgress& progress)
        : received_(static_cast<long long>(received)), caption_(progress, "Loading") {
        if (Shown())
            progress.ShowWaitLabels();
    }

    // The progress step of received record number (from 1).
    void Step(std::size_t number) {
        if (Shown())
            caption_.Reached(static_cast<long long>(number), received_);
    }

  private:
    bool Shown() const { return received_ >= 100; }
    long long received_;
    PercentCaption caption_;
};

void TakeRoster(RecordStore& store, const Decision& step, const std::string& player,
                const LoadedRosterFields& sender) {
    if (step.roster == RosterStep::Refresh) {
        PlayerRecord& entry = store.PlayerList[step.entry];
        for (const std::size_t field : {PlayerField::Password, PlayerField::Skill, PlayerField::Experience})
            entry[field] = Sent(sender, field);
    } else if (step.roster == RosterStep::Create) {
        PlayerRecord& entry = AppendPlayer(store);
        entry[PlayerField::Name] = player;
        for (const std::size_t field : TravellingRosterFields)
            entry[field] = Sent(sender, field);
        entry[PlayerField::Status] = PlayerStatus::Active;
    }
}

// Appends and folds the records the plan takes, in file order, then ranks every stored game.
void Append(World& world, const LoadedRecords& loaded, const Plan& plan, LoadingProgress& shown) {
    RecordStore& store = world.store;
    ReceivedGameFolds folds(world);
    world.GameToFold = store.GameCount;
    for (std::size_t s = 0; s < plan.steps.size(); ++s) {
        const Decision& step = plan.steps[s];
        if (step.append) {
            const GameRecord& game = loaded.Games[step.received];
            store.GameRecords[++world.GameToFold] = game;
            TakeRoster(store, step, game[GameField::Player], loaded.GameRoster[step.received]);
            folds.Fold(step.statsRecord);
            if (s == plan.lastRanked)
                folds.Rank();
        }
        shown.Step(step.received + 1);
    }
    store.GameCount = world.GameToFold;
    RankGamesByTotal(store);
}

} // namespace

CommitReport CommitLoadedGames(World& world, const LoadedRecords& loaded, const std::string& chosenPlayer,
                               const ExchangeProgress& progress) {
    if (loaded.GameRoster.size() < loaded.Games.size())
        throw RunTimeError("Subscript out of range");
    RecordStore& store = world.store;
    const Plan plan = Decide(store, loaded, chosenPlayer);
    if (!Fits(store.GameCount, plan.appended, GameCapacity) ||
        !Fits(store.PlayerCount, plan.newPlayers, PlayerCapacity) ||
        !Fits(store.StatsCount, plan.newStats, StatsCapacity))
        return NoRoomReport();
    LoadingProgress shown(loaded.Games.size(), progress);
    if (plan.appended == 0) {
        for (const Decision& step : plan.steps)
            shown.Step(step.received + 1);
        return NoneAddedReport({"Invalid record type.", "Duplicate game.", "Player Retired.",
                                "Player Declared A TRANSIENT.", "Player Integrity Violation."});
    }
    Append(world, loaded, plan, shown);
    return AddedReport(
        plan.appended, plan.appended + plan.rejected, " record(s) were added to the game file!",
        plan.violations,
        " Player Integrity Violation or TRANSIENT error has occurred for the following player(s): ",
        "Therefore game records for those/this player(s) will not be added!");
}

} // namespace mk
