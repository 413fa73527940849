// Reading an exchange file: decoded, cut into words and dealt into records, and taken only when every
// record is whole and every value one that the commit and the statistics can work with.

#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "core/exchange/ExchangeFile.h"
#include "core/exchange/ExchangeProgressText.h"
#include "core/exchange/ExchangeRecordRules.h"
#include "core/exchange/ReceivedText.h"
#include "core/platform/RunTimeError.h"
#include "core/records/Shift.h"
#include "core/records/Words.h"
#include "core/util/Text.h"

namespace mk {
namespace {

// The decoding shows its progress every this many characters.
constexpr std::size_t DecodingStride = 500;
// A GAME record's fields after its kind word: the game's up to RankAtTime, the roster's, the rounds'.
constexpr std::size_t GameWords = 43;
constexpr std::size_t RosterFrom = GameField::RankAtTime + 1;
constexpr std::size_t RoundsFrom = RosterFrom + TravellingRosterFields.size();

// The decoded text, or nothing when a byte has no decoding.
std::optional<std::string> Decode(const std::string& stored, const ExchangeProgress& progress) {
    PercentCaption decoding(progress, "Decoding");
    const std::string_view text(stored);
    std::string plain;
    plain.reserve(stored.size());
    try {
        for (std::size_t done = 0; done < text.size(); done += DecodingStride) {
            AppendDecoded(text.substr(done, DecodingStride), plain);
            if (done + DecodingStride <= text.size())
                decoding.Reached(static_cast<long long>(done + DecodingStride),
                                 static_cast<long long>(text.size()));
        }
    } catch (const RunTimeError&) {
        return std::nullopt;
    }
    return plain;
}

// The words of the line at ";"; a ";" at its very end ends the line and makes no empty last word.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    words.reserve(static_cast<std::size_t>(std::count(line.begin(), line.end(), ';')) + 1);
    std::size_t from = 0;
    while (from < line.size()) {
        const std::size_t end = std::min(line.find(';', from), line.size());
        words.push_back(line.substr(from, end - from));
        from = end + 1;
    }
    return words;
}

// How many records of the given number of words the words after the kind word can hold.
std::size_t RecordsRoom(const std::vector<std::string_view>& words, std::size_t recordWords,
                        std::size_t capacity) {
    return std::min((words.size() - 1) / recordWords + 1, capacity);
}

// Deals the words after the kind word into GAME records of 43 fields each. Every record after the
// first starts with its own kind word, which is passed over; only that one, so a player named like
// the kind reads as himself, and never inside the first record, whose kind word is the file's.
bool DealGames(const std::vector<std::string_view>& words, bool finalSeparator, LoadedRecords& loaded) {
    loaded.Games.reserve(RecordsRoom(words, 1 + GameWords, GameCapacity));
    loaded.GameRoster.reserve(loaded.Games.capacity());
    std::size_t field = 0;
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (++field == 1) {
            if (words[i] == ExchangeKind::Game && i >= 1 + GameWords)
                ++i;
            if (i == words.size() || loaded.Games.size() == GameCapacity)
                return false;
            loaded.Games.emplace_back();
            loaded.GameRoster.emplace_back();
        }
        GameRecord& game = loaded.Games.back();
        if (field < RosterFrom)
            game[field].assign(words[i]);
        else if (field < RoundsFrom)
            loaded.GameRoster.back()[field - RosterFrom + 1].assign(words[i]);
        else
            game[GameField::RoundPts(static_cast<int>(field - RoundsFrom + 1))].assign(words[i]);
        if (field == GameWords) {
            if (!IsSendableGame(game))
                return false;
            field = 0;
        }
    }
    // The last game's last round empty, the text ends in the ";" before it (an unfinished game can
    // leave it so): that field ends the file rather than a separator after the last record.
    if (field == GameWords - 1 && finalSeparator)
        return IsSendableGame(loaded.Games.back());
    return field == 0;
}

// Deals the words after the kind word into STATISTICS records of 92 fields each, one after another.
bool DealStats(const std::vector<std::string_view>& words, LoadedRecords& loaded) {
    loaded.Stats.reserve(RecordsRoom(words, ExchangeStatsRecord::FieldCount, StatsCapacity));
    std::size_t field = 0;
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (++field == 1) {
            if (loaded.Stats.size() == StatsCapacity)
                return false;
            loaded.Stats.emplace_back();
        }
        ExchangeStatsRecord& stats = loaded.Stats.back();
        stats[field].assign(words[i]);
        if (field == ExchangeStatsRecord::FieldCount) {
            if (!IsSendableStats(stats))
                return false;
            field = 0;
        }
    }
    return field == 0;
}

// A kind word with at most its separator: what a save of everybody writes when there is nothing to save.
bool IsKindWordAlone(std::string_view words) {
    if (words.ends_with(';'))
        words.remove_suffix(1);
    return words == ExchangeKind::Game || words == ExchangeKind::Statistics;
}

// The records of the decoded text, or nothing when it is not a whole exchange file.
std::optional<LoadedRecords> Deal(const std::string& plain) {
    // Decoding leaves no line break, so the text is one line; one of a single character holds none.
    if (plain.size() < 2)
        return std::nullopt;
    const std::vector<std::string_view> words = Words(plain);
    LoadedRecords loaded;
    loaded.Kind.assign(words.front());
    const bool whole = loaded.Kind == ExchangeKind::Game ? DealGames(words, plain.back() == ';', loaded)
                       : loaded.Kind == ExchangeKind::Statistics ? DealStats(words, loaded)
                                                                 : false;
    if (!whole || (loaded.Games.empty() && loaded.Stats.empty()))
        return std::nullopt;
    return loaded;
}

// The names of the records (Player is the first field of either kind) in order of their first record,
// then EverybodyChoice when two or more.
template <class R> std::vector<std::string> PlayersOf(const std::vector<R>& records) {
    std::vector<std::string> players;
    std::unordered_set<std::string_view> listed;
    for (const R& record : records)
        if (listed.insert(record[1]).second)
            players.push_back(record[1]);
    if (players.size() >= 2)
        players.push_back(EverybodyChoice);
    return players;
}

} // namespace

bool IsBlankExchangeText(const std::string& fileText) {
    return fileText.find_first_not_of(" \r\n") == std::string::npos;
}

ExchangeLoad ReadExchangeFile(const std::string& fileText, const ExchangeProgress& progress) {
    ExchangeLoad load;
    if (IsBlankExchangeText(fileText))
        return load;
    load.Verdict = LoadVerdict::NotCompatible;
    progress.ShowWaitLabels();
    if (fileText.size() > ExchangeFileByteLimit)
        return load;
    const std::optional<std::string> plain = Decode(fileText, progress);
    if (!plain || !IsFieldText(*plain))
        return load;
    progress.ShowCaption("Loading Records");
    const std::string words = TrimSpaces(*plain);
    if (IsKindWordAlone(words)) {
        load.Verdict = LoadVerdict::NoRecords;
        return load;
    }
    std::optional<LoadedRecords> loaded = Deal(words);
    if (!loaded)
        return load;
    const bool games = loaded->Kind == ExchangeKind::Game;
    load.Players = games ? PlayersOf(loaded->Games) : PlayersOf(loaded->Stats);
    load.Notice = games ? "Game Record Add" : "Statistics Record Add";
    load.Records = std::move(*loaded);
    load.Verdict = LoadVerdict::Loaded;
    return load;
}

} // namespace mk
