#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "common/GridShown.h"
#include "core/platform/RunTimeError.h"
#include "gui/widgets/FlexGridFixture.h"

namespace mk {
namespace {

using FlexGridTest = test::FlexGridFixture;

TEST_F(FlexGridTest, KeepsTextThroughResizesAndRefusesCellsOutside) {
    grid.SetTextMatrix(0, 1, "1");
    grid.SetTextMatrix(4, 3, "Vok's Run");
    grid.SetRows(8);
    EXPECT_EQ(grid.TextMatrix(0, 1), "1");
    EXPECT_EQ(grid.TextMatrix(4, 3), "Vok's Run");
    EXPECT_EQ(grid.TextMatrix(7, 3), "");
    grid.SetCols(2);
    EXPECT_EQ(grid.TextMatrix(0, 1), "1");
    EXPECT_THROW(grid.TextMatrix(0, 2), RunTimeError);
    EXPECT_THROW(grid.SetTextMatrix(8, 0, "x"), RunTimeError);
    EXPECT_THROW(grid.SetRow(-1), RunTimeError);
    EXPECT_EQ(grid.ColWidth(0), 1500);
}

TEST_F(FlexGridTest, UserSelectionsFireOnceAndOnlyOnARealChange) {
    QSignalSpy events(&grid, &FlexGrid::SelectionEvent);
    struct Case {
        const char* what;
        int row, col;
        std::array<int, 4> expected; // Row, Col, RowSel, ColSel
        int events;
    } cases[] = {
        {"a cell", 3, 2, {3, 2, 3, 2}, 1},
        {"the same cell again", 3, 2, {3, 2, 3, 2}, 0},
        {"a heading column: the whole row", 2, 0, {2, 1, 2, 3}, 1},
        {"a heading row: the whole column", 0, 3, {1, 3, 4, 3}, 1},
        {"the corner: every cell", 0, 0, {1, 1, 4, 3}, 1},
    };
    for (const auto& c : cases) {
        events.clear();
        click(c.row, c.col);
        EXPECT_EQ(selection(), c.expected) << c.what;
        EXPECT_EQ(events.count(), c.events) << c.what;
    }
    events.clear();
    drag(1, 1, 3, 2);
    EXPECT_EQ(selection(), (std::array<int, 4>{1, 1, 3, 2}));
    EXPECT_EQ(events.count(), 2); // the press, then the drag to another cell
}

TEST_F(FlexGridTest, CodeMovingTheSelectionFiresForEachRealChange) {
    QSignalSpy events(&grid, &FlexGrid::SelectionEvent);
    grid.SetRow(1); // already there: no event
    grid.SetCol(1);
    EXPECT_EQ(events.count(), 0);
    grid.SetRowSel(4);
    EXPECT_EQ(events.count(), 1);
    grid.SetColSel(3);
    EXPECT_EQ(events.count(), 2);
    EXPECT_EQ(selection(), (std::array<int, 4>{1, 1, 4, 3}));
    grid.SetRow(2); // collapses the rows of the range to the new current row
    EXPECT_EQ(selection(), (std::array<int, 4>{2, 1, 2, 3}));
    grid.SetCol(3);
    EXPECT_EQ(selection(), (std::array<int, 4>{2, 3, 2, 3}));
    EXPECT_EQ(events.count(), 4);
}

TEST_F(FlexGridTest, AHandlerThatMovesTheSelectionAgainIsNotCalledBackForIt) {
    // Row and Col collapse the range, so a handler re-selecting a range would otherwise chase itself.
    int calls = 0;
    QObject::connect(&grid, &FlexGrid::SelectionEvent, [&] {
        ++calls;
        grid.SetRow(0);
        grid.SetCol(2);
        grid.SetRowSel(2);
        grid.SetColSel(2);
    });
    click(3, 3);
    EXPECT_EQ(selection(), (std::array<int, 4>{0, 2, 2, 2}));
    EXPECT_EQ(calls, 1);
    click(1, 1);
    EXPECT_EQ(selection(), (std::array<int, 4>{0, 2, 2, 2}));
    EXPECT_EQ(calls, 2);
}

TEST_F(FlexGridTest, ArrowKeysMoveTheCurrentCellBelowTheHeadings) {
    click(1, 1);
    QSignalSpy events(&grid, &FlexGrid::SelectionEvent);
    QTest::keyClick(&grid, Qt::Key_Up); // the heading row is not a cell to move to
    EXPECT_EQ(events.count(), 0);
    QTest::keyClick(&grid, Qt::Key_Down);
    QTest::keyClick(&grid, Qt::Key_Right);
    EXPECT_EQ(selection(), (std::array<int, 4>{2, 2, 2, 2}));
    EXPECT_EQ(events.count(), 2);
}

// Scrolled to the far end, the fixed row and column are still drawn over the cells' edges, a click on
// them selects as a click on a heading does, and the arrow keys bring a cell back into view clear of
// them.
TEST_F(FlexGridTest, TheFixedRowAndColumnStayInViewWhileTheCellsScrollUnderThem) {
    makeLarge();
    QScrollBar& down = *grid.verticalScrollBar();
    QScrollBar& across = *grid.horizontalScrollBar();
    down.setValue(down.maximum());
    across.setValue(across.maximum());
    ASSERT_GT(down.value(), 0);
    ASSERT_GT(across.value(), 0);
    EXPECT_TRUE(test::ShowsHeading(grid, 0, 11));
    EXPECT_TRUE(test::ShowsHeading(grid, 39, 0));
    EXPECT_TRUE(test::ShowsHeading(grid, 0, 0));

    click(0, 11);
    EXPECT_EQ(selection(), (std::array<int, 4>{1, 11, 39, 11}));
    click(39, 0);
    EXPECT_EQ(selection(), (std::array<int, 4>{39, 1, 39, 11}));
    click(39, 11);
    EXPECT_EQ(selection(), (std::array<int, 4>{39, 11, 39, 11}));

    for (int i = 0; i < 38; ++i)
        QTest::keyClick(&grid, Qt::Key_Up);
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(&grid, Qt::Key_Left);
    ASSERT_EQ(selection(), (std::array<int, 4>{1, 1, 1, 1}));
    EXPECT_GT(grid.CellRect(1, 1).top(), grid.CellRect(0, 1).bottom());
    EXPECT_GT(grid.CellRect(1, 1).left(), grid.CellRect(1, 0).right());
    EXPECT_TRUE(grid.viewport()->rect().contains(grid.CellRect(1, 1)));
}

} // namespace
} // namespace mk
