#pragma once
// The working copy written back into the table it shows and saved to that table's data file, and the
// emptying of a table in memory.

#include <optional>
#include <string>

#include "core/editor/EditorCells.h"
#include "core/records/GameFileProgress.h"

namespace mk {

struct EditorSave {
    enum class Outcome { Saved, NoType, Failed };
    Outcome outcome = Outcome::Saved;
    std::string failure;      // the saver's message when the file could not be written
    std::optional<int> count; // a counted table's new count
};

// Counted tables: the data rows, in grid order, become records 1..n and the count n (0 when the one
// data row is blank); the vitals: fields 1..5 from the data row. Then the table's saver writes its
// file (the game records without a progress caption). The file keeps its previous contents when the
// write fails.
EditorSave SaveGrid(RecordKind kind, const EditorCells& cells, RecordStore& store,
                    GameFileProgress& progress);

// "Delete All Records": a counted table's count becomes 0 (its records stay behind it), the vitals
// their defaults; nothing is written.
void DeleteAllRecords(RecordKind kind, RecordStore& store);

} // namespace mk
