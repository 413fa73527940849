// The keys move the one current cell: Qt's current index is the grid's Row and Col, it stays in the cells
// below the headings, the cell a key reaches is scrolled clear of them, and the focus frame marks that
// cell alone.

#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "common/TextRows.h"
#include "gui/widgets/FlexGridFixture.h"

namespace mk {
namespace {

using FlexGridKeysTest = test::FlexGridFixture;

constexpr int Any = -1; // the scroll bar may stand anywhere
constexpr int End = -2; // the scroll bar at its far end

TEST_F(FlexGridKeysTest, EveryKeyThatMovesACellMovesTheCurrentCellIntoViewBelowTheHeadings) {
    makeLarge();
    focusGrid();
    QScrollBar& down = *grid.verticalScrollBar();
    QScrollBar& across = *grid.horizontalScrollBar();
    // Each selection event finds Qt's current index on the current cell.
    int events = 0;
    QObject::connect(&grid, &FlexGrid::SelectionEvent, [&] {
        ++events;
        EXPECT_EQ(qtCurrent(), (std::array<int, 2>{grid.Row(), grid.Col()}));
    });
    const struct Case {
        const char* what;
        int fromRow, fromCol;
        bool fromFarEnd; // the view scrolled to the far end both ways first, else at the top left
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int presses;
        int row, col;         // the current cell then
        int downAt, acrossAt; // the scroll bars then
    } cases[] = {
        {"Ctrl+Home", 39, 11, true, Qt::Key_Home, Qt::ControlModifier, 1, 1, 1, 0, 0},
        {"Ctrl+Home on the first cell", 1, 1, true, Qt::Key_Home, Qt::ControlModifier, 1, 1, 1, 0, 0},
        {"Home", 39, 11, true, Qt::Key_Home, {}, 1, 39, 1, End, 0},
        {"End", 20, 1, false, Qt::Key_End, {}, 1, 20, 11, Any, End},
        {"Ctrl+End", 1, 1, false, Qt::Key_End, Qt::ControlModifier, 1, 39, 11, End, End},
        {"PageUp to the first row", 39, 11, true, Qt::Key_PageUp, {}, 6, 1, 11, 0, End},
        {"PageDown to the last row", 1, 1, false, Qt::Key_PageDown, {}, 6, 39, 1, End, 0},
        {"Up on the first row", 1, 6, true, Qt::Key_Up, {}, 1, 1, 6, 0, Any},
        {"Left on the first column", 6, 1, true, Qt::Key_Left, {}, 1, 6, 1, Any, 0},
        {"Down", 20, 6, true, Qt::Key_Down, {}, 1, 21, 6, Any, Any},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        down.setValue(0);
        across.setValue(0);
        grid.SetRow(c.fromRow); // as a screen sets it: the view stays where it is
        grid.SetCol(c.fromCol);
        EXPECT_EQ(qtCurrent(), (std::array<int, 2>{c.fromRow, c.fromCol}));
        if (c.fromFarEnd) {
            down.setValue(down.maximum());
            across.setValue(across.maximum());
        }
        events = 0;
        for (int i = 0; i < c.presses; ++i)
            QTest::keyClick(&grid, c.key, c.modifiers);

        EXPECT_EQ(selection(), (std::array<int, 4>{c.row, c.col, c.row, c.col}));
        EXPECT_EQ(qtCurrent(), (std::array<int, 2>{c.row, c.col}));
        EXPECT_EQ(events > 0, c.row != c.fromRow || c.col != c.fromCol);
        const auto at = [](int expected, const QScrollBar& bar) {
            return expected == End ? bar.maximum() : expected;
        };
        if (c.downAt != Any) {
            EXPECT_EQ(down.value(), at(c.downAt, down));
        }
        if (c.acrossAt != Any) {
            EXPECT_EQ(across.value(), at(c.acrossAt, across));
        }
        const QRect cell = grid.CellRect(c.row, c.col);
        EXPECT_TRUE(grid.viewport()->rect().contains(cell));
        EXPECT_GT(cell.top(), grid.CellRect(0, c.col).bottom());
        EXPECT_GT(cell.left(), grid.CellRect(c.row, 0).right());
        // The focus frame went with the cell and left nothing behind.
        EXPECT_EQ(onScreen(), fresh());
    }
}

TEST_F(FlexGridKeysTest, ThePageKeysMoveFromTheClickedCell) {
    makeLarge();
    focusGrid();
    click(5, 3);
    QTest::keyClick(&grid, Qt::Key_PageDown);
    EXPECT_GT(grid.Row(), 5);
    EXPECT_EQ(grid.Col(), 3);
    EXPECT_EQ(qtCurrent(), (std::array<int, 2>{grid.Row(), grid.Col()}));
}

// A table put in has no current cell: taking the focus makes none, a typed letter moves none, Tab leaves
// the grid; an arrow starts at the first cell below the headings. Qt's search by letter would look down
// the current cell's column (the first one while there is none) for a text the letters typed begin, and
// make the cell it finds current, a heading too. Qt joins letters into one word only within its
// keyboard interval; with the interval at nothing, each letter here would find a cell.
TEST_F(FlexGridKeysTest, TheFocusAndTypedLettersMakeNoCurrentCell) {
    grid.Fill(3, test::Rows({{"", "Name", "Pts"}, {"1", "Ann", "7"}, {"2", "Bea", "9"}}));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QSignalSpy events(&grid, &FlexGrid::SelectionEvent);
    const auto type = [&](char letter) { QTest::keyClick(&grid, letter, Qt::NoModifier, 2); };
    other.setFocus();
    QTest::keyClick(&other, Qt::Key_Backtab);
    ASSERT_TRUE(grid.hasFocus());
    const int interval = QApplication::keyboardInputInterval();
    QApplication::setKeyboardInputInterval(0);
    type('2'); // the heading column's "2"
    EXPECT_EQ(selection(), (std::array<int, 4>{-1, -1, -1, -1}));
    EXPECT_FALSE(grid.currentIndex().isValid());
    EXPECT_EQ(events.count(), 0);
    QTest::keyClick(&grid, Qt::Key_Right);
    EXPECT_EQ(selection(), (std::array<int, 4>{1, 1, 1, 1}));
    EXPECT_EQ(events.count(), 1);
    for (const char letter : {'B', 'N'}) { // "Bea" below the current cell, "Name" in the heading row
        SCOPED_TRACE(letter);
        type(letter);
        EXPECT_EQ(selection(), (std::array<int, 4>{1, 1, 1, 1}));
        EXPECT_EQ(qtCurrent(), (std::array<int, 2>{1, 1}));
        EXPECT_EQ(events.count(), 1);
    }
    QApplication::setKeyboardInputInterval(interval);
    QTest::keyClick(&grid, Qt::Key_Tab);
    EXPECT_TRUE(other.hasFocus());
    EXPECT_EQ(selection(), (std::array<int, 4>{1, 1, 1, 1}));
}

// Focused or not, the grid looks the same but for the focus frame on the current cell; a current cell
// that a screen put on a heading (the board's column highlight starts in the label row) shows none,
// where the view draws the heading and where it stands over the scrolled cells.
TEST_F(FlexGridKeysTest, TheFocusFrameMarksTheCurrentCellAloneNeverAHeading) {
    makeLarge();
    focusGrid();
    QScrollBar& down = *grid.verticalScrollBar();
    QScrollBar& across = *grid.horizontalScrollBar();
    const QPoint viewport = grid.viewport()->mapTo(&grid, QPoint(0, 0));
    const auto setByScreen = [&](int row, int col) {
        return [&grid = grid, row, col] {
            grid.SetRow(row);
            grid.SetCol(col);
            grid.SetRowSel(39);
            grid.SetColSel(col);
        };
    };
    const struct {
        const char* what;
        bool scrolled; // to the far end both ways, else at the top left
        std::function<void()> move;
        bool onHeading;
    } cases[] = {
        {"Ctrl+End", true, [&] { QTest::keyClick(&grid, Qt::Key_End, Qt::ControlModifier); }, false},
        {"Home", true, [&] { QTest::keyClick(&grid, Qt::Key_Home); }, false},
        {"Down", false, [&] { QTest::keyClick(&grid, Qt::Key_Down); }, false},
        {"the label row", false, setByScreen(0, 3), true},
        {"the label row, scrolled", true, setByScreen(0, 11), true},
        {"the corner", false, setByScreen(0, 0), true},
        {"the corner, scrolled", true, setByScreen(0, 0), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        down.setValue(c.scrolled ? down.maximum() : 0);
        across.setValue(c.scrolled ? across.maximum() : 0);
        grid.setFocus();
        c.move();
        const QImage focused = onScreen();
        EXPECT_EQ(focused, fresh());
        other.setFocus();
        const QRect frame = test::Differences(focused, onScreen());
        EXPECT_EQ(frame.isEmpty(), c.onHeading) << "focus frame around " << frame.x() << "," << frame.y();
        if (!c.onHeading) {
            EXPECT_TRUE(grid.CellRect(grid.Row(), grid.Col()).translated(viewport).contains(frame));
        }
    }
}

} // namespace
} // namespace mk
