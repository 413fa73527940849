/*
 * Adapts a FlexGrid to the EditorCells interface: every read, write and row removal goes straight
 * to the grid held by reference, so editor logic works on what the grid shows and the grid must
 * outlive this object.
 */
#pragma once
// The record editor's grid as the editor's working copy.

#include "core/editor/EditorCells.h"
#include "gui/widgets/FlexGrid.h"

namespace mk {

class GridCells : public EditorCells {
  public:
    explicit GridCells(FlexGrid& grid) : grid_(grid) {}
    int Rows() const override { return grid_.Rows(); }
    int Cols() const override { return grid_.Cols(); }
    std::string_view Text(int row, int col) const override { return grid_.TextView(row, col); }
    void SetText(int row, int col, std::string_view text) override { grid_.SetTextMatrix(row, col, text); }
    void RemoveRow(int row) override { grid_.RemoveItem(row); }

  private:
    FlexGrid& grid_;
};

} // namespace mk
