/*
 * Tests how LayoutRows turns each record table of a store into grid rows. The layout is a label
 * row headed by an empty corner cell, then one row per counted record, numbered for the counted
 * tables, and the record-count and record-type counters are read back from it. The fixture starts
 * a store with fresh vitals and player list. laidOut wraps the rows in a RowCells as wide as the
 * first row.
 */
#include <gtest/gtest.h>

#include "core/editor/EditorCells.h"
#include "core/records/Init.h"

namespace mk {
namespace {

class LayoutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        store = std::make_unique<RecordStore>();
        InitVitals(*store);
        InitPlayerList(*store);
    }
    RowCells laidOut(RecordKind kind) {
        GridRows rows = LayoutRows(kind, *store);
        // An empty layout, as RecordKind::None gives, yields zero columns instead of reading a
        // first row that is not there.
        const int cols = rows.empty() ? 0 : rows.front().size();
        return RowCells(std::move(rows), cols);
    }
    std::unique_ptr<RecordStore> store;
};

TEST_F(LayoutTest, EveryTypeLaysOutItsLabelsNumbersFieldsAndCounters) {
    struct Case {
        const char* what;
        RecordKind kind;
        std::function<void(RecordStore&)> fill;
        int rows, cols;
        const char* records;  // "Number of Records"
        const char* types;    // "Rec Types"
        bool numbered = true; // each data row numbered
    };
    // The column count is the number column plus one per field, and "Rec Types" reads one less
    // than that: 38 gives 37, 10 gives 9, 108 gives 107 and 6 gives 5.
    const Case cases[] = {
        {"no games", RecordKind::Games, [](RecordStore&) {}, 2, 38, "0", "37", false},
        {"one game", RecordKind::Games,
         [](RecordStore& s) {
             s.GameCount = 1;
             s.GameRecords[1][GameField::RoundPts(12)] = "301";
         },
         2, 38, "1", "37"},
        {"one game of blanks only", RecordKind::Games,
         [](RecordStore& s) {
             // Blanks alone leave the counter at 0, though the row is still laid out and numbered;
             // a tab in the next case does count.
             s.GameCount = 1;
             s.GameRecords[1][GameField::Player] = "   ";
         },
         2, 38, "0", "37"},
        {"one game holding a tab", RecordKind::Games,
         [](RecordStore& s) {
             s.GameCount = 1;
             s.GameRecords[1][GameField::Type] = "\t";
         },
         2, 38, "1", "37"},
        {"three players", RecordKind::Players, [](RecordStore& s) { s.PlayerCount = 3; }, 4, 10, "3", "9"},
        {"two statistics records", RecordKind::Stats, [](RecordStore& s) { s.StatsCount = 2; }, 3, 108, "2",
         "107"},
        {"a count below zero shows none", RecordKind::Stats, [](RecordStore& s) { s.StatsCount = -4; }, 2,
         108, "0", "107", false},
        {"a count past the table shows it full", RecordKind::Players,
         [](RecordStore& s) { s.PlayerCount = 5000; }, 1000, 10, "999", "9"},
        {"vitals with a host name", RecordKind::Vitals,
         [](RecordStore& s) { s.Vitals[VitalsField::HostName] = "Den"; }, 2, 6, "1", "5", false},
        {"vitals with only the fields beyond the fifth", RecordKind::Vitals, [](RecordStore&) {}, 2, 6, "0",
         "5", false},
    };
    for (const Case& c : cases) {
        // SetUp is called again for each case, so every case starts from a fresh store in place of
        // the one made before the test.
        SetUp();
        c.fill(*store);
        const RowCells cells = laidOut(c.kind);
        EXPECT_EQ(cells.Rows(), c.rows) << c.what;
        EXPECT_EQ(cells.Cols(), c.cols) << c.what;
        EXPECT_EQ(RecordsCounter(cells), c.records) << c.what;
        EXPECT_EQ(RecordTypesCounter(cells), c.types) << c.what;
        // The corner cell is always empty, and each other label cell shows FieldLabels one column
        // to the left, because column 0 is the number column.
        EXPECT_EQ(cells.Text(0, 0), "") << c.what;
        for (int col = 1; col < cells.Cols(); ++col)
            EXPECT_EQ(cells.Text(0, col), FieldLabels(c.kind)[static_cast<std::size_t>(col - 1)]) << c.what;
        // A number per record; none on the row of an empty table or of the vitals.
        for (int row = 1; row < cells.Rows(); ++row)
            EXPECT_EQ(cells.Text(row, 0), c.numbered ? std::to_string(row) : "") << c.what;
    }
}

TEST_F(LayoutTest, CellsHoldTheFieldsOfTheirRecordsAndNoTypeLaysOutNothing) {
    store->StatsCount = 2;
    store->StatsRecords[2][StatsField::Player] = "Bea";
    store->StatsRecords[2][StatsField::CRecRank] = "7";
    store->Vitals[VitalsField::AdminPass] = "pw#1";
    store->Vitals[VitalsField::ShakeDieDelay] = "2000";
    const RowCells stats = laidOut(RecordKind::Stats);
    EXPECT_EQ(stats.Text(2, 1), "Bea");
    // Column 107 is the last of the 108 statistics columns, here CRecRank.
    EXPECT_EQ(stats.Text(2, 107), "7");
    const RowCells vitals = laidOut(RecordKind::Vitals);
    EXPECT_EQ(vitals.Text(1, 5), "pw#1");
    EXPECT_THROW(vitals.Text(1, 6), RunTimeError); // the delays are not shown
    // No record type gives no rows at all, not even a label row.
    EXPECT_TRUE(LayoutRows(RecordKind::None, *store).empty());
}

} // namespace
} // namespace mk
