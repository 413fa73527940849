/*
 * Maps a count of completed games to a level word by threshold.
 */
#include "core/stats/ExperienceLevels.h"

#include <array>

namespace mk {

const std::string& ExperienceLevel(double completedGames) {
    struct Level {
        double from;
        std::string word;
    };
    static const std::array<Level, 6> levels{{{1000, "Senior"},
                                              {500, "Veteran"},
                                              {200, "Knowledgeable"},
                                              {100, "Been Around"},
                                              {50, "Played alittle"},
                                              {0, "Newbie"}}};
    // Thresholds run from highest down and the first one reached wins: 250 games misses 1000 and
    // 500, reaches 200, giving "Knowledgeable".
    for (const Level& level : levels)
        if (completedGames >= level.from)
            return level.word;
    // Reached only by a negative count or NaN, which gets "Newbie".
    return levels.back().word;
}

} // namespace mk
