// Arbitrary bytes as a received exchange file, one step after another: the load, which may take the
// file only whole (its verdict checked against what the bytes allow, its records, player list, notice
// and captions against each other); saves of what it took, for everybody and for its first player,
// which must read back as the same records;
// and commits of what it took into a small world of players of every standing, for everybody and then
// for its first player, each adding what it reports or changing nothing. None may crash, hang, stop
// on a run-time error or read past a table; a refused load changes nothing.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "FuzzSupport.h"
#include "core/exchange/ExchangeCommit.h"
#include "core/exchange/ExchangeFile.h"
#include "core/exchange/ReceivedText.h"
#include "core/platform/RunTimeError.h"
#include "core/records/Init.h"
#include "core/records/Words.h"
#include "core/util/Text.h"

namespace mk {
namespace {

using namespace fuzz;

bool Undecodable(const std::string& bytes) {
    return std::any_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) > 252; });
}

struct RecordedProgress {
    int waitLabelShows = 0;
    std::vector<std::string> captions;
    ExchangeProgress progress() {
        return {[this] { ++waitLabelShows; },
                [this](const std::string& caption) { captions.push_back(caption); }};
    }
};

// The decoding's captions rise through whole percentages up to 100; "Loading Records" follows them
// once the whole text is decoded, and nothing else is shown.
void CheckLoadCaptions(const RecordedProgress& shown, const ExchangeLoad& load) {
    int last = 0;
    for (std::size_t i = 0; i < shown.captions.size(); ++i) {
        const std::string& caption = shown.captions[i];
        if (caption == "Loading Records") {
            Require(i + 1 == shown.captions.size(), "a caption after \"Loading Records\"");
            continue;
        }
        const std::string prefix = "Decoding - ";
        Require(caption.rfind(prefix, 0) == 0 && caption.back() == '%', "an unknown caption: " + caption);
        const int percent = std::stoi(caption.substr(prefix.size()));
        Require(percent > last && percent <= 100, "a decoding percentage that did not grow: " + caption);
        last = percent;
    }
    const bool decoded = !shown.captions.empty() && shown.captions.back() == "Loading Records";
    Require(load.Verdict != LoadVerdict::Loaded || decoded, "a file taken without \"Loading Records\"");
    Require(shown.waitLabelShows == (load.Verdict == LoadVerdict::Blank ? 0 : 1),
            "the wait labels shown other than once for a text to read");
}

// Every field of records taken holds only what a field can hold.
template <class R> void CheckFieldText(const std::vector<R>& records) {
    for (const R& record : records)
        Require(std::all_of(record.fields.begin(), record.fields.end(),
                            [](const std::string& field) { return IsFieldText(field); }),
                "a record with a character that no field can hold was taken");
}

// The player list of records taken: names in order of their first record, then EverybodyChoice
// when two or more.
template <class R> void CheckPlayers(const std::vector<R>& records, const std::vector<std::string>& players) {
    std::vector<std::string> expected;
    for (const R& record : records) {
        Require(IsReceivableName(record[1]),
                "a record of a player that another computer cannot hold was taken");
        if (std::find(expected.begin(), expected.end(), record[1]) == expected.end())
            expected.push_back(record[1]);
    }
    if (expected.size() >= 2)
        expected.push_back(EverybodyChoice);
    Require(players == expected, "the player list is not the records' players in order");
}

// Step 1: the load.
ExchangeLoad LoadStep(const std::string& bytes) {
    RecordedProgress shown;
    ExchangeLoad load;
    try {
        load = ReadExchangeFile(bytes, shown.progress());
    } catch (const RunTimeError& error) {
        Require(false, std::string("the load failed with a run-time error: ") + error.what());
    }
    CheckLoadCaptions(shown, load);
    Require((load.Verdict == LoadVerdict::Blank) == IsBlankExchangeText(bytes),
            "a blank text is not exactly Blank");
    const LoadedRecords& records = load.Records;
    if (load.Verdict != LoadVerdict::Loaded) {
        Require(records.Kind.empty() && records.Games.empty() && records.GameRoster.empty() &&
                    records.Stats.empty() && load.Players.empty() && load.Notice.empty(),
                "a file not taken left something loaded");
        return load;
    }
    Require(!Undecodable(bytes), "a file with a byte the shift cannot make was taken");
    Require(bytes.size() <= ExchangeFileByteLimit, "a file over the size limit was taken");
    Require(records.GameRoster.size() == records.Games.size(), "games and roster fields differ in number");
    CheckFieldText(records.Games);
    CheckFieldText(records.GameRoster);
    CheckFieldText(records.Stats);
    if (records.Kind == ExchangeKind::Game) {
        Require(!records.Games.empty() && records.Games.size() <= GameCapacity && records.Stats.empty(),
                "a GAME file took no games, too many, or statistics");
        Require(load.Notice == "Game Record Add", "a GAME file with the notice " + load.Notice);
        CheckPlayers(records.Games, load.Players);
    } else {
        Require(records.Kind == ExchangeKind::Statistics,
                "a file of the kind " + records.Kind + " was taken");
        Require(!records.Stats.empty() && records.Stats.size() <= StatsCapacity && records.Games.empty(),
                "a STATISTICS file took no records, too many, or games");
        Require(load.Notice == "Statistics Record Add", "a STATISTICS file with the notice " + load.Notice);
        CheckPlayers(records.Stats, load.Players);
    }
    return load;
}

// Puts the games taken into the store, each player active in the roster with the roster fields of his
// first game; gives the roster fields each game will then travel with. False when the players are
// more than the roster holds.
bool StoreGames(const LoadedRecords& records, RecordStore& store, std::vector<LoadedRosterFields>& sent) {
    std::unordered_map<std::string, std::size_t> firstGame;
    for (std::size_t i = 0; i < records.Games.size(); ++i)
        firstGame.try_emplace(records.Games[i][GameField::Player], i);
    if (firstGame.size() > static_cast<std::size_t>(PlayerCapacity))
        return false;
    for (std::size_t i = 0; i < records.Games.size(); ++i) {
        store.GameRecords[++store.GameCount] = records.Games[i];
        const std::size_t first = firstGame.at(records.Games[i][GameField::Player]);
        sent.push_back(records.GameRoster[first]);
        if (first != i)
            continue;
        PlayerRecord& entry = store.PlayerList[++store.PlayerCount];
        entry[PlayerField::Name] = records.Games[i][GameField::Player];
        entry[PlayerField::Status] = PlayerStatus::Active;
        for (std::size_t field = 1; field <= TravellingRosterFields.size(); ++field)
            entry[TravellingRosterFields[field - 1]] = records.GameRoster[i][field];
    }
    return true;
}

void StoreStats(const LoadedRecords& records, RecordStore& store) {
    for (const ExchangeStatsRecord& received : records.Stats) {
        StatsRecord& stats = store.StatsRecords[++store.StatsCount];
        for (std::size_t position = 1; position <= ExchangeStatsRecord::FieldCount; ++position)
            stats[ExchangeStatsField(position)] = received[position];
    }
}

template <std::size_t N> bool SameRecords(const std::vector<Record<N>>& a, const std::vector<Record<N>>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const Record<N>& x, const Record<N>& y) { return x.fields == y.fields; });
}

// The records as a save writes them and a load reads them back: the blanks that end the last field of
// the last record end the whole text, which is trimmed (the file taken may have kept them behind a
// final ";").
LoadedRecords AsSavedAndRead(LoadedRecords records) {
    std::string& last = records.Kind == ExchangeKind::Game
                            ? records.Games.back()[GameField::RoundPts(12)]
                            : records.Stats.back()[ExchangeStatsRecord::FieldCount];
    last = TrimTrailingSpaces(last);
    return records;
}

// The records saved from the store for the chosen player or everybody, read again: they must come back
// as expected, each game with its player's roster fields as sent, and the load must offer the players.
void CheckSavedAndRead(const RecordStore& store, const std::string& chosen, const LoadedRecords& expected,
                       const std::vector<LoadedRosterFields>& sent, const std::vector<std::string>& players) {
    std::optional<std::string> file;
    try {
        file = EncodeExchangeFile(store, expected.Kind, chosen, ExchangeProgress{});
    } catch (const RunTimeError& error) {
        Require(false, std::string("records taken could not be saved: ") + error.what());
    } catch (const UnsendableRecord& refused) {
        Require(false, std::string("the save refused records its own load took: ") + refused.what());
    }
    Require(file.has_value(), "records taken made no file");
    const ExchangeLoad again = ReadExchangeFile(*file, ExchangeProgress{});
    Require(again.Verdict == LoadVerdict::Loaded, "a saved file of records taken was refused");
    const LoadedRecords read = AsSavedAndRead(expected);
    Require(again.Records.Kind == read.Kind && SameRecords(again.Records.Stats, read.Stats) &&
                SameRecords(again.Records.Games, read.Games),
            "records taken did not come back as they were");
    Require(SameRecords(again.Records.GameRoster, sent), "roster fields did not come back as their player's");
    Require(again.Players == players, "the player list changed through a save");
}

// The records of one player of those taken, in their order, with the roster fields sent with each.
LoadedRecords RecordsOf(const std::string& player, const LoadedRecords& taken,
                        const std::vector<LoadedRosterFields>& sent,
                        std::vector<LoadedRosterFields>& hisSent) {
    LoadedRecords his{taken.Kind, {}, {}, {}};
    for (std::size_t i = 0; i < taken.Games.size(); ++i)
        if (taken.Games[i][GameField::Player] == player) {
            his.Games.push_back(taken.Games[i]);
            his.GameRoster.push_back(taken.GameRoster[i]);
            hisSent.push_back(sent[i]);
        }
    for (const ExchangeStatsRecord& stats : taken.Stats)
        if (stats[StatsField::Player] == player)
            his.Stats.push_back(stats);
    return his;
}

// Step 2: everybody's records of the kind taken, saved from a store that holds just them and read
// again, come back as they were taken; so do the first player's alone (all his records, however many).
void RoundTripStep(const ExchangeLoad& load, RecordStore& store) {
    if (load.Verdict != LoadVerdict::Loaded)
        return;
    const LoadedRecords& taken = load.Records;
    std::vector<LoadedRosterFields> sent;
    if (taken.Kind == ExchangeKind::Game && !StoreGames(taken, store, sent))
        return;
    StoreStats(taken, store);
    CheckSavedAndRead(store, EverybodyChoice, taken, sent, load.Players);
    const std::string& first = load.Players.front();
    std::vector<LoadedRosterFields> hisSent;
    CheckSavedAndRead(store, first, RecordsOf(first, taken, sent, hisSent), hisSent, {first});
}

// The small world the commits go into, on a computer numbered "42": the corpus's players standing in
// every way a commit tells apart, with stored games and statistics records.
void MakeSmallWorld(World& world) {
    RecordStore& store = world.store;
    ClearTables(store);
    InitVitals(store);
    store.Vitals[VitalsField::HostNumber] = "42";
    const struct {
        const char* name;
        const char* homeHost;
        const std::string& status;
    } players[] = {{"Ann Lee", "4711234", PlayerStatus::Active},
                   {"Cid", "4711234", PlayerStatus::Transient},
                   {"Bob", "999", PlayerStatus::Active},
                   {"GAME", "4711234", PlayerStatus::Retired},
                   {"Hal", "42", PlayerStatus::Active}};
    for (const auto& player : players) {
        PlayerRecord& entry = store.PlayerList[++store.PlayerCount];
        entry[PlayerField::Name] = player.name;
        entry[PlayerField::HomeHost] = player.homeHost;
        entry[PlayerField::Status] = player.status;
        entry[PlayerField::QualityPts] = "0";
    }
    for (const auto& [name, host, completed] :
         {std::tuple{"Ann Lee", "4711234", "12"}, {"Bob", "999", "3"}}) {
        StatsRecord& stats = store.StatsRecords[++store.StatsCount];
        stats[StatsField::Player] = name;
        stats[StatsField::HostNumber] = host;
        FillBlankStatsFields(store, store.StatsCount);
        stats[StatsField::OGComplete] = completed;
        stats[StatsField::OPointAvg] = "150";
    }
    for (const char* start : {"10:00:00", "11:00:00", "12:00:00"}) {
        GameRecord& game = store.GameRecords[++store.GameCount];
        for (std::size_t field = GameField::Win; field <= GameRecord::FieldCount; ++field)
            game[field] = "0";
        game[GameField::Player] = "Ann Lee";
        game[GameField::Type] = GameKind::Competition;
        game[GameField::HostNumber] = "4711234";
        game[GameField::Date] = "3/4/2026";
        game[GameField::TimeStart] = start;
        game[GameField::TimeEnd] = "10:20:00";
        game[GameField::Completed] = "yes";
    }
    store.RemovalCount = 0;
    world.GameToFold = store.GameCount;
    world.RankingState = {};
}

// What a commit that changes nothing must leave: the counts, the removal list and every record up to
// one past each count.
struct Tables {
    int games, stats, players, removals;
    std::vector<GameRecord> gameRecords;
    std::vector<StatsRecord> statsRecords;
    std::vector<PlayerRecord> roster;
    std::vector<std::string> removalNames;

    explicit Tables(const World& world)
        : games(world.store.GameCount), stats(world.store.StatsCount), players(world.store.PlayerCount),
          removals(world.store.RemovalCount) {
        const RecordStore& store = world.store;
        for (int g = 1; g <= std::min(games + 1, GameCapacity); ++g)
            gameRecords.push_back(store.GameRecords[g]);
        for (int s = 1; s <= std::min(stats + 1, StatsCapacity); ++s)
            statsRecords.push_back(store.StatsRecords[s]);
        for (int p = 1; p <= std::min(players + 1, PlayerCapacity); ++p)
            roster.push_back(store.PlayerList[p]);
        removalNames.assign(store.RemovalNames.begin(),
                            store.RemovalNames.begin() + std::min(removals + 2, RemovalCapacity + 1));
    }

    bool operator==(const Tables& other) const {
        return games == other.games && stats == other.stats && players == other.players &&
               removals == other.removals && SameRecords(gameRecords, other.gameRecords) &&
               SameRecords(statsRecords, other.statsRecords) && SameRecords(roster, other.roster) &&
               removalNames == other.removalNames;
    }
};

// A commit adds what its report says, keeps the tables within their capacities and the roster's names
// unique, and marks every taken player transient; or it changes nothing.
void CheckCommit(const World& world, const Tables& before, const CommitReport& report,
                 const std::string& kind) {
    const RecordStore& store = world.store;
    Require(report.Title == (report.Added ? "RECORDS SUCCESSFULLY ADDED!" : "NO RECORDS ADDED!"),
            "a commit reported with the title " + report.Title);
    if (!report.Added) {
        Require(Tables(world) == before, "a commit that added nothing changed the tables");
        return;
    }
    Require(store.GameCount <= GameCapacity && store.StatsCount <= StatsCapacity &&
                store.PlayerCount <= PlayerCapacity && store.RemovalCount <= RemovalCapacity,
            "a commit passed a table's capacity");
    std::unordered_map<std::string, int> entries;
    for (int p = 1; p <= store.PlayerCount; ++p)
        entries.try_emplace(store.PlayerList[p][PlayerField::Name], p);
    Require(entries.size() == static_cast<std::size_t>(store.PlayerCount), "a commit repeated a roster name");
    const long long added = std::stoll(report.Prompt);
    if (kind == ExchangeKind::Game) {
        Require(store.GameCount - before.games == added, "a GAME commit added other than it reported");
        Require(world.GameToFold == store.GameCount, "GameToFold is not the last game after a GAME commit");
        return;
    }
    Require(store.StatsCount >= before.stats, "a STATISTICS commit removed a statistics record");
    for (int n = 1; n <= store.RemovalCount; ++n) {
        const auto entry = entries.find(store.RemovalNames[static_cast<std::size_t>(n)]);
        Require(entry != entries.end() &&
                    store.PlayerList[entry->second][PlayerField::Status] == PlayerStatus::Transient,
                "a taken player is not transient in the roster");
    }
}

// Step 3: the records taken, committed for everybody and then again for the first player; the world
// changes only through them.
void CommitStep(const ExchangeLoad& load, World& world) {
    MakeSmallWorld(world);
    const Tables fresh(world);
    if (load.Verdict != LoadVerdict::Loaded) {
        Require(Tables(world) == fresh, "a refused load changed the world");
        return;
    }
    for (const std::string& chosen : {EverybodyChoice, load.Players.front()}) {
        const Tables before(world);
        CommitReport report;
        try {
            report = CommitLoadedRecords(world, load.Records, chosen, ExchangeProgress{});
        } catch (const RunTimeError& error) {
            Require(false, std::string("a commit failed with a run-time error: ") + error.what());
        }
        CheckCommit(world, before, report, load.Records.Kind);
    }
}

class Harness {
  public:
    Harness() { SetMessageHandler(&messages_); }

    void run(const std::string& bytes) {
        const ExchangeLoad load = LoadStep(bytes);
        RoundTripStep(load, *store_);
        ClearTables(*store_);
        CommitStep(load, *world_);
    }

  private:
    SilentMessages messages_;
    std::unique_ptr<RecordStore> store_ = std::make_unique<RecordStore>();
    std::unique_ptr<World> world_ = std::make_unique<World>();
};

} // namespace
} // namespace mk

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return mk::fuzz::RunInput<mk::Harness>(data, size);
}
