/*
 * Backs the title look-ups with two indexes over the store. RosterStatuses maps each roster name
 * to whether its first entry is ACTIVE, built in one pass. LastGames numbers each asked player and
 * gives him 16 slots, one per line. Ask marks a slot as asked, and Answer then fills every asked
 * slot in a single scan of the game records. Calls must go Player, then Ask, then Answer, and Last
 * only after Answer; a slot left at 0 means no game matched.
 */
#include "core/stats/GameStatsIndex.h"

#include "core/records/TableCount.h"
#include "core/records/Words.h"
#include "core/stats/GameStatsLines.h"
#include "core/util/Numbers.h"
#include "core/util/TableRanges.h"

namespace mk {
namespace {

std::uint32_t PlayerLine(std::uint32_t player, int line) {
    return player * 16u + static_cast<std::uint32_t>(line);
}

} // namespace

RosterStatuses::RosterStatuses(const RecordStore& store) {
    const int count = ShownCount(store.PlayerCount, PlayerCapacity);
    active_.reserve(static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i) {
        const PlayerRecord& entry = store.PlayerList[i];
        // try_emplace keeps the first entry of a repeated name, and later duplicates are ignored.
        active_.try_emplace(entry[PlayerField::Name], entry[PlayerField::Status] == PlayerStatus::Active);
    }
}

bool RosterStatuses::Active(std::string_view name) const {
    const auto found = active_.find(name);
    return found != active_.end() && found->second;
}

std::uint32_t LastGames::Player(std::string_view name) {
    // A new name takes the map's size as its number, so the third distinct name gets 2; a repeated
    // name keeps its number.
    const auto [at, added] = players_.try_emplace(name, static_cast<std::uint32_t>(players_.size()));
    if (added)
        last_.resize(last_.size() + 16, -1);
    return at->second;
}

int LastGames::Ask(std::uint32_t player, int line) {
    const std::uint32_t ticket = PlayerLine(player, line);
    // 0 marks the slot asked; it stays 0 when no game shows the best.
    last_[ticket] = 0;
    return static_cast<int>(ticket);
}

void LastGames::Answer(const RecordStore& store) {
    // With no player asked there is nothing to answer, and the scan is skipped.
    if (players_.empty())
        return;
    // Each range of games finds its answers, which are then taken in game order, so that a later game
    // with the score replaces an earlier one.
    const int games = ShownCount(store.GameCount, GameCapacity);
    std::vector<std::vector<std::pair<std::uint32_t, int>>> found(RangeCount(games)); // ticket, game
    ForRanges(games, [&](std::size_t part, int first, int last) {
        for (int k = first; k <= last; ++k) {
            const GameRecord& game = store.GameRecords[k];
            const auto player = players_.find(game[GameField::Player]);
            if (player == players_.end())
                continue;
            for (int line = 0; line < GameStatsLineCount; ++line) {
                const std::uint32_t ticket = PlayerLine(player->second, line);
                // Slots at -1 were never asked and are skipped.
                if (last_[ticket] < 0)
                    continue;
                const auto score = TryVal(game[GameStatsLines[static_cast<std::size_t>(line)].score]);
                // Scores are compared as numbers; a field that is no number never matches.
                if (score && *score == best_[static_cast<std::size_t>(line)])
                    found[part].emplace_back(ticket, k);
            }
        }
    });
    // Parts are applied in range order, each in game order, so the highest matching game number is
    // written last and stays.
    for (const auto& part : found)
        for (const auto& [ticket, k] : part)
            last_[ticket] = k;
}

} // namespace mk
