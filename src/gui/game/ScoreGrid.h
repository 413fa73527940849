#pragma once
// What the board's three score grids share: seats 1 to 4 across, one column each.

#include "gui/widgets/FlexGrid.h"

namespace mk {

// The seats' column headings and widths.
void LayOutSeatColumns(FlexGrid& grid);
// Selects the seat's whole column, from the heading down to lastRow.
void SelectSeatColumn(FlexGrid& grid, int seat, int lastRow);

} // namespace mk
