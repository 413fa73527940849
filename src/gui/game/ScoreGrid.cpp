#include "gui/game/ScoreGrid.h"

#include "core/util/Numbers.h"

namespace mk {

void LayOutSeatColumns(FlexGrid& grid) {
    for (int seat = 1; seat <= 4; ++seat) {
        grid.SetTextMatrix(0, seat, IntText(seat));
        grid.SetColWidth(seat, 600);
    }
}

// By current row, current column, selection-end row and selection-end column, in that order.
void SelectSeatColumn(FlexGrid& grid, int seat, int lastRow) {
    grid.SetRow(0);
    grid.SetCol(seat);
    grid.SetRowSel(lastRow);
    grid.SetColSel(seat);
}

} // namespace mk
