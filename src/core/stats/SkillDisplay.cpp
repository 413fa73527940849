/*
 * Walks the grid with column_ and row_ as a cursor, adding each passed cell to score_ as it is
 * returned.
 */
#include "core/stats/SkillDisplay.h"

namespace mk {

std::optional<SkillDisplay::Cell> SkillDisplay::Tick() {
    if (finished_)
        return std::nullopt;
    if (column_ == 0) {
        column_ = 1;
        // Starting one row below the bottom lets the decrement below land on row 13.
        row_ = SkillLevelCount + 1;
    }
    --row_;
    const Cell cell{row_, column_, levels_[static_cast<std::size_t>(column_)] <= row_};
    if (cell.passed)
        ++score_;
    if (row_ == 1 && column_ == SkillCategoryCount) {
        finished_ = true;
    } else if (row_ == 1) {
        ++column_;
        row_ = SkillLevelCount + 1;
    }
    return cell;
}

} // namespace mk
