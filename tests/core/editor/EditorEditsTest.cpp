/*
 * Tests the editor's edits on a laid-out grid: what the current selection shows, which typed
 * values WriteShownCell stores, which places it never writes, and how RemoveRecordRow drops or
 * empties data rows. FivePlayers builds the grid by hand as a label row plus five numbered rows
 * ten columns wide. AllCells flattens a grid so that a refused edit can be checked to leave every
 * cell as it was.
 */
#include <gtest/gtest.h>

#include "core/editor/EditorEdits.h"

namespace mk {
namespace {

// Five players laid out: rows 1..5, each numbered, its name in column 1.
RowCells FivePlayers() {
    // Row 0 starts with the empty corner cell, then one label per player field.
    GridRows rows(1);
    rows[0].append("");
    for (const std::string& label : FieldLabels(RecordKind::Players))
        rows[0].append(label);
    for (int number = 1; number <= 5; ++number) {
        // The 10 here and the width given to RowCells below are the nine player labels plus the
        // number column.
        TextRow& row = rows.emplace_back(10);
        row.set(0, std::to_string(number));
        row.set(1, "P" + std::to_string(number));
    }
    return RowCells(std::move(rows), 10);
}

std::vector<std::string> AllCells(const EditorCells& cells) {
    std::vector<std::string> all;
    for (int row = 0; row < cells.Rows(); ++row)
        for (int col = 0; col < cells.Cols(); ++col)
            all.emplace_back(cells.Text(row, col));
    return all;
}

TEST(EditorEditsTest, TheSelectionShowsItsRowAndOnAFieldColumnItsLabelAndValue) {
    const RowCells cells = FivePlayers();
    // Row 3, column 2 is a field cell, so its field label and value come back with its position;
    // column 0 below is the number column, so only the record is shown.
    const SelectionShown field = ShowSelection(cells, 3, 2);
    EXPECT_EQ(field.record, "3");
    EXPECT_EQ(field.label, "HomeHost "); // its blank kept
    EXPECT_EQ(field.value, "");
    ASSERT_TRUE(field.cell);
    EXPECT_EQ(field.cell->row, 3);
    EXPECT_EQ(field.cell->col, 2);
    const SelectionShown number = ShowSelection(cells, 4, 0);
    EXPECT_EQ(number.record, "4");
    EXPECT_FALSE(number.cell);
    const SelectionShown nothing = ShowSelection(cells, -1, -1); // right after a layout
    EXPECT_FALSE(nothing.record);
    EXPECT_FALSE(nothing.cell);
}

TEST(EditorEditsTest, OnlyAStorableValueReachesTheShownCell) {
    struct Case {
        const char* what;
        std::optional<std::string> typed;
        CellWrite result;
    };
    // Text of the code page is stored, including assigned high bytes such as 0x80, 0x9F and 0xFF.
    // The field separator ';', line breaks, a tab, control codes, delete and an unassigned byte
    // are refused, and so is std::nullopt, which stands for a character the code page lacks.
    const Case cases[] = {
        {"a name", std::string("Zo\xEB"), CellWrite::Written},
        {"an empty value", std::string(), CellWrite::Written},
        {"spaces and a #", std::string(" # "), CellWrite::Written},
        {"the code page's high letters", std::string("\x80\x9f\xff"), CellWrite::Written},
        {"a field separator", std::string("a;b"), CellWrite::Refused},
        {"a line break", std::string("a\r\nb"), CellWrite::Refused},
        {"a line feed alone", std::string("\n"), CellWrite::Refused},
        {"a tab", std::string("a\tb"), CellWrite::Refused},
        {"a code the shift cannot store", std::string("\x01"), CellWrite::Refused},
        {"delete", std::string("\x7f"), CellWrite::Refused},
        {"a byte the code page leaves unassigned", std::string("\x81"), CellWrite::Refused},
        {"a character outside the code page", std::nullopt, CellWrite::Refused},
    };
    for (const Case& c : cases) {
        RowCells cells = FivePlayers();
        const std::vector<std::string> before = AllCells(cells);
        // Cell (2, 8) is a field of player 2; a written value must read back exactly, and a
        // refused one must leave the whole grid unchanged.
        EXPECT_EQ(WriteShownCell(cells, CellPos{2, 8}, c.typed), c.result) << c.what;
        if (c.result == CellWrite::Written) {
            EXPECT_EQ(cells.Text(2, 8), *c.typed) << c.what;
        } else {
            EXPECT_EQ(AllCells(cells), before) << c.what;
        }
    }
}

TEST(EditorEditsTest, TheLabelRowTheNumberColumnAndNoShownCellAreNeverWritten) {
    // No selection, label row 0, number column 0, row 6 just past the five data rows and column 10
    // just past the last field are never written: even ';' gives NoCell, not Refused, so the place
    // is checked before the value.
    const std::optional<CellPos> places[] = {std::nullopt, CellPos{0, 3}, CellPos{3, 0}, CellPos{6, 1},
                                             CellPos{1, 10}};
    for (const auto& place : places) {
        RowCells cells = FivePlayers();
        const std::vector<std::string> before = AllCells(cells);
        EXPECT_EQ(WriteShownCell(cells, place, std::string(";")), CellWrite::NoCell);
        EXPECT_EQ(AllCells(cells), before);
    }
}

TEST(EditorEditsTest, OnlyDataRowsOfACountedTableGoAndTheLastIsEmptied) {
    struct Case {
        const char* what;
        RecordKind kind;
        int row;
        RowRemoval result;
        int rowsLeft;
    };
    // A removal shrinks the grid from 6 rows to 5; the label row, -1, row 6, the vitals and no
    // type remove nothing and leave 6.
    const Case cases[] = {
        {"a data row", RecordKind::Players, 3, RowRemoval::Removed, 5},
        {"the last data row", RecordKind::Players, 5, RowRemoval::Removed, 5},
        {"the label row", RecordKind::Players, 0, RowRemoval::None, 6},
        {"no current row", RecordKind::Players, -1, RowRemoval::None, 6},
        {"past the grid", RecordKind::Players, 6, RowRemoval::None, 6},
        {"the vitals", RecordKind::Vitals, 1, RowRemoval::None, 6},
        {"no type", RecordKind::None, 1, RowRemoval::None, 6},
    };
    for (const Case& c : cases) {
        RowCells cells = FivePlayers();
        EXPECT_EQ(RemoveRecordRow(c.kind, cells, c.row), c.result) << c.what;
        EXPECT_EQ(cells.Rows(), c.rowsLeft) << c.what;
    }
    // Row 3 of 5: the rows below move up and keep their numbers.
    RowCells cells = FivePlayers();
    RemoveRecordRow(RecordKind::Players, cells, 3);
    for (const auto& [row, number] : {std::pair{1, "1"}, {2, "2"}, {3, "4"}, {4, "5"}})
        EXPECT_EQ(cells.Text(row, 0), number);
    // Down to one row, which is then emptied, number and all, and stays.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(RemoveRecordRow(RecordKind::Players, cells, 1), RowRemoval::Removed);
    EXPECT_EQ(RemoveRecordRow(RecordKind::Players, cells, 1), RowRemoval::Emptied);
    // Emptying the row a second time is again reported as Emptied, not None, and the grid keeps
    // its two rows.
    EXPECT_EQ(RemoveRecordRow(RecordKind::Players, cells, 1), RowRemoval::Emptied);
    EXPECT_EQ(cells.Rows(), 2);
    for (int col = 0; col < cells.Cols(); ++col)
        EXPECT_EQ(cells.Text(1, col), "");
    // The emptied row is what OnlyDataRowBlank detects, and the records counter then reads 0.
    EXPECT_TRUE(OnlyDataRowBlank(cells));
    EXPECT_EQ(RecordsCounter(cells), "0");
}

} // namespace
} // namespace mk
