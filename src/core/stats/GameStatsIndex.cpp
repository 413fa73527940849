#include "core/stats/GameStatsIndex.h"

#include <bit>

#include "core/records/Words.h"
#include "core/stats/GameStatsLines.h"
#include "core/stats/GameStatsParts.h"
#include "core/util/Numbers.h"

namespace mk {
namespace {

std::uint64_t Bits(double score) {
    // Minus zero is the same score as zero.
    return std::bit_cast<std::uint64_t>(score == 0 ? 0.0 : score);
}

std::uint32_t PlayerLine(std::uint32_t player, int line) {
    return player * 16u + static_cast<std::uint32_t>(line);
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

std::size_t LastGames::Slot(std::uint32_t playerLine, std::uint64_t score) const {
    std::uint64_t h = score ^ (static_cast<std::uint64_t>(playerLine) * 0x9E3779B97F4A7C15ull);
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    const std::size_t mask = questions_.size() - 1;
    for (std::size_t at = static_cast<std::size_t>(h) & mask;; at = (at + 1) & mask) {
        const Question& question = questions_[at];
        if (question.ticket < 0 || (question.score == score && question.playerLine == playerLine))
            return at;
    }
}

void LastGames::Grow() {
    std::vector<Question> asked(questions_.size() * 2);
    asked.swap(questions_);
    for (const Question& question : asked)
        if (question.ticket >= 0)
            questions_[Slot(question.playerLine, question.score)] = question;
}

std::uint32_t LastGames::Player(std::string_view name) {
    const auto [at, added] = players_.try_emplace(name, static_cast<std::uint32_t>(players_.size()));
    if (added)
        latest_.resize(latest_.size() + 16);
    return at->second;
}

int LastGames::Ask(std::uint32_t player, int line, double score) {
    const std::uint32_t playerLine = PlayerLine(player, line);
    const std::uint64_t bits = Bits(score);
    Latest& latest = latest_[playerLine];
    if (latest.ticket >= 0 && latest.score == bits)
        return latest.ticket;
    Question& question = questions_[Slot(playerLine, bits)];
    if (question.ticket < 0) {
        question = {bits, playerLine, static_cast<int>(answers_.size())};
        answers_.push_back(0);
    }
    latest = {bits, question.ticket};
    if (2 * answers_.size() > questions_.size())
        Grow();
    return latest.ticket;
}

void LastGames::Answer(const RecordStore& store) {
    if (answers_.empty())
        return;
    // Each range of games finds its answers, which are then taken in game order, so that a later game
    // with the score replaces an earlier one.
    std::vector<std::vector<std::pair<int, int>>> found(RangeCount(store.GameCount)); // ticket, game
    ForRanges(store.GameCount, [&](std::size_t part, int first, int last) {
        for (int k = first; k <= last; ++k) {
            const GameRecord& game = store.GameRecords[k];
            const auto player = players_.find(game[GameField::Player]);
            if (player == players_.end())
                continue;
            for (int line = 0; line < GameStatsLineCount; ++line) {
                const std::uint32_t playerLine = PlayerLine(player->second, line);
                if (latest_[playerLine].ticket < 0)
                    continue;
                const auto score = TryVal(game[GameStatsLines[static_cast<std::size_t>(line)].score]);
                if (!score)
                    continue;
                const int ticket = questions_[Slot(playerLine, Bits(*score))].ticket;
                if (ticket >= 0)
                    found[part].emplace_back(ticket, k);
            }
        }
    });
    for (const auto& part : found)
        for (const auto& [ticket, k] : part)
            answers_[static_cast<std::size_t>(ticket)] = k;
}

} // namespace mk
