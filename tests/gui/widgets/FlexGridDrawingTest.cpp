// What the grid leaves on the screen: after every scroll step, and after a heading's text changes while
// the cells are scrolled under it, the screen shows what drawing the grid afresh shows; and the headings
// drawn over the scrolled cells look as the view draws them, at every scale.

#include <QRandomGenerator>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "gui/widgets/FlexGridFixture.h"

namespace mk {
namespace {

using FlexGridDrawingTest = test::FlexGridFixture;

// A seeded walk of steps down and across, small steps back toward the start among them, by the pixel
// and by whole rows and columns. The focus is elsewhere: the focus frame's shading comes out a shade
// apart where a repaint cuts through it, with or without headings.
TEST_F(FlexGridDrawingTest, EveryScrollStepLeavesWhatAFreshDrawingShows) {
    makeLarge();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    other.setFocus();
    for (const auto mode : {QAbstractItemView::ScrollPerPixel, QAbstractItemView::ScrollPerItem}) {
        const bool perPixel = mode == QAbstractItemView::ScrollPerPixel;
        SCOPED_TRACE(perPixel ? "by the pixel" : "by the item");
        grid.setVerticalScrollMode(mode);
        grid.setHorizontalScrollMode(mode);
        QRandomGenerator random(20261213);
        for (int step = 0; step < 100; ++step) {
            QScrollBar& bar = random.bounded(2) ? *grid.verticalScrollBar() : *grid.horizontalScrollBar();
            const int by = perPixel ? random.bounded(-20, 21) : random.bounded(-2, 3);
            bar.setValue(bar.value() + by);
            ASSERT_EQ(onScreen(), fresh())
                << "step " << step << ": " << by << (&bar == grid.verticalScrollBar() ? " down" : " across");
        }
    }
}

TEST_F(FlexGridDrawingTest, AHeadingsNewTextShowsWhereTheHeadingStands) {
    makeLarge();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    grid.verticalScrollBar()->setValue(100);
    grid.horizontalScrollBar()->setValue(150);
    const int row = grid.rowAt(grid.viewport()->height() / 2),
              col = grid.columnAt(grid.viewport()->width() / 2);
    ASSERT_EQ(onScreen(), fresh());
    grid.SetTextMatrix(0, col, "Renamed");
    grid.SetTextMatrix(row, 0, "Renumbered");
    grid.SetTextMatrix(0, 0, "Corner");
    EXPECT_EQ(onScreen(), fresh());
}

// The grid drawn into an image at a device pixel ratio, as a screen at that scale shows it.
QImage Drawn(QWidget& widget, qreal ratio) {
    QImage image((QSizeF(widget.size()) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    widget.render(&image);
    return image;
}

// Unscrolled, the view draws the label row and the corner itself; scrolled, they are drawn over the
// cells: pixel for pixel the same, grid lines included (at a fractional scale the view's lines sit half a
// pixel in).
TEST_F(FlexGridDrawingTest, HeadingsOverTheScrolledCellsLookAsTheViewDrawsThem) {
    makeLarge();
    QScrollBar& down = *grid.verticalScrollBar();
    QScrollBar& across = *grid.horizontalScrollBar();
    const QPoint viewport = grid.viewport()->mapTo(&grid, QPoint(0, 0));
    // The label row over the first three columns, the corner among them; and the corner alone.
    const QRect labels =
        grid.CellRect(0, 0).united(grid.CellRect(0, 2)).adjusted(0, 0, 1, 1).translated(viewport);
    const QRect corner = grid.CellRect(0, 0).adjusted(0, 0, 1, 1).translated(viewport);
    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        const auto pixels = [ratio](const QImage& image, const QRect& area) {
            return image.copy(QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio).toRect());
        };
        down.setValue(0);
        across.setValue(0);
        const QImage byTheView = Drawn(grid, ratio);
        down.setValue(37);
        const QImage scrolledDown = Drawn(grid, ratio);
        across.setValue(23);
        const QImage scrolledBoth = Drawn(grid, ratio);
        EXPECT_EQ(pixels(scrolledDown, labels), pixels(byTheView, labels));
        EXPECT_EQ(pixels(scrolledBoth, corner), pixels(byTheView, corner));
    }
}

} // namespace
} // namespace mk
