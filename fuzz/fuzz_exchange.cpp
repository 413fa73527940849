// Arbitrary bytes as a received exchange file, one step after another: the load, which may take the
// file only whole (its verdict checked against what the bytes allow, its records, player list, notice
// and captions against each other), and a save of what it took, which must read back as the same
// records. None may crash, hang or read past a table.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "FuzzSupport.h"
#include "core/exchange/ExchangeFile.h"
#include "core/platform/RunTimeError.h"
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

// The player list of records taken: names in order of their first record, then EverybodyChoice
// when two or more.
template <class R> void CheckPlayers(const std::vector<R>& records, const std::vector<std::string>& players) {
    std::vector<std::string> expected;
    for (const R& record : records) {
        Require(!IsBlank(record[1]), "a record with a blank player was taken");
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
    Require((load.Verdict == LoadVerdict::Blank) == IsBlank(bytes), "a blank text is not exactly Blank");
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
        for (std::size_t field = 1; field <= ExchangeRosterFields.size(); ++field)
            entry[ExchangeRosterFields[field - 1]] = records.GameRoster[i][field];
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

// Step 2: everybody's records of the kind taken, saved from a store that holds just them and read
// again, come back as they were taken.
void RoundTripStep(const ExchangeLoad& load, RecordStore& store) {
    if (load.Verdict != LoadVerdict::Loaded)
        return;
    const LoadedRecords& taken = load.Records;
    std::vector<LoadedRosterFields> sent;
    if (taken.Kind == ExchangeKind::Game && !StoreGames(taken, store, sent))
        return;
    StoreStats(taken, store);
    std::optional<std::string> file;
    try {
        file = EncodeExchangeFile(store, taken.Kind, EverybodyChoice, ExchangeProgress{});
    } catch (const RunTimeError& error) {
        Require(false, std::string("records taken could not be saved: ") + error.what());
    }
    Require(file.has_value(), "records taken made no file");
    const ExchangeLoad again = ReadExchangeFile(*file, ExchangeProgress{});
    Require(again.Verdict == LoadVerdict::Loaded, "a saved file of records taken was refused");
    const LoadedRecords expected = AsSavedAndRead(taken);
    Require(again.Records.Kind == expected.Kind && SameRecords(again.Records.Stats, expected.Stats) &&
                SameRecords(again.Records.Games, expected.Games),
            "records taken did not come back as they were");
    Require(SameRecords(again.Records.GameRoster, sent), "roster fields did not come back as their player's");
    Require(again.Players == load.Players, "the player list changed through a save");
}

class Harness {
  public:
    Harness() { SetMessageHandler(&messages_); }

    void run(const std::string& bytes) {
        const ExchangeLoad load = LoadStep(bytes);
        RoundTripStep(load, *store_);
        ClearTables(*store_);
    }

  private:
    SilentMessages messages_;
    std::unique_ptr<RecordStore> store_ = std::make_unique<RecordStore>();
};

} // namespace
} // namespace mk

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return mk::fuzz::RunInput<mk::Harness>(data, size);
}
