#pragma once
// The skill evaluation's grid filled one cell a tick: column by column (the categories 1 to 8), each
// column from the "Sorry" row (13) up to the "God-like" row (1), 104 ticks in all. A cell passes when
// its category's level is at most its row; the score counts the passed cells.

#include <optional>
#include <string>

#include "core/stats/SkillRules.h"

namespace mk {

inline const std::string PassedCell = "passed";
inline const std::string FailedCell = "failed";

class SkillDisplay {
  public:
    explicit SkillDisplay(const SkillLevels& levels) : levels_(levels) {}

    struct Cell {
        int row;
        int col;
        bool passed;
    };

    // The next cell; nothing once the last cell ("God-like", "Min Game") is written.
    std::optional<Cell> Tick();
    bool Finished() const { return finished_; }
    int Score() const { return score_; }

  private:
    SkillLevels levels_;
    int column_ = 0;
    int row_ = 0;
    int score_ = 0;
    bool finished_ = false;
};

} // namespace mk
