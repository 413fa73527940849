#pragma once
// The look-ups behind the game statistics' titles, so that a title costs the same whatever the number
// of records: whether a player's first roster entry is ACTIVE (the roster indexed in one pass), and a
// player's last game record with a given score on a line (every question asked first, then all
// answered in one pass over the game records). Both keep views of the store's names, so the store
// must not change while they are used.

#include <cstdint>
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

// Each asked player's last game record with a score on a line, the lines as GameStatsLines numbers
// them. Scores are compared as numbers ("30" and " 30.0" are the same score); a line score that is no
// number is no score at all.
class LastGames {
  public:
    // The number by which the player is asked about.
    std::uint32_t Player(std::string_view name);

    // Asks for the player's last game with the score on the line. The same question gets the same
    // ticket, by which Last reads the answer once Answer has run.
    int Ask(std::uint32_t player, int line, double score);

    // Answers every question asked, in one pass over the game records.
    void Answer(const RecordStore& store);

    // The position of the game record asked for by the ticket; 0 when there is none.
    int Last(int ticket) const { return answers_[static_cast<std::size_t>(ticket)]; }

  private:
    // A question in the open-addressed table of questions, a power of two in size and at most half full.
    struct Question {
        std::uint64_t score = 0;      // the score's bits
        std::uint32_t playerLine = 0; // player number times 16 plus line
        int ticket = -1;              // -1: the slot is free
    };
    // The slot of the question, or the free slot where it belongs.
    std::size_t Slot(std::uint32_t playerLine, std::uint64_t score) const;
    void Grow();

    // The question asked last about a player's line: asked again at once, it is answered without the
    // table (a line's best, which the titles ask about, only ever rises).
    struct Latest {
        std::uint64_t score = 0;
        int ticket = -1; // -1: nothing asked about the line
    };

    std::unordered_map<std::string_view, std::uint32_t> players_; // the asked players, numbered
    std::vector<Latest> latest_;                                  // by player line
    std::vector<Question> questions_ = std::vector<Question>(64);
    std::vector<int> answers_; // by ticket
};

} // namespace mk
