#pragma once
// The editor's working copy of a table: a grid of text cells whose row 0 holds the field labels and
// whose column 0 holds the record numbers. The screen's grid is one; RowCells is the same over plain
// rows, for code that has no screen. Nothing in memory changes until the copy is saved.

#include <string>
#include <string_view>
#include <vector>

#include "core/editor/RecordKinds.h"
#include "core/records/World.h"
#include "core/util/TextRow.h"

namespace mk {

class EditorCells {
  public:
    virtual ~EditorCells() = default;
    virtual int Rows() const = 0;
    virtual int Cols() const = 0;
    // A cell outside the grid is a run-time error. The text stays valid until its row changes.
    virtual std::string_view Text(int row, int col) const = 0;
    virtual void SetText(int row, int col, std::string_view text) = 0;
    // The rows below move up.
    virtual void RemoveRow(int row) = 0;
};

// Rows of cells, each as many as the grid has columns.
using GridRows = std::vector<TextRow>;

class RowCells : public EditorCells {
  public:
    RowCells(GridRows rows, int cols) : rows_(std::move(rows)), cols_(cols) {}
    int Rows() const override { return static_cast<int>(rows_.size()); }
    int Cols() const override { return cols_; }
    std::string_view Text(int row, int col) const override;
    void SetText(int row, int col, std::string_view text) override;
    void RemoveRow(int row) override;

  private:
    void check(int row, int col) const;
    GridRows rows_;
    int cols_;
};

// The table of the kind as the grid lays it out: the label row, then one row per record 1..count
// (its number, then its fields), but never fewer than one data row: an empty table shows one empty
// row, and the vitals one row without a number. No type lays out no row.
GridRows LayoutRows(RecordKind kind, const RecordStore& store);

// The one data row there is, when all its fields are blank: the state of an empty table.
bool OnlyDataRowBlank(const EditorCells& cells);

// "Rec Types": the number of field columns.
std::string RecordTypesCounter(const EditorCells& cells);
// "Number of Records": the data rows, except that a single one counts only when it is not blank.
std::string RecordsCounter(const EditorCells& cells);

} // namespace mk
