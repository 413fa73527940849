#include "core/exchange/GameCommit.h"

#include <array>
#include <cstddef>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/exchange/CommitReports.h"
#include "core/platform/RunTimeError.h"
#include "core/records/GameRecordServices.h"
#include "core/records/TableCount.h"
#include "core/records/Words.h"
#include "core/stats/ReceivedGameFolds.h"
#include "core/stats/StatsFold.h"
#include "core/util/Numbers.h"

namespace mk {
namespace {

// The sender's roster fields of a received game's player.
namespace SenderField {
enum : std::size_t { Password = 1, StartDate, Skill, Experience, HomeHost, HostName };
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
using KnownGames = std::unordered_set<const GameRecord*, IdentityHash, SameIdentity>;

enum class RosterStep { Keep, Refresh, Create };

// What the commit does with one received record that is neither a duplicate nor turned away.
struct Decision {
    std::size_t received = 0; // its place in the file, from 0
    bool append = false;      // else it is passed over: only its progress step runs
    RosterStep roster = RosterStep::Keep;
    int entry = 0;         // the roster entry refreshed
    bool newStats = false; // its fold makes the player's first statistics record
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

    KnownGames known;
    known.reserve(static_cast<std::size_t>(games) + loaded.Games.size());
    for (int g = 1; g <= games; ++g)
        known.insert(&store.GameRecords[g]);
    std::unordered_map<std::string_view, KnownPlayer> roster;
    std::unordered_set<std::string_view> barred; // names of a "RETIRED" or "TRANSIENT" entry
    for (int p = 1; p <= players; ++p) {
        const PlayerRecord& entry = store.PlayerList[p];
        roster.emplace(entry[PlayerField::Name], KnownPlayer{p, entry[PlayerField::HomeHost]});
        if (Barred(entry))
            barred.insert(entry[PlayerField::Name]);
    }
    std::unordered_set<std::string_view> withStats;
    for (int s = 1; s <= statsCount; ++s)
        withStats.insert(store.StatsRecords[s][StatsField::Player]);

    Plan plan;
    std::unordered_set<std::string_view> listed;
    const auto violate = [&](std::string_view name, bool once) {
        if (listed.insert(name).second || !once)
            plan.violations.emplace_back(name);
    };
    const std::string& here = store.Vitals[VitalsField::HostNumber];
    const bool everybody = chosen == EverybodyChoice;
    for (std::size_t i = 0; i < loaded.Games.size(); ++i) {
        const GameRecord& game = loaded.Games[i];
        const std::string& player = game[GameField::Player];
        const bool duplicate = known.contains(&game);
        const bool turnedAway = barred.contains(player);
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
        if (const auto found = roster.find(player); found != roster.end()) {
            KnownPlayer& entry = found->second;
            if (entry.homeHost != sender[SenderField::HomeHost]) {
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
            roster.emplace(player, KnownPlayer{0, sender[SenderField::HomeHost], true});
            step.roster = RosterStep::Create;
            ++plan.newPlayers;
        }
        step.append = true;
        step.newStats = withStats.insert(player).second;
        plan.newStats += step.newStats;
        known.insert(&game);
        if (FoldsAsCompleted(game))
            plan.lastRanked = plan.steps.size();
        plan.steps.push_back(step);
        ++plan.appended;
    }
    return plan;
}

// The caption of the commit's progress, for 100 or more received records: "Loading - " & the whole
// percentage & "%", changed only when the percentage grows.
class LoadingProgress {
  public:
    LoadingProgress(std::size_t received, const ExchangeProgress& progress)
        : received_(received), progress_(progress) {
        if (Shown())
            progress_.ShowWaitLabels();
    }

    // The progress step of received record number (from 1).
    void Step(std::size_t number) {
        if (!Shown())
            return;
        const std::string percent =
            Format(static_cast<double>(number) / static_cast<double>(received_) * 100, "0");
        const double value = Val(percent);
        if (value > last_) {
            progress_.ShowCaption("Loading - " + percent + "%");
            last_ = value;
        }
    }

  private:
    bool Shown() const { return received_ >= 100; }
    std::size_t received_;
    const ExchangeProgress& progress_;
    double last_ = 0;
};

void TakeRoster(RecordStore& store, const Decision& step, const std::string& player,
                const LoadedRosterFields& sender) {
    if (step.roster == RosterStep::Refresh) {
        PlayerRecord& entry = store.PlayerList[step.entry];
        entry[PlayerField::Password] = sender[SenderField::Password];
        entry[PlayerField::Skill] = sender[SenderField::Skill];
        entry[PlayerField::Experience] = sender[SenderField::Experience];
    } else if (step.roster == RosterStep::Create) {
        PlayerRecord& entry = AppendPlayer(store);
        entry[PlayerField::Name] = player;
        entry[PlayerField::HomeHost] = sender[SenderField::HomeHost];
        entry[PlayerField::HostName] = sender[SenderField::HostName];
        entry[PlayerField::Password] = sender[SenderField::Password];
        entry[PlayerField::StartDate] = sender[SenderField::StartDate];
        entry[PlayerField::Skill] = sender[SenderField::Skill];
        entry[PlayerField::Experience] = sender[SenderField::Experience];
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
            if (step.newStats)
                ClearNextStatsSlot(store);
            folds.Fold();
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
