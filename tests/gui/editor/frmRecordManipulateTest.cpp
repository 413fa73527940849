/*
 * Tests of the record editor screen. Each test fills the world's store, then runs its checks
 * inside inEditor while the screen is up. The first test shows the screen opens modally from Main
 * and that CurrentForm is still Main after inEditor returns. The other tests choose a record type
 * in the type box with pick. They then read the grid's size, cells and column widths, the counter
 * boxes, the captions and the tool tip.
 */
#include <QFile>
#include <QFontMetricsF>
#include <QHeaderView>
#include <cmath>

#include "EditorFixture.h"
#include "common/GridShown.h"
#include "common/ScriptedMessages.h"
#include "common/ShownToolTip.h"
#include "core/platform/CodePage.h"
#include "core/records/DataFiles.h"
#include "core/records/GameFiles.h"
#include "core/records/Init.h"
#include "gui/widgets/Look.h"

namespace mk::test {
namespace {

TEST_F(EditorTest, OpensModallyOnThePromptWithAnEmptyGridAndTheFolderAsTheFileSystemSpellsIt) {
    // A folder name outside plain ASCII, as the file system holds it (UTF-8).
    world->store.InstallFolder = "/home/zo\xC3\xAB/Kelvaro Ambrel 2002/";
    ASSERT_TRUE(inEditor([&] {
        EXPECT_TRUE(openedModally);
        EXPECT_EQ(world->CurrentForm, ScreenKey::Main);
        EXPECT_TRUE(editor->windowTitle().contains("FOR TEST PURPOSES ONLY"));
        // The store holds the folder as UTF-8 bytes, so the caption must show it decoded from
        // UTF-8 and not byte by byte.
        EXPECT_EQ(caption("lblFile"), QString::fromUtf8("File: /home/zo\xC3\xAB/Kelvaro Ambrel 2002/"));
        QComboBox* box = typeBox();
        EXPECT_EQ(box->currentText(), "Click record layout");
        // A prompt entry followed by the four record layouts; nothing is picked yet, so the grid
        // below has no rows or columns.
        ASSERT_EQ(box->count(), 5);
        const char* items[] = {"Click record layout", "PRORAVore", "PROKVPlayerList", "PROKVStats",
                               "PROKVVitals"};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(box->itemText(i), items[i]);
        EXPECT_EQ(grid()->Rows(), 0);
        EXPECT_EQ(grid()->Cols(), 0);
        // Typed texts are neither completed nor added to the list.
        EXPECT_TRUE(box->isEditable());
        EXPECT_EQ(box->completer(), nullptr);
        box->setEditText("PROKV");
        // By QComboBox's default insert policy, Return in an editable box appends the typed text.
        // The count staying at 5 proves that is switched off while the typed text stays shown.
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(box->count(), 5);
        EXPECT_EQ(box->currentText(), "PROKV");
        const std::pair<const char*, const char*> captions[] = {{"cmdSaveRecord", "Save To Grid"},
                                                                {"cmdDeleteAll", "Delete All Records"},
                                                                {"cmdDelete", "Delete Record"},
                                                                {"cmdSave", "   SAVE   RECORD"}};
        for (const auto& [name, text] : captions)
            EXPECT_EQ(control<QPushButton>(name)->text(), text);
        for (const auto& [name, text] : {std::pair{"Label1", "Record Type"},
                                         {"Label2", "Record"},
                                         {"Label7", "Number of Records"},
                                         {"Label10", "Rec Types"}})
            EXPECT_EQ(caption(name), text);
        EXPECT_TRUE(caption("Label6").startsWith(
            "Please note, the application is not errorproofed for this type of user intervention. "));
        EXPECT_TRUE(caption("Label6").endsWith("Be sure you know what you are doing."));
    }));
    // Checked after inEditor has returned, so leaving the editor keeps the Main form current.
    EXPECT_EQ(world->CurrentForm, ScreenKey::Main);
}

TEST_F(EditorTest, EachTypeShowsItsLabelsRecordsAndCounters) {
    addGames(3);
    addPlayers(2);
    addStats(4);
    world->store.Vitals[VitalsField::HostNumber] = "4242";
    world->store.Vitals[VitalsField::AdminPass] = "pw";
    struct Case {
        const char* type;
        int rows, cols;
        const char* records;
        const char* types;
        int labelCol;
        const char* label;
        int row, col;
        const char* value;
    };
    // Rows are records plus the label row, and columns are fields plus the number column. For
    // example, 3 games give 4 rows, and 38 columns give 37 record types. The label column of each
    // case is its last or a named field, and "HomeHost " keeps its trailing space.
    const Case cases[] = {
        {"PRORAVore", 4, 38, "3", "37", 37, "RoundPts(12)", 3, 1, "G3"},
        {"PROKVPlayerList", 3, 10, "2", "9", 2, "HomeHost ", 2, 1, "P2"},
        {"PROKVStats", 5, 108, "4", "107", 83, "OHighScoreDate", 4, 1, "S4"},
        {"PROKVVitals", 2, 6, "1", "5", 5, "AdminPass", 1, 5, "pw"},
    };
    ASSERT_TRUE(inEditor([&] {
        for (const Case& c : cases) {
            pick(c.type);
            EXPECT_EQ(grid()->Rows(), c.rows) << c.type;
            EXPECT_EQ(grid()->Cols(), c.cols) << c.type;
            EXPECT_EQ(grid()->FixedRows(), 1);
            EXPECT_EQ(grid()->FixedCols(), 1);
            EXPECT_EQ(text("txtRecords"), c.records) << c.type;
            EXPECT_EQ(text("txtRecordType"), c.types) << c.type;
            EXPECT_EQ(cell(0, c.labelCol), c.label) << c.type;
            EXPECT_EQ(cell(c.row, c.col), c.value) << c.type;
            EXPECT_EQ(cell(0, 0), "");
            // Column 0 numbers records from 1, except for the single Vitals record, whose number
            // cell stays empty.
            EXPECT_EQ(cell(1, 0), std::string(c.type) == "PROKVVitals" ? "" : "1") << c.type;
        }
    }));
}

TEST_F(EditorTest, ColumnsAreAtLeast100TwipsWiderThanTheirWidestTextAndNeverNarrowerThanBefore) {
    addPlayers(2);
    // Thirty wide letters make the password column (column 8) wider than the default width, as
    // checked at the end.
    world->store.PlayerList[2][PlayerField::Password] = "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW";
    ASSERT_TRUE(inEditor([&] {
        // The header's default width is in pixels and is turned into twips so it can be compared
        // with ColWidth.
        const int defaultWidth = grid()->horizontalHeader()->defaultSectionSize() * TwipsPerPixel;
        pick("PROKVPlayerList");
        const QFontMetricsF metrics(grid()->font());
        // Beside the margin, room for the cell to draw the text in (its own margins and line), whole
        // pixels rounded up.
        const int room = std::max(100, grid()->TextPaddingTwips()) + TwipsPerPixel;
        for (int col = 0; col < grid()->Cols(); ++col) {
            double widest = 0;
            for (int row = 0; row < grid()->Rows(); ++row)
                widest = std::max(widest, metrics.horizontalAdvance(ToQt(cell(row, col))) * TwipsPerPixel);
            // Column 0 has a 90-twip floor and the others have the default width. Each column must
            // also be at least 100 twips wider than its widest text.
            EXPECT_GE(grid()->ColWidth(col),
                      std::max(col == 0 ? 90 : defaultWidth, static_cast<int>(widest) + 100))
                << col;
            // The upper bound allows the larger of 100 and the cell padding, plus one pixel of
            // rounding. With a 60-twip padding and 15 twips per pixel, room is 115. A column whose
            // widest text is 1000 twips may then be 1100 to 1115 twips wide.
            EXPECT_LE(grid()->ColWidth(col),
                      std::max(col == 0 ? 90 : defaultWidth, static_cast<int>(widest) + room))
                << col;
        }
        EXPECT_GT(grid()->ColWidth(8), defaultWidth); // the long password
    }));
}

// At the end of a long statistics table, far to the right, each column's label and each row's record
// number can still be read.
TEST_F(EditorTest, TheLabelRowAndTheNumberColumnStayInViewAtTheFarEnd) {
    addStats(300);
    ASSERT_TRUE(inEditor([&] {
        pick("PROKVStats");
        // After scrolling to the last row and column, the label row and the number column must
        // still be shown by ShowsHeading.
        scrollToFarEnd();
        const int lastRow = grid()->Rows() - 1, lastCol = grid()->Cols() - 1;
        EXPECT_EQ(cell(0, lastCol), "CRecRank");
        EXPECT_TRUE(ShowsHeading(*grid(), 0, lastCol));
        // With 300 records, the last row's number is "300", because numbering starts at 1 in row
        // 1.
        EXPECT_EQ(cell(lastRow, 0), "300");
        EXPECT_TRUE(ShowsHeading(*grid(), lastRow, 0));
    }));
}

// A data folder too long for the caption loses its middle (its last folder, short here, stays whole),
// and the tool tip shows it whole.
TEST_F(EditorTest, ALongFolderLosesItsMiddleInTheCaptionAndShowsWholeInTheToolTip) {
    const std::string folder = "/home/a.player.with.a.long.name/.local/share/Kelvaro Ambrel 2002/";
    world->store.InstallFolder = folder;
    ASSERT_TRUE(inEditor([&] {
        const QLabel* label = control<QLabel>("lblFile");
        const QString shown = label->text();
        EXPECT_TRUE(shown.startsWith("File: /home/a.")) << shown.toStdString();
        EXPECT_TRUE(shown.endsWith("Kelvaro Ambrel 2002/")) << shown.toStdString();
        // U+2026 is the ellipsis character that replaces the removed middle of the path.
        EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
        // The shortened text must fit inside the label's contents rectangle.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(shown), label->contentsRect().width());
        // The tool tip holds the full folder string as it was set in the store.
        EXPECT_EQ(ShownToolTip(*label), folder);
    }));
}

} // namespace
} // namespace mk::test
