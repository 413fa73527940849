#pragma once
// The exchange file: one line of words joined by ";" in the character shift of the data files, of
// the GAME kind (one player's or everybody's game records, each with its player's roster fields) or
// of the STATISTICS kind (statistics records without their per-line ranks). Writing collects and
// encodes; reading decodes and parses, whole or nothing.

#include <optional>
#include <string>
#include <vector>

#include "core/exchange/ExchangeProgress.h"
#include "core/exchange/LoadedRecords.h"
#include "core/records/World.h"

namespace mk {

// The encoded text of the chosen kind's records of one player or of EverybodyChoice; nothing when no
// record was collected (the screen then says the name "cannot be saved in a Game Record format!").
std::optional<std::string> EncodeExchangeFile(const RecordStore& store, const std::string& kind,
                                              const std::string& chosenName,
                                              const ExchangeProgress& progress);

enum class LoadVerdict {
    Blank,         // nothing to read: the screen hides the kind notice and changes nothing else
    NotCompatible, // "This file is not compatible with MirraboKelvaro!": nothing loaded
    Loaded,
};

struct ExchangeLoad {
    LoadVerdict Verdict = LoadVerdict::Blank;
    LoadedRecords Records;
    std::vector<std::string> Players; // the load-side list: names in order of first record, then
                                      // EverybodyChoice when two or more
    std::string Notice;               // "Game Record Add" or "Statistics Record Add"
};

// Reads the text of an exchange file as read from disk (still encoded).
ExchangeLoad ReadExchangeFile(const std::string& fileText, const ExchangeProgress& progress);

} // namespace mk
