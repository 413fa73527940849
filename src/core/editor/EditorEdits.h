#pragma once
// What the editor's selection shows and what its two row and cell buttons may do to the working copy.

#include <optional>
#include <string>

#include "core/editor/EditorCells.h"

namespace mk {

struct CellPos {
    int row = 0;
    int col = 0;
};

// What a selection ending at (rowSel, colSel) shows: the grid row as the record, and, on a field
// column, the field's label and the cell's value. That cell is the one "Save To Grid" then writes.
struct SelectionShown {
    std::optional<std::string> record;
    std::optional<CellPos> cell;
    std::string label;
    std::string value;
};
SelectionShown ShowSelection(const EditorCells& cells, int rowSel, int colSel);

// Whether a value can stand in a data file's field: a ";", a line break or another control character
// would move every later field of the file.
bool StorableCell(const std::string& bytes);

enum class CellWrite { Written, Refused, NoCell };

// Writes the typed value into the cell the selection shows (none right after a layout), unless it is
// the label row or the number column. typed: the code-page bytes of the value, nothing when it holds a
// character the code page cannot. A value that cannot be stored is refused and changes nothing.
CellWrite WriteShownCell(EditorCells& cells, std::optional<CellPos> shown,
                         const std::optional<std::string>& typed);

enum class RowRemoval { Removed, Emptied, None };

// Removes a data row of a counted table; its only data row is emptied instead, since the grid keeps
// one. The label row, the vitals and a grid without a type keep every row.
RowRemoval RemoveRecordRow(RecordKind kind, EditorCells& cells, int row);

} // namespace mk
