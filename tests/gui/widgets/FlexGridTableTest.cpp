// A grid's table put in at once, and rows taken out without a reset, as the record editor uses them.

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "common/TextRows.h"
#include "core/platform/RunTimeError.h"
#include "gui/widgets/FlexGrid.h"

namespace mk {
namespace {

using test::Rows;

class FlexGridTableTest : public ::testing::Test {
  protected:
    void SetUp() override {
        grid.Fill(3, Rows({{"", "Name", "Pts"}, {"1", "Ann", "7"}, {"2", "Bea", "9"}, {"3", "Cy", "4"}}));
        grid.resize(400, 300);
        grid.show();
    }
    void click(int row, int col) {
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect(row, col).center());
    }
    std::array<int, 4> selection() const { return {grid.Row(), grid.Col(), grid.RowSel(), grid.ColSel()}; }
    FlexGrid grid{nullptr, "msfData"};
};

TEST_F(FlexGridTableTest, AFilledTableHasNoCurrentCellUntilOneIsChosen) {
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.Cols(), 3);
    EXPECT_EQ(grid.TextMatrix(2, 1), "Bea");
    EXPECT_EQ(selection(), (std::array<int, 4>{-1, -1, -1, -1}));
    QSignalSpy events(&grid, &FlexGrid::SelectionEvent);
    click(1, 1); // the first cell is a change from none
    EXPECT_EQ(selection(), (std::array<int, 4>{1, 1, 1, 1}));
    EXPECT_EQ(events.count(), 1);
    grid.Fill(3, Rows({{"", "Name", "Pts"}, {"1", "Ann"}}));
    EXPECT_EQ(grid.TextMatrix(1, 2), ""); // a short row filled up
    QTest::keyClick(&grid, Qt::Key_Down); // an arrow starts at the first cell
    EXPECT_EQ(selection(), (std::array<int, 4>{1, 1, 1, 1}));
}

TEST_F(FlexGridTableTest, RemovedRowsTakeTheirCellsAlongWithoutAResetAndTheSelectionStaysInTheGrid) {
    QSignalSpy resets(grid.model(), &QAbstractItemModel::modelReset);
    QSignalSpy events(&grid, &FlexGrid::SelectionEvent);
    click(2, 2);
    events.clear();
    grid.RemoveItem(2);
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(2, 1), "Cy");
    EXPECT_EQ(selection(), (std::array<int, 4>{2, 2, 2, 2})); // now on the row that moved up
    EXPECT_EQ(events.count(), 0);
    grid.RemoveItem(2); // the last row: the selection moves up with the end of the grid
    EXPECT_EQ(selection(), (std::array<int, 4>{1, 2, 1, 2}));
    EXPECT_EQ(events.count(), 1);
    EXPECT_EQ(resets.count(), 0);
    EXPECT_THROW(grid.RemoveItem(2), RunTimeError);
    grid.Clear();
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.TextMatrix(0, 1), "");
    EXPECT_EQ(grid.TextMatrix(1, 1), "");
}

} // namespace
} // namespace mk
