#include "core/stats/GameStatsIndex.h"

#include <bit>

#include "core/records/Words.h"
#include "core/stats/GameStatsLines.h"
#include "core/util/Numbers.h"

namespace mk {
namespace {

std::uint64_t Bits(double score) {
    // Minus zero is the same score as zero.
    return std::bit_cast<std::uint64_t>(score == 0 ? 0.0 : score);
}

std::uint64_t Mix(std::uint64_t score, std::uint32_t playerLine) {
    std::uint64_t h = score ^ (static_cast<std::uint64_t>(playerLine) * 0x9E3779B97F4A7C15ull);
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    return h;
}

std::uint32_t PlayerLine(int player, int line) {
    return static_cast<std::uint32_t>(player) * 16u + static_cast<std::uint32_t>(line);
}

} // namespace

RosterStatuses::RosterStatuses(const RecordStore& store) {
    active_.reserve(static_cast<std::size_t>(store.PlayerCount));
    for (int i = 1; i <= store.PlayerCount; ++i) {
        const PlayerRecord& entry = store.PlayerList[i];
        active_.try_emplace(entry[PlayerField::Name], entry[PlayerField::Status] == PlayerStatus::Active);
    }
}

bool RosterStatuses::Active(std::string_view name) const {
    const auto found = active_.find(name);
    return found != active_.end() && found->second;
}

LastGames::LastGames(const RecordStore& store) {
    const std::size_t scores = static_cast<std::size_t>(store.GameCount) * GameStatsLineCount;
    slots_.resize(std::bit_ceil(2 * scores + 2));
    players_.reserve(static_cast<std::size_t>(store.GameCount));
    // In record order, so that a later game of the same player, line and score replaces an earlier one.
    for (int k = 1; k <= store.GameCount; ++k) {
        const GameRecord& game = store.GameRecords[k];
        const int player =
            players_.try_emplace(game[GameField::Player], static_cast<int>(players_.size())).first->second;
        for (int line = 0; line < GameStatsLineCount; ++line) {
            const auto score = TryVal(game[GameStatsLines[static_cast<std::size_t>(line)].score]);
            if (!score)
                continue;
            const std::uint64_t bits = Bits(*score);
            const std::uint32_t playerLine = PlayerLine(player, line);
            Slot& slot = slots_[Find(bits, playerLine)];
            slot = {bits, playerLine, k};
        }
    }
}

int LastGames::PlayerNumber(std::string_view name) const {
    const auto found = players_.find(name);
    return found == players_.end() ? -1 : found->second;
}

int LastGames::Last(int player, int line, double score) const {
    if (player < 0)
        return 0;
    return slots_[Find(Bits(score), PlayerLine(player, line))].position;
}

std::size_t LastGames::Find(std::uint64_t score, std::uint32_t playerLine) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = Mix(score, playerLine) & mask;; at = (at + 1) & mask) {
        const Slot& slot = slots_[at];
        if (slot.position == 0 || (slot.score == score && slot.playerLine == playerLine))
            return at;
    }
}

} // namespace mk
