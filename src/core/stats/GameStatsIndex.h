#pragma once
// The look-ups behind the game statistics' titles, each made in one pass over its table, so that a
// title costs the same whatever the number of records: whether a player's first roster entry is
// ACTIVE, and a player's last game record with a given score on a line. Both point into the record
// store they were made from, which must not change while they are used.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/records/World.h"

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

// Each player's last game record for every line and score, the lines as GameStatsLines numbers them.
// Scores are compared as numbers ("30" and " 30.0" are the same score); one that is no number is no
// score at all.
class LastGames {
  public:
    explicit LastGames(const RecordStore& store);

    // A number for the player's name, the same for every look-up; -1 when he has no game record.
    int PlayerNumber(std::string_view name) const;

    // The position of the player's last game record whose score on the line is the value; 0 when none.
    int Last(int player, int line, double score) const;

  private:
    struct Slot {
        std::uint64_t score = 0;      // the value's bits
        std::uint32_t playerLine = 0; // player number times 16 plus line
        std::int32_t position = 0;    // 0: the slot is free
    };
    std::size_t Find(std::uint64_t score, std::uint32_t playerLine) const;

    std::unordered_map<std::string_view, int> players_;
    std::vector<Slot> slots_; // open addressing, a power of two at most half full
};

} // namespace mk
