#pragma once
// Reading what a grid shows a player.

#include <QImage>
#include <QPalette>
#include <QWidget>
#include <string>

#include <gtest/gtest.h>

#include "gui/widgets/FlexGrid.h"

namespace mk::test {

// Whether the grid shows a heading cell as it stands: whole inside the viewport, in the headings' colour
// and with its text drawn on it.
inline ::testing::AssertionResult ShowsHeading(FlexGrid& grid, int row, int col) {
    const std::string cellName = "(" + std::to_string(row) + ", " + std::to_string(col) + ")";
    const QRect cell = grid.CellRect(row, col);
    if (!grid.viewport()->rect().contains(cell))
        return ::testing::AssertionFailure() << cellName << " lies outside the viewport";
    const QImage shown = grid.grab().toImage();
    // Inside the margins, clear of the grid lines.
    const QRect inside = cell.translated(grid.viewport()->mapTo(&grid, QPoint(0, 0))).adjusted(2, 2, -2, -2);
    const QColor heading = grid.palette().color(QPalette::Button);
    if (shown.pixelColor(inside.topLeft()) != heading)
        return ::testing::AssertionFailure() << cellName << " is not drawn as a heading";
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (shown.pixelColor(x, y) != heading)
                return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << cellName << " shows no text";
}

} // namespace mk::test
