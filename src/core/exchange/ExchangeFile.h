#pragma once
// The exchange file: one line of words joined by ";" in the character shift of the data files, of
// the GAME kind (one player's or everybody's game records, each with its player's roster fields) or
// of the STATISTICS kind (statistics records without their per-line ranks). Writing collects and
// encodes; reading decodes and parses, whole or nothing.

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/exchange/ExchangeProgress.h"
#include "core/exchange/LoadedRecords.h"
#include "core/records/World.h"

namespace mk {

// The statistics field at a position (1 to 92) of an ExchangeStatsRecord: the per-line rank fields
// 20 to 34 do not travel.
constexpr std::size_t ExchangeStatsField(std::size_t position) {
    return position < StatsField::OSixPtsRnk ? position : position + StatsField::LineCount;
}

// A larger file is refused unread: the largest that a save writes is a fraction of it.
inline constexpr std::size_t ExchangeFileByteLimit = 16 * 1024 * 1024;

// What the exchange screen says when no file is saved for the name: nothing of the chosen kind to
// save, "<name> cannot be saved in a Game Record format!".
std::string CannotBeSavedMessage(const std::string& name);

// A save that would write a record another computer's load refuses (ExchangeRecordRules, a character
// no field holds): what() is the message that names the record's player and says why. Only records
// edited out of the form the game gives them can be refused; nothing is written.
class UnsendableRecord : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The encoded text of the chosen kind's records of one player or of EverybodyChoice; nothing when no
// record was collected (the screen then shows CannotBeSavedMessage). kind is ExchangeKind::Game or
// ::Statistics: the kind word, then the records (a STATISTICS file holds every record of the chosen
// player, however many). With 100 game records or more, a GAME save shows the wait labels and
// "Saving - n%" every fourth record written, then "Encoding - n%" every fourth character. A record
// that its load would refuse throws UnsendableRecord at the first one met; a value that the shift
// cannot store (a code below 3) is a character no field holds, and is refused so. A table count past
// its capacity, or a file (the text and its line end) over ExchangeFileByteLimit, throws RunTimeError:
// nothing is encoded, and the screen says it is "Unable to save file".
std::optional<std::string> EncodeExchangeFile(const RecordStore& store, const std::string& kind,
                                              const std::string& chosenName,
                                              const ExchangeProgress& progress);

enum class LoadVerdict {
    Blank,         // nothing to read: the screen hides the kind notice and changes nothing else
    NotCompatible, // "This file is not compatible with MirraboKelvaro!": nothing loaded
    NoRecords,     // a kind word and no record (a save of everybody when there was nothing to save):
                   // nothing loaded, no message
    Loaded,
};

struct ExchangeLoad {
    LoadVerdict Verdict = LoadVerdict::Blank;
    LoadedRecords Records;
    std::vector<std::string> Players; // the load-side list: names in order of first record, then
                                      // EverybodyChoice when two or more
    std::string Notice;               // "Game Record Add" or "Statistics Record Add"
};

// A file of nothing but blanks and line breaks holds no exchange text: its load ends at once, with no
// message, as for an empty file.
bool IsBlankExchangeText(const std::string& fileText);

// Reads the text of an exchange file as read from disk (still encoded). A blank text
// (IsBlankExchangeText) is Blank and shows nothing. Any other text shows the wait labels, "Decoding - n%"
// every 500 characters, then "Loading Records". It is taken whole or refused whole (NotCompatible, with no
// record, player or notice): a byte the shift cannot have made (253 to 255), more than ExchangeFileByteLimit
// bytes, a character that no field can hold (IsFieldText), a first word other than a kind, a last record cut
// short, no complete record, more records than the record tables hold, or a record that breaks
// ExchangeRecordRules (a Player that is not IsReceivableName, a number field that is not a number from
// 0 to below 10^9). A final ";" is passed over,
// unless the last game lacks just its last round score: then that score is empty, as a save writes it.
// A kind word alone is what a save of everybody writes when there is nothing to save: NoRecords.
ExchangeLoad ReadExchangeFile(const std::string& fileText, const ExchangeProgress& progress);

} // namespace mk
