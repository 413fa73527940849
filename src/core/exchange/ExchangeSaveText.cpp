// Writing an exchange file: the records of the chosen kind collected into one line, then shifted.

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "core/exchange/ExchangeFile.h"
#include "core/exchange/ExchangeProgressText.h"
#include "core/exchange/ExchangeRecordRules.h"
#include "core/exchange/ReceivedText.h"
#include "core/platform/Files.h"
#include "core/platform/RunTimeError.h"
#include "core/records/Shift.h"
#include "core/records/TableCount.h"
#include "core/records/Words.h"
#include "core/util/Text.h"

namespace mk {
namespace {

// From this many game records on, a GAME save shows its progress.
constexpr int ProgressFromGameCount = 100;
// The progress is looked at every this many records written, and every this many characters encoded.
constexpr int ProgressStride = 4;

// The first roster entry of each name, found once for the whole save.
class RosterByName {
  public:
    explicit RosterByName(const RecordStore& store) {
        const int count = CheckedCount(store.PlayerCount, PlayerCapacity);
        entries_.reserve(static_cast<std::size_t>(count));
        for (int number = 1; number <= count; ++number) {
            const PlayerRecord& entry = store.PlayerList[number];
            entries_.try_emplace(entry[PlayerField::Name], &entry);
        }
    }

    const PlayerRecord* find(const std::string& name) const {
        const auto found = entries_.find(name);
        return found == entries_.end() ? nullptr : found->second;
    }

  private:
    std::unordered_map<std::string_view, const PlayerRecord*> entries_;
};

// Stops the save at a record that another computer's load would refuse (sendable says whether its
// fields have their forms, written is its text as appended): the player's name in quotes, so that a
// blank at its end shows, or a value edited out of its form.
void CheckSendable(const std::string& player, bool sendable, std::string_view written) {
    if (!IsReceivableName(player))
        throw UnsendableRecord(CannotBeSavedMessage("\"" + player + "\"") + " " + ReceivableNameRule);
    if (!sendable || !IsFieldText(written))
        throw UnsendableRecord(CannotBeSavedMessage(player) +
                               " A record of his holds a value that another computer would refuse.");
}

void AppendField(std::string& text, const std::string& field) {
    text += ';';
    text += field;
}

// The kind word and the 43 fields of the game as it travels; the roster fields blank without an entry.
void AppendGame(std::string& text, const GameRecord& game, const PlayerRecord* entry) {
    text += ExchangeKind::Game;
    for (std::size_t field = GameField::Player; field <= GameField::RankAtTime; ++field)
        AppendField(text, game[field]);
    static const std::string none;
    for (const std::size_t field : TravellingRosterFields)
        AppendField(text, entry ? (*entry)[field] : none);
    for (int round = 1; round <= 12; ++round)
        AppendField(text, game[GameField::RoundPts(round)]);
}

void AppendStats(std::string& text, const StatsRecord& stats) {
    ExchangeStatsRecord travelling;
    for (std::size_t position = 1; position <= ExchangeStatsRecord::FieldCount; ++position)
        travelling[position] = stats[ExchangeStatsField(position)];
    const std::size_t from = text.size();
    text += travelling[1];
    for (std::size_t position = 2; position <= ExchangeStatsRecord::FieldCount; ++position)
        AppendField(text, travelling[position]);
    CheckSendable(travelling[1], IsSendableStats(travelling), std::string_view(text).substr(from));
}

std::string CollectGames(const RecordStore& store, const std::string& chosenName,
                         const ExchangeProgress& progress) {
    const int count = CheckedCount(store.GameCount, GameCapacity);
    const bool everybody = chosenName == EverybodyChoice;
    const bool showsProgress = count >= ProgressFromGameCount;
    const RosterByName roster(store);
    PercentCaption saving(progress, "Saving");
    int written = 0;
    std::string text;
    for (int number = 1; number <= count; ++number) {
        const GameRecord& game = store.GameRecords[number];
        if (!everybody) {
            if (game[GameField::Player] != chosenName)
                continue;
            if (!text.empty())
                text += ';';
        }
        // A player who is not active here (retired, or known only through his statistics) is not
        // sent on; one missing from the roster is, with blank roster fields.
        const PlayerRecord* entry = roster.find(game[GameField::Player]);
        if (entry && (*entry)[PlayerField::Status] != PlayerStatus::Active)
            continue;
        const std::size_t from = text.size();
        AppendGame(text, game, entry);
        CheckSendable(game[GameField::Player], IsSendableGame(game), std::string_view(text).substr(from));
        // Everybody's games are written nearly all: room for the rest, sized by the first, spares the
        // copies of a text that grows step by step. No more than a file may hold: a first record
        // edited to a great size must not ask for more memory than the save can ever write.
        if (everybody && from == 0)
            text.reserve(
                std::min(text.size() * static_cast<std::size_t>(count - number + 2), ExchangeFileByteLimit));
        // Everybody's records each take their separator along, so a skipped last record leaves a
        // final ";", which the reader passes over.
        if (everybody && number < count)
            text += ';';
        if (++written >= ProgressStride && showsProgress) {
            written = 0;
            progress.ShowWaitLabels();
            saving.Reached(number, count);
        }
    }
    return text;
}

// The kind word once, then the records separated by ";": a player may hold more than one record
// (renamed in the record editor, or older data), and each must read back as a record of its own.
// Everybody's save writes the kind word even with no record to follow; one player's writes nothing.
std::string CollectStats(const RecordStore& store, const std::string& chosenName) {
    const int count = CheckedCount(store.StatsCount, StatsCapacity);
    const bool everybody = chosenName == EverybodyChoice;
    std::string text = ExchangeKind::Statistics;
    bool collected = false;
    for (int number = 1; number <= count; ++number) {
        const StatsRecord& stats = store.StatsRecords[number];
        if (!everybody && stats[StatsField::Player] != chosenName)
            continue;
        text += ';';
        AppendStats(text, stats);
        collected = true;
    }
    if (!collected)
        return everybody ? text + ';' : std::string();
    return text;
}

// The encoding's progress: every fourth character, the part of the text encoded so far.
void ShowEncodingProgress(std::size_t length, const ExchangeProgress& progress) {
    PercentCaption encoding(progress, "Encoding");
    const auto whole = static_cast<long long>(length);
    for (long long done = ProgressStride; done <= whole;) {
        encoding.Reached(done, whole);
        // The fourth characters before the next caption would show nothing.
        const long long next = encoding.NextShown(whole);
        done = std::max(done + ProgressStride, (next + ProgressStride - 1) / ProgressStride * ProgressStride);
    }
}

} // namespace

std::string CannotBeSavedMessage(const std::string& name) {
    return name + " cannot be saved in a Game Record format!";
}

std::optional<std::string> EncodeExchangeFile(const RecordStore& store, const std::string& kind,
                                              const std::string& chosenName,
                                              const ExchangeProgress& progress) {
    const bool games = kind == ExchangeKind::Game;
    std::string text = games ? CollectGames(store, chosenName, progress) : CollectStats(store, chosenName);
    if (IsBlank(text))
        return std::nullopt;
    // The load refuses a larger file unread; the file holds the line end after the text.
    if (text.size() > ExchangeFileByteLimit - LineEnd.size())
        throw RunTimeError("Out of memory");
    std::string encoded = EncodeShift(std::move(text));
    if (games && store.GameCount >= ProgressFromGameCount)
        ShowEncodingProgress(encoded.size(), progress);
    return encoded;
}

} // namespace mk
