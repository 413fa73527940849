#pragma once
// A grid in a window beside a text box (somewhere for the focus to go), with what the grid's tests read
// back: the selection, the current cell Qt keeps, and what the screen shows against a fresh drawing.

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <array>
#include <gtest/gtest.h>
#include <string>

#include "gui/widgets/FlexGrid.h"

namespace mk::test {

class FlexGridFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        window.resize(400, 340);
        grid.setGeometry(0, 0, 400, 300);
        other.setGeometry(0, 310, 100, 24);
        grid.SetRows(5);
        grid.SetCols(4);
        grid.SetColWidth(0, 1500);
        for (int c = 1; c < 4; ++c)
            grid.SetColWidth(c, 600);
        window.show();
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
        QCoreApplication::processEvents(); // the view lays out its new rows
    }
    // The window shown, active and painted, the grid holding the keyboard focus.
    void focusGrid() {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        grid.setFocus();
        QCoreApplication::processEvents();
        ASSERT_TRUE(grid.hasFocus());
    }

    std::array<int, 4> selection() const { return {grid.Row(), grid.Col(), grid.RowSel(), grid.ColSel()}; }
    // Qt's current index, as (row, column).
    std::array<int, 2> qtCurrent() const { return {grid.currentIndex().row(), grid.currentIndex().column()}; }

    // What the screen shows of the grid now, painted step by step, and the grid drawn afresh.
    QImage onScreen() {
        QCoreApplication::processEvents();
        const QRect at(grid.mapTo(&window, QPoint(0, 0)), grid.size());
        return window.screen()
            ->grabWindow(window.winId())
            .toImage()
            .copy(at)
            .convertToFormat(QImage::Format_RGB32);
    }
    QImage fresh() { return grid.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    QWidget window;
    FlexGrid& grid = *new FlexGrid(&window, "msfTest");
    QLineEdit& other = *new QLineEdit(&window);
};

// The pixels in which two drawings of the same widget differ, as one rectangle around them (empty when
// they are the same).
inline QRect Differences(const QImage& a, const QImage& b) {
    QRect around;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                around |= QRect(x, y, 1, 1);
    return around;
}

} // namespace mk::test
