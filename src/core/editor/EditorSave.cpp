/*
 * Copies the editor grid back into the store and saves the matching data file. CopyRows maps grid
 * row n to record n and column f to field f, and Saved turns the saver's result into an
 * EditorSave. DeleteAllRecords only resets counts or vitals in memory.
 */
#include "core/editor/EditorSave.h"

#include "core/records/DataFiles.h"
#include "core/records/GameFiles.h"
#include "core/records/Init.h"
#include "core/records/TableCount.h"

namespace mk {
namespace {

// The data rows into records 1..n; returns n.
template <class R, int Capacity> int CopyRows(const EditorCells& cells, RecordTable<R, Capacity>& table) {
    // The label row is no record, so 4 grid rows give 3 records and a blank only row gives 0; the
    // result then passes through CheckedCount with the table's capacity.
    const int count = CheckedCount(OnlyDataRowBlank(cells) ? 0 : cells.Rows() - 1, Capacity);
    for (int number = 1; number <= count; ++number) {
        R& record = table[number];
        for (std::size_t field = 1; field <= R::FieldCount; ++field)
            record[field].assign(cells.Text(number, static_cast<int>(field)));
    }
    return count;
}

EditorSave Saved(const SaveResult& saved, std::optional<int> count = std::nullopt) {
    // A failed write keeps the saver's message and, for a counted table, the new count already set
    // in the store.
    if (!saved.Written())
        return {EditorSave::Outcome::Failed, saved.failure, count};
    return {EditorSave::Outcome::Saved, {}, count};
}

} // namespace

EditorSave SaveGrid(RecordKind kind, const EditorCells& cells, RecordStore& store,
                    GameFileProgress& progress) {
    switch (kind) {
    case RecordKind::Games:
        store.GameCount = CopyRows(cells, store.GameRecords);
        return Saved(SaveGameRecords(store, progress), store.GameCount);
    case RecordKind::Players:
        store.PlayerCount = CopyRows(cells, store.PlayerList);
        return Saved(SavePlayerList(store), store.PlayerCount);
    case RecordKind::Stats:
        store.StatsCount = CopyRows(cells, store.StatsRecords);
        return Saved(SaveStatsRecords(store), store.StatsCount);
    case RecordKind::Vitals:
        // Fields 1..5 come from grid row 1, one per vitals label.
        for (std::size_t field = 1; field <= FieldLabels(kind).size(); ++field)
            store.Vitals[field].assign(cells.Text(1, static_cast<int>(field)));
        return Saved(SaveVitals(store));
    case RecordKind::None:
        break;
    }
    // No type writes nothing and reports NoType.
    return {EditorSave::Outcome::NoType, {}, {}};
}

void DeleteAllRecords(RecordKind kind, RecordStore& store) {
    switch (kind) {
    case RecordKind::Games:
        store.GameCount = 0;
        break;
    case RecordKind::Players:
        store.PlayerCount = 0;
        break;
    case RecordKind::Stats:
        store.StatsCount = 0;
        break;
    case RecordKind::Vitals:
        InitVitals(store);
        break;
    case RecordKind::None:
        break;
    }
}

} // namespace mk
