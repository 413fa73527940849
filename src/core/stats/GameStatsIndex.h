#pragma once
// The look-ups behind the game statistics' titles, so that a title costs the same whatever the number
// of records: whether a player's first roster entry is ACTIVE (the roster indexed in one pass), and a
// player's last game record showing a line's best (every question asked first, then all answered in
// one pass over the game records). Both keep views of the store's names, so the store must not change
// while they are used.

#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/records/World.h"
#include "core/stats/GameStatsLines.h"

namespace mk {

// The status of the first roster entry of each name.
class RosterStatuses {
  public:
    explicit RosterStatuses(const RecordStore& store);

    // Whether the first entry with exactly this name is "ACTIVE"; false for a name the roster lacks.
    bool Active(std::string_view name) const;

  private:
    std::unordered_map<std::string_view, bool> active_;
};

// For each line, the best single-game score of the qualified records; for each player asked about a
// line, his last game record with that score on it (the lines as GameStatsLines numbers them). Scores
// are compared as numbers ("30" and " 30.0" are the same score); a line score that is no number is no
// score at all.
class LastGames {
  public:
    explicit LastGames(const std::array<double, GameStatsLineCount>& best) : best_(best) {}

    // The number by which the player is asked about.
    std::uint32_t Player(std::string_view name);

    // Asks for the player's last game showing the line's best; the ticket reads the answer.
    int Ask(std::uint32_t player, int line);

    // Answers every question asked, in one pass over the game records.
    void Answer(const RecordStore& store);

    // The position of the game record asked for by the ticket; 0 when there is none.
    int Last(int ticket) const { return last_[static_cast<std::size_t>(ticket)]; }

  private:
    std::array<double, GameStatsLineCount> best_;
    std::unordered_map<std::string_view, std::uint32_t> players_; // the asked players, numbered
    std::vector<int> last_; // by player number times 16 plus line; -1 while not asked
};

} // namespace mk
