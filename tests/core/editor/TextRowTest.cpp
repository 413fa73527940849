/*
 * Drives one TextRow through a chain of edits, each working on the row the previous edit left, and
 * checks every cell after each edit. A cell that grows, shrinks, fills or empties must never shift
 * or alter its neighbours.
 */
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/editor/TextRow.h"

namespace mk {
namespace {

TEST(TextRowTest, CellsKeepTheirNeighboursThroughEveryChange) {
    TextRow row;
    for (const char* cell : {"1", "Ann", "", "4242"})
        row.append(cell);
    struct Step {
        const char* what;
        std::function<void(TextRow&)> change;
        std::vector<std::string> cells;
    };
    // Steps run in order on the same row, so each expected list assumes all the earlier steps.
    // Resize pads new cells with empty text, and clear empties the cells but keeps all four.
    const Step steps[] = {
        {"a cell grows", [](TextRow& r) { r.set(1, "Annabel"); }, {"1", "Annabel", "", "4242"}},
        {"a cell shrinks", [](TextRow& r) { r.set(1, "A"); }, {"1", "A", "", "4242"}},
        {"an empty cell filled", [](TextRow& r) { r.set(2, "x;y"); }, {"1", "A", "x;y", "4242"}},
        {"the last cell emptied", [](TextRow& r) { r.set(3, ""); }, {"1", "A", "x;y", ""}},
        {"cut", [](TextRow& r) { r.resize(2); }, {"1", "A"}},
        {"filled up", [](TextRow& r) { r.resize(4); }, {"1", "A", "", ""}},
        {"emptied", [](TextRow& r) { r.clear(); }, {"", "", "", ""}},
    };
    for (const Step& step : steps) {
        step.change(row);
        ASSERT_EQ(row.size(), static_cast<int>(step.cells.size())) << step.what;
        for (int col = 0; col < row.size(); ++col)
            EXPECT_EQ(row[col], step.cells[static_cast<std::size_t>(col)]) << step.what;
    }
}

} // namespace
} // namespace mk
