#pragma once
// What a record of an exchange file must hold beyond the text every field holds (IsFieldText): a
// player's name another computer takes, and numbers where the commit and the statistics work with
// numbers. The load takes a file only when each of its records does; the save writes none that does
// not, so that no file this program writes is refused by its own load.

#include "core/exchange/LoadedRecords.h"

namespace mk {

// A game record (its fields Player to RankAtTime and its round scores): a receivable player and a
// TotalPts that is a number from 0 to below 10^9; a completed game's Win to RankAtTime and round scores
// too, as the statistics fold them.
bool IsSendableGame(const GameRecord& game);

// A statistics record as it travels: a receivable player, and every field but Player, HostNumber and
// the three high-score dates a number from 0 to below 10^9.
bool IsSendableStats(const ExchangeStatsRecord& stats);

} // namespace mk
