#include "core/exchange/ExchangeRecordRules.h"

#include <algorithm>

#include "core/exchange/ExchangeFile.h"
#include "core/exchange/ReceivedText.h"
#include "core/util/Numbers.h"

namespace mk {
namespace {

// The game record's Completed of a game played to its end.
const std::string CompletedGame = "yes";

// A count, score or rank that the statistics can sum and compare.
bool IsFigure(const std::string& field) {
    // Up to nine digits is a figure: the common case, told without converting the number.
    if (!field.empty() && field.size() <= 9) {
        bool other = false;
        for (const char c : field)
            other |= static_cast<unsigned char>(c - '0') > 9;
        if (!other)
            return true;
    }
    const auto value = TryVal(field);
    return value && *value >= 0 && *value < 1e9;
}

bool IsDate(std::size_t statsField) {
    return statsField == StatsField::OHighScoreDate || statsField == StatsField::SHighScoreDate ||
           statsField == StatsField::CHighScoreDate;
}

} // namespace

bool IsSendableGame(const GameRecord& game) {
    if (!IsReceivableName(game[GameField::Player]) || !IsFigure(game[GameField::TotalPts]))
        return false;
    // Only a completed game is folded into the statistics, which read its figures.
    if (game[GameField::Completed] != CompletedGame)
        return true;
    for (std::size_t field = GameField::Win; field <= GameField::RankAtTime; ++field)
        if (!IsFigure(game[field]))
            return false;
    for (int round = 1; round <= 12; ++round)
        if (!IsFigure(game[GameField::RoundPts(round)]))
            return false;
    return true;
}

bool IsSendableStats(const ExchangeStatsRecord& stats) {
    if (!IsReceivableName(stats[1]))
        return false;
    for (std::size_t position = StatsField::OGComplete; position <= ExchangeStatsRecord::FieldCount;
         ++position)
        if (!IsDate(ExchangeStatsField(position)) && !IsFigure(stats[position]))
            return false;
    return true;
}

} // namespace mk
