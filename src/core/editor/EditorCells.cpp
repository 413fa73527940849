/*
 * Builds and reads the editor's grid rows. LayoutRows turns a table of the store into a label row
 * plus record rows through AppendRecords, and RowCells serves those rows behind the EditorCells
 * interface with bounds checks. The two counters read back how many field columns and records the
 * grid holds.
 */
#include "core/editor/EditorCells.h"

#include "core/platform/RunTimeError.h"
#include "core/records/TableCount.h"
#include "core/util/Text.h"

namespace mk {
namespace {

template <class R, int Capacity>
void AppendRecords(GridRows& rows, const RecordTable<R, Capacity>& table, int count) {
    // A count out of range shows no record or a full table: rows enter the grid only from a table that fits.
    const int shown = ShownCount(count, Capacity);
    // Room for the label row plus at least one data row, since LayoutRows adds a blank one to an
    // empty table: a count of 0 reserves 2.
    rows.reserve(static_cast<std::size_t>(std::max(shown, 1)) + 1);
    for (int number = 1; number <= shown; ++number) {
        const R& record = table[number];
        const std::string heading = std::to_string(number);
        // The heading and field bytes are summed first so that each row allocates its text once,
        // for its FieldCount + 1 cells.
        std::size_t bytes = heading.size();
        for (const std::string& field : record.fields)
            bytes += field.size();
        TextRow& row = rows.emplace_back();
        row.reserve(bytes, R::FieldCount + 1);
        row.append(heading);
        for (const std::string& field : record.fields)
            row.append(field);
    }
}

} // namespace

void RowCells::check(int row, int col) const {
    // Row 0, the label row, is in range; an index past the last row or column is a run-time error
    // rather than an out-of-bounds access.
    if (row < 0 || row >= Rows() || col < 0 || col >= cols_)
        throw RunTimeError("Subscript out of range");
}

std::string_view RowCells::Text(int row, int col) const {
    check(row, col);
    return rows_[static_cast<std::size_t>(row)][col];
}

void RowCells::SetText(int row, int col, std::string_view text) {
    check(row, col);
    rows_[static_cast<std::size_t>(row)].set(col, text);
}

void RowCells::RemoveRow(int row) {
    check(row, 0);
    rows_.erase(rows_.begin() + row);
}

GridRows LayoutRows(RecordKind kind, const RecordStore& store) {
    const std::vector<std::string>& labels = FieldLabels(kind);
    GridRows rows;
    if (kind == RecordKind::None)
        return rows;
    // One column more than there are labels, for the record numbers.
    const int cols = static_cast<int>(labels.size()) + 1;
    TextRow& heading = rows.emplace_back();
    heading.append({});
    for (const std::string& label : labels)
        heading.append(label);
    switch (kind) {
    case RecordKind::Games:
        AppendRecords(rows, store.GameRecords, store.GameCount);
        break;
    case RecordKind::Players:
        AppendRecords(rows, store.PlayerList, store.PlayerCount);
        break;
    case RecordKind::Stats:
        AppendRecords(rows, store.StatsRecords, store.StatsCount);
        break;
    case RecordKind::Vitals: {
        // The vitals row starts with one empty cell in the number column, then one field per label
        // from Vitals[1].
        TextRow& row = rows.emplace_back(1);
        for (std::size_t field = 1; field <= labels.size(); ++field)
            row.append(store.Vitals[field]);
        break;
    }
    case RecordKind::None:
        break;
    }
    // With only the label row, a blank row of cols cells keeps the grid's one data row.
    if (rows.size() == 1)
        rows.emplace_back(cols);
    return rows;
}

bool OnlyDataRowBlank(const EditorCells& cells) {
    if (cells.Rows() != 2)
        return false;
    for (int col = 1; col < cells.Cols(); ++col)
        if (!IsBlank(std::string(cells.Text(1, col))))
            return false;
    return true;
}

std::string RecordTypesCounter(const EditorCells& cells) {
    return std::to_string(cells.Cols() - 1);
}

std::string RecordsCounter(const EditorCells& cells) {
    // Two rows count 0 or 1 by blankness; more rows count all but the label row, so 5 rows give
    // "4".
    if (cells.Rows() == 2)
        return OnlyDataRowBlank(cells) ? "0" : "1";
    return std::to_string(cells.Rows() - 1);
}

} // namespace mk
