// The editor's grid: a table put in at once, rows taken out without a reset, and the widths of its
// texts found from their characters.

#include <QFontMetricsF>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <random>

#include "core/platform/CodePage.h"
#include "gui/editor/TextWidths.h"
#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/Look.h"

namespace mk {
namespace {

// Packs each inner list as one TextRow with its cells appended in order; rows may differ in
// length, which the short-row refill below relies on.
std::vector<TextRow> Rows(const std::vector<std::vector<std::string>>& cells) {
    std::vector<TextRow> rows;
    for (const auto& row : cells) {
        TextRow& packed = rows.emplace_back();
        for (const std::string& cell : row)
            packed.append(cell);
    }
    return rows;
}

class EditorGridTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Three columns, with a header row of "", "Name" and "Pts" and three data rows numbered 1
        // to 3, giving four rows in all.
        grid.Fill(3, Rows({{"", "Name", "Pts"}, {"1", "Ann", "7"}, {"2", "Bea", "9"}, {"3", "Cy", "4"}}));
        // Sized and shown so that CellRect gives a point inside the visible viewport, where a
        // mouse click lands on the intended cell.
        grid.resize(400, 300);
        grid.show();
    }
    void click(int row, int col) {
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect(row, col).center());
    }
    // Current cell and selection end as {Row, Col, RowSel, ColSel}; all four at -1 means no cell
    // is current.
    std::array<int, 4> selection() const { return {grid.Row(), grid.Col(), grid.RowSel(), grid.ColSel()}; }
    // Built with no parent and the same object name, "msfData", that the editor fixture looks up
    // in the editor.
    FlexGrid grid{nullptr, "msfData"};
};

TEST_F(EditorGridTest, AFilledTableHasNoCurrentCellUntilOneIsChosen) {
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.Cols(), 3);
    EXPECT_EQ(grid.TextMatrix(2, 1), "Bea");
    EXPECT_EQ(selection(), (std::array<int, 4>{-1, -1, -1, -1}));
    // Counts SelectionEvent emissions: the first click is a change from no current cell, so it
    // emits exactly once.
    QSignalSpy events(&grid, &FlexGrid::SelectionEvent);
    click(1, 1); // the first cell is a change from none
    EXPECT_EQ(selection(), (std::array<int, 4>{1, 1, 1, 1}));
    EXPECT_EQ(events.count(), 1);
    // The refill clears the current cell. The second row has only two cells, so its third column
    // reads back as empty text.
    grid.Fill(3, Rows({{"", "Name", "Pts"}, {"1", "Ann"}}));
    EXPECT_EQ(grid.TextMatrix(1, 2), ""); // a short row filled up
    // With no current cell, Down lands on (1, 1) rather than moving one row below anything.
    QTest::keyClick(&grid, Qt::Key_Down); // an arrow starts at the first cell
    EXPECT_EQ(selection(), (std::array<int, 4>{1, 1, 1, 1}));
}

TEST_F(EditorGridTest, RemovedRowsTakeTheirCellsAlongWithoutAResetAndTheSelectionStaysInTheGrid) {
    // Rows must leave through row removal, not a model reset, so the resets spy must stay at zero
    // throughout.
    QSignalSpy resets(grid.model(), &QAbstractItemModel::modelReset);
    QSignalSpy events(&grid, &FlexGrid::SelectionEvent);
    click(2, 2);
    events.clear();
    // Row 2 ("Bea") goes and "Cy" moves up into row 2; the selection coordinates stay (2, 2), so
    // no SelectionEvent is emitted.
    grid.RemoveItem(2);
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(2, 1), "Cy");
    EXPECT_EQ(selection(), (std::array<int, 4>{2, 2, 2, 2})); // now on the row that moved up
    EXPECT_EQ(events.count(), 0);
    // Only rows 0 and 1 remain, so the selection is clamped from row 2 to row 1 with its column
    // kept; that change emits one event.
    grid.RemoveItem(2); // the last row: the selection moves up with the end of the grid
    EXPECT_EQ(selection(), (std::array<int, 4>{1, 2, 1, 2}));
    EXPECT_EQ(events.count(), 1);
    EXPECT_EQ(resets.count(), 0);
    // Row 2 no longer exists, so RemoveItem throws RunTimeError rather than doing nothing.
    EXPECT_THROW(grid.RemoveItem(2), RunTimeError);
    // Clear leaves two rows, a header and one data row, with every cell emptied rather than zero
    // rows.
    grid.Clear();
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.TextMatrix(0, 1), "");
    EXPECT_EQ(grid.TextMatrix(1, 1), "");
}

// Each width from TextWidths must equal QFontMetricsF's advance for the same unshaped font,
// converted to twips by TwipsPerPixel.
TEST(TextWidthsTest, EveryTextIsAsWideAsTheUnshapedFontDrawsIt) {
    const QFont font = UnshapedFont(QFont(ScreenFontFamily, ScreenFontPointSize));
    const TextWidths widths(font);
    const QFontMetricsF metrics(font);
    std::vector<std::string> texts = {"",          "Ann",          "Vok's Run",       "12.3333333333333",
                                      "3/14/2026", "fi ffl AV To", "WWWW....",        "\t7",
                                      "a\tb\tc",   "\xAD soft",    "\x81\x8D control"};
    // Every byte from 1 to 255 sits between "x" and "y", so each character is measured next to
    // others and not only alone.
    for (int code = 1; code < 256; ++code)
        texts.push_back(std::string("x") + static_cast<char>(code) + "y");
    // A fixed seed keeps the 300 random texts the same on every run: lengths 1 to 20, bytes 32 to
    // 255.
    std::mt19937 random(5);
    for (int i = 0; i < 300; ++i) {
        std::string text;
        for (unsigned length = 1 + random() % 20; length > 0; --length)
            text.push_back(static_cast<char>(32 + random() % 224));
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        TextRow row;
        row.append(text);
        // A table of one row and one column, so the single width returned belongs to this text.
        const double twips = widths.WidestPerColumn({row}, 1).front();
        EXPECT_DOUBLE_EQ(twips, metrics.horizontalAdvance(ToQt(text)) * TwipsPerPixel) << text;
    }
    // A column's widest text, whatever its row.
    const std::vector<double> widest =
        widths.WidestPerColumn(Rows({{"1", "i"}, {"22", "WW"}, {"3", "m"}}), 2);
    EXPECT_DOUBLE_EQ(widest[0], metrics.horizontalAdvance("22") * TwipsPerPixel);
    EXPECT_DOUBLE_EQ(widest[1], metrics.horizontalAdvance("WW") * TwipsPerPixel);
}

} // namespace
} // namespace mk
