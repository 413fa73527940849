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
    rows.reserve(static_cast<std::size_t>(std::max(shown, 1)) + 1);
    for (int number = 1; number <= shown; ++number) {
        const R& record = table[number];
        std::vector<std::string>& row = rows.emplace_back();
        row.reserve(R::FieldCount + 1);
        row.push_back(std::to_string(number));
        row.insert(row.end(), record.fields.begin(), record.fields.end());
    }
}

} // namespace

std::string& RowCells::cell(int row, int col) {
    if (row < 0 || row >= Rows() || col < 0 || col >= cols_)
        throw RunTimeError("Subscript out of range");
    return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

const std::string& RowCells::Text(int row, int col) const {
    return const_cast<RowCells*>(this)->cell(row, col);
}

void RowCells::SetText(int row, int col, const std::string& text) {
    cell(row, col) = text;
}

void RowCells::RemoveRow(int row) {
    cell(row, 0);
    rows_.erase(rows_.begin() + row);
}

GridRows LayoutRows(RecordKind kind, const RecordStore& store) {
    const std::vector<std::string>& labels = FieldLabels(kind);
    GridRows rows;
    if (kind == RecordKind::None)
        return rows;
    std::vector<std::string>& heading = rows.emplace_back();
    heading.reserve(labels.size() + 1);
    heading.emplace_back();
    heading.insert(heading.end(), labels.begin(), labels.end());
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
        std::vector<std::string>& row = rows.emplace_back(1);
        row.insert(row.end(), store.Vitals.fields.begin(), store.Vitals.fields.begin() + labels.size());
        break;
    }
    case RecordKind::None:
        break;
    }
    if (rows.size() == 1)
        rows.emplace_back(labels.size() + 1);
    return rows;
}

bool OnlyDataRowBlank(const EditorCells& cells) {
    if (cells.Rows() != 2)
        return false;
    for (int col = 1; col < cells.Cols(); ++col)
        if (!IsBlank(cells.Text(1, col)))
            return false;
    return true;
}

std::string RecordTypesCounter(const EditorCells& cells) {
    return std::to_string(cells.Cols() - 1);
}

std::string RecordsCounter(const EditorCells& cells) {
    if (cells.Rows() == 2)
        return OnlyDataRowBlank(cells) ? "0" : "1";
    return std::to_string(cells.Rows() - 1);
}

} // namespace mk
