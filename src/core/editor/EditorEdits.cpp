/*
 * Turns a grid selection into what the editor shows and guards the two edits, cell writes and row
 * removals, against the label row, the number column and unstorable text.
 */
#include "core/editor/EditorEdits.h"

#include "core/platform/CodePage.h"

namespace mk {

SelectionShown ShowSelection(const EditorCells& cells, int rowSel, int colSel) {
    SelectionShown shown;
    if (rowSel >= 1)
        shown.record = std::to_string(rowSel);
    // The label row still shows its cell here; WriteShownCell then treats row 0 as no cell.
    if (colSel >= 1 && rowSel >= 0) {
        shown.cell = CellPos{rowSel, colSel};
        shown.label = std::string(cells.Text(0, colSel));
        shown.value = std::string(cells.Text(rowSel, colSel));
    }
    return shown;
}

bool StorableCell(const std::string& bytes) {
    return FitsInAField(ToQt(bytes));
}

CellWrite WriteShownCell(EditorCells& cells, std::optional<CellPos> shown,
                         const std::optional<std::string>& typed) {
    if (!shown || shown->row < 1 || shown->col < 1 || shown->row >= cells.Rows() ||
        shown->col >= cells.Cols())
        return CellWrite::NoCell;
    if (!typed || !StorableCell(*typed))
        return CellWrite::Refused;
    cells.SetText(shown->row, shown->col, *typed);
    return CellWrite::Written;
}

RowRemoval RemoveRecordRow(RecordKind kind, EditorCells& cells, int row) {
    if (!IsCounted(kind) || row < 1 || row >= cells.Rows())
        return RowRemoval::None;
    if (cells.Rows() > 2) {
        cells.RemoveRow(row);
        return RowRemoval::Removed;
    }
    // With a single data row, every cell including the number is blanked so the grid keeps that
    // row.
    for (int col = 0; col < cells.Cols(); ++col)
        cells.SetText(row, col, {});
    return RowRemoval::Emptied;
}

} // namespace mk
