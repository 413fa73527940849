#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

#include "common/GridShown.h"
#include "core/platform/RunTimeError.h"
#include "gui/widgets/FlexGrid.h"

namespace mk {
namespace {

class FlexGridTest : public ::testing::Test {
  protected:
    void SetUp() override {
        grid.SetRows(5);
        grid.SetCols(4);
        grid.SetColWidth(0, 1500);
        for (int c = 1; c < 4; ++c)
            grid.SetColWidth(c, 600);
        grid.resize(400, 300);
        grid.show();
    }
    void click(int row, int col) {
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect(row, col).center());
    }
    void drag(int fromRow, int fromCol, int toRow, int toCol) {
        QPoint from = grid.CellRect(fromRow, fromCol).center(), to = grid.CellRect(toRow, toCol).center();
        QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, from);
        QMouseEvent move(QEvent::MouseMove, to, grid.viewport()->mapToGlobal(to), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid.viewport(), &move);
        QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, to);
    }
    // Forty rows and twelve columns, more than the grid shows at once either way, each cell naming itself.
    void makeLarge() {
        grid.SetRows(40);
        grid.SetCols(12);
        for (int c = 1; c < 12; ++c)
            grid.SetColWidth(c, 900);
        for (int r = 0; r < 40; ++r)
            for (int c = 0; c < 12; ++c)
                grid.SetTextMatrix(r, c, std::to_string(r) + ":" + std::to_string(c));
    }
    std::array<int, 4> selection() const { return {grid.Row(), grid.Col(), grid.RowSel(), grid.ColSel()}; }

    FlexGrid grid{nullptr, "msfTest"};
};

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
    QCoreApplication::processEvents(); // the view lays out its new rows
    // Qt frames its own current cell (the corner, given with the keyboard focus) in a focused grid.
    grid.clearFocus();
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

// Scrolling moves what is already on the screen and draws only what comes into view: the screen then
// shows what drawing the grid afresh shows, the fixed row and column where they stand.
TEST_F(FlexGridTest, WhatScrollingLeavesOnTheScreenIsWhatAFreshDrawingShows) {
    makeLarge();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    QScrollBar& down = *grid.verticalScrollBar();
    QScrollBar& across = *grid.horizontalScrollBar();
    const struct {
        QScrollBar* bar;
        int by;
    } steps[] = {{&down, 5},    {&down, 17},   {&across, 20}, {&down, -9},
                 {&across, 33}, {&across, -7}, {&down, 40}};
    for (const auto& step : steps) {
        step.bar->setValue(step.bar->value() + step.by);
        QCoreApplication::processEvents();
        const QImage onScreen =
            grid.screen()->grabWindow(grid.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage fresh = grid.grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(onScreen.size(), fresh.size());
        EXPECT_TRUE(onScreen == fresh) << "after a step of " << step.by;
    }
}

} // namespace
} // namespace mk
