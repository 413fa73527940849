/*
 * Drives the record editor through the EditorTest fixture: each test fills the world's record
 * store, opens the editor with inEditor, then picks a record type, chooses cells by mouse or by
 * keys and presses its buttons. Checks compare the grid's cells, the in-memory store, the data
 * files and the messages collected by Messages(). Grid edits reach the store only through "Save",
 * and several tests read the files back through the loaders once the editor has closed. One test
 * also covers what the menu shows once the editor closes.
 */
#include <QDir>

#include "EditorFixture.h"
#include "common/FileSizeLimit.h"
#include "common/ScriptedMessages.h"
#include "core/records/DataFiles.h"
#include "core/records/GameFiles.h"
#include "core/records/Init.h"
#include "gui/app/frmShutdown.h"
#include "gui/widgets/FormTimer.h"
#include "gui/widgets/TypedText.h"

namespace mk::test {
namespace {

TEST_F(EditorTest, AValueThatCannotBeStoredIsRefusedAndChangesNothing) {
    addPlayers(2);
    // Each refused value must produce exactly one critical "Error!" message, leave "P2" in the
    // cell and keep the focus in txtEdit, so the value can be corrected and saved again.
    const QString refused[] = {"a;b",
                               "two\r\nlines",
                               "a\nb",
                               "tab\there",
                               QString(QChar(0x7F)),
                               QString(QChar(0x81)),
                               QString::fromUtf8("\xCE\xA9mega")};
    ASSERT_TRUE(inEditor([&] {
        pick("PROKVPlayerList");
        click(2, 1);
        for (const QString& value : refused) {
            Messages().clear();
            saveToGrid(value);
            ASSERT_EQ(Messages().shown.size(), 1u);
            EXPECT_EQ(Messages().last().text, UnstorableTextMessage);
            EXPECT_EQ(Messages().last().title, "Error!");
            EXPECT_EQ(Messages().last().icon, MsgIcon::Critical);
            EXPECT_EQ(cell(2, 1), "P2");
            EXPECT_EQ(editor->focusWidget(), control<QLineEdit>("txtEdit"));
        }
        Messages().clear();
        // An accepted value raises no message; the cell holds its bytes in the code page, and the
        // store keeps "P2" until Save.
        saveToGrid(QString::fromUtf8("Zo\xC3\xAB \xE2\x82\xAC"));
        EXPECT_TRUE(Messages().shown.empty());
        EXPECT_EQ(cell(2, 1), "Zo\xEB \x80");                           // the code page's bytes
        EXPECT_EQ(world->store.PlayerList[2][PlayerField::Name], "P2"); // memory waits for the save
    }));
}

TEST_F(EditorTest, SaveToGridWritesTheFieldShownNotTheCurrentCell) {
    addGames(3);
    ASSERT_TRUE(inEditor([&] {
        pick("PRORAVore");
        // The number column selects the whole row: the current cell is its first field, the value shown
        // its last.
        click(2, 0);
        // Row 2, Col 1 and ColSel 37 mean the whole row is selected; lblEdit shows the last field,
        // so "330" goes to column 37 and column 1 keeps "G2".
        EXPECT_EQ(grid()->Row(), 2);
        EXPECT_EQ(grid()->Col(), 1);
        EXPECT_EQ(grid()->ColSel(), 37);
        EXPECT_EQ(caption("lblEdit"), "RoundPts(12)");
        saveToGrid("330");
        EXPECT_EQ(cell(2, 37), "330");
        EXPECT_EQ(cell(2, 1), "G2");
        // A layout shows no field: nothing is written until a cell is chosen again.
        pick("PRORAVore");
        EXPECT_EQ(caption("lblEdit"), "");
        saveToGrid("999");
        for (int row = 1; row <= 3; ++row)
            for (int col = 1; col <= 37; ++col)
                EXPECT_NE(cell(row, col), "999");
        // The new layout comes from the store, which never received the unsaved "330", so column
        // 37 is blank again.
        EXPECT_EQ(cell(2, 37), "");
    }));
}

// A cell reached with the keys is the one shown and the one "Save To Grid" writes, wherever the wheel
// left the view.
TEST_F(EditorTest, TheKeysChooseTheCellThatSaveToGridWrites) {
    // 300 records make the grid scroll both ways, so Ctrl+Home has to bring the view back to
    // record 1, field Player, with both scroll bars at 0.
    addStats(300);
    ASSERT_TRUE(inEditor([&] {
        pick("PROKVStats");
        scrollToFarEnd();
        grid()->setFocus();
        QTest::keyClick(grid(), Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(text("txtRecord"), "1");
        EXPECT_EQ(caption("lblEdit"), "Player");
        EXPECT_EQ(text("txtEdit"), "S1");
        EXPECT_EQ(grid()->verticalScrollBar()->value(), 0);
        EXPECT_EQ(grid()->horizontalScrollBar()->value(), 0);
        saveToGrid("T1");
        EXPECT_EQ(cell(1, 1), "T1");

        grid()->setFocus();
        // Ctrl+End reaches record 300 and its last field, CRecRank, which is blank; Home then
        // moves within that row to Player, so "T300" lands in row 300 and row 1 keeps "T1".
        QTest::keyClick(grid(), Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(text("txtRecord"), "300");
        EXPECT_EQ(caption("lblEdit"), "CRecRank");
        EXPECT_EQ(text("txtEdit"), ""); // a blank value leaves the focus in the grid
        QTest::keyClick(grid(), Qt::Key_Home);
        EXPECT_EQ(caption("lblEdit"), "Player");
        saveToGrid("T300");
        EXPECT_EQ(cell(300, 1), "T300");
        EXPECT_EQ(cell(1, 1), "T1");
    }));
}

TEST_F(EditorTest, DeleteRecordRemovesOnlyDataRowsOfACountedTableAndKeepsOneRow) {
    addGames(2);
    world->store.Vitals[VitalsField::HostName] = "Den PC";
    ASSERT_TRUE(inEditor([&] {
        // With no type the grid has zero rows and Delete changes nothing; the vitals keep their
        // single row and its host name.
        press("cmdDelete"); // no type
        EXPECT_EQ(grid()->Rows(), 0);
        pick("PROKVVitals");
        click(1, 2);
        press("cmdDelete");
        EXPECT_EQ(grid()->Rows(), 2);
        EXPECT_EQ(cell(1, 2), "Den PC");
        pick("PRORAVore");
        // No row is current right after a layout, so all three rows remain.
        press("cmdDelete"); // right after a layout no row is current
        EXPECT_EQ(grid()->Rows(), 3);
        click(1, 1);
        press("cmdDelete");
        EXPECT_EQ(grid()->Rows(), 2);
        // What the selection shows is the record that took the removed one's place.
        EXPECT_EQ(text("txtEdit"), "G2");
        saveToGrid("G2b");
        EXPECT_EQ(cell(1, 1), "G2b");
        // The last data row is emptied in place, number cell included, rather than removed; a
        // further Delete still leaves two rows, and Save brings GameCount to 0.
        press("cmdDelete"); // the only row: emptied, not removed
        EXPECT_EQ(grid()->Rows(), 2);
        EXPECT_EQ(cell(1, 0), "");
        EXPECT_EQ(cell(1, 1), "");
        EXPECT_EQ(text("txtEdit"), "");
        press("cmdDelete");
        EXPECT_EQ(grid()->Rows(), 2);
        press("cmdSave");
        EXPECT_EQ(world->store.GameCount, 0);
        EXPECT_EQ(text("txtRecord"), "0");
    }));
}

TEST_F(EditorTest, DeleteAllRecordsEmptiesEachTableInMemoryOnly) {
    addGames(2);
    addPlayers(2);
    addStats(2);
    RecordStore& store = world->store;
    store.Vitals[VitalsField::HostNumber] = "4242";
    store.Vitals[VitalsField::HostName] = "Den PC";
    struct Case {
        const char* type;
        std::function<bool()> emptied;
    };
    // Each case checks that its own table is emptied and that the next table's count is untouched;
    // the vitals keep HostName.
    const Case cases[] = {
        {"PRORAVore", [&] { return store.GameCount == 0 && store.PlayerCount == 2; }},
        {"PROKVPlayerList", [&] { return store.PlayerCount == 0 && store.StatsCount == 2; }},
        {"PROKVStats", [&] { return store.StatsCount == 0; }},
        {"PROKVVitals",
         [&] {
             return store.Vitals[VitalsField::HostNumber].empty() &&
                    store.Vitals[VitalsField::HostName] == "Den PC";
         }},
    };
    ASSERT_TRUE(inEditor([&] {
        for (const Case& c : cases) {
            pick(c.type);
            press("cmdDeleteAll");
            EXPECT_TRUE(c.emptied()) << c.type;
            EXPECT_EQ(typeBox()->currentText(), "Click record layout") << c.type;
            EXPECT_EQ(grid()->Rows(), 0) << c.type;
        }
    }));
    // No file exists in the data folder afterwards: Delete All changed memory only.
    EXPECT_TRUE(QDir(QString::fromStdString(dataFolder())).entryList(QDir::Files).isEmpty());
}

TEST_F(EditorTest, FullTablesSaveAndTheProgramAndTheEditorKeepRunning) {
    addGames(GameCapacity);
    addPlayers(PlayerCapacity);
    addStats(StatsCapacity);
    ASSERT_TRUE(inEditor([&] {
        for (const char* type : {"PRORAVore", "PROKVPlayerList", "PROKVStats", "PROKVVitals"}) {
            pick(type);
            press("cmdSave");
            EXPECT_EQ(Messages().last().text, "Record Saved!") << type;
            EXPECT_FALSE(editor->IsUnloaded()) << type;
        }
        EXPECT_EQ(endings + stops, 0);
        EXPECT_EQ(screens->find<frmShutdown>(), nullptr);
    }));
    // A fresh store read through the loaders shows what the saves left on disk for the three
    // counted tables.
    RecordStore read;
    SetDataPaths(read, dataFolder());
    GameFileProgress progress;
    LoadGameRecords(read, progress);
    LoadPlayerList(read);
    LoadStatsRecords(read);
    EXPECT_EQ(read.GameCount, GameCapacity);
    EXPECT_EQ(read.PlayerCount, PlayerCapacity);
    EXPECT_EQ(read.StatsCount, StatsCapacity);
    // addStats named each record "S" plus its number, so the last record's name reading back shows
    // it was stored whole.
    EXPECT_EQ(read.StatsRecords[StatsCapacity][StatsField::Player], "S9999");
}

TEST_F(EditorTest, AFailedSaveNamesItsFileAndKeepsTheEditorTheGridAndTheTablesToSaveAgain) {
    addGames(3);
    addPlayers(2);
    addStats(2);
    struct Case {
        const char* type;
        const char* file;
        const char* message;
        int row, col;
        std::function<std::string()> inMemory;
    };
    RecordStore& store = world->store;
    const Case cases[] = {
        {"PRORAVore", "VX/gf1.ini", "Unable to save RAVore settings!", 2, 1,
         [&] { return store.GameRecords[2][GameField::Player]; }},
        {"PROKVPlayerList", "pl1.ini", "Unable to save KVPL settings!", 2, 1,
         [&] { return store.PlayerList[2][PlayerField::Name]; }},
        {"PROKVStats", "sf1.ini", "Unable to save KVStats settings!", 1, 1,
         [&] { return store.StatsRecords[1][StatsField::Player]; }},
        {"PROKVVitals", "vitals1.ini", "Unable to save KVVital settings!", 1, 2,
         [&] { return store.Vitals[VitalsField::HostName]; }},
    };
    ASSERT_TRUE(inEditor([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.type);
            pick(c.type);
            click(c.row, c.col);
            saveToGrid("Edited");
            Messages().clear();
            {
                // The limit holds only inside this block, so the second Save below runs without
                // it.
                const FileSizeLimit full(8); // a disk with no room for the file
                press("cmdSave");
            }
            ASSERT_EQ(Messages().shown.size(), 1u);
            EXPECT_EQ(Messages().last().text, c.message);
            EXPECT_EQ(Messages().last().title, "Error!");
            EXPECT_EQ(Messages().last().icon, MsgIcon::Critical);
            EXPECT_EQ(endings + stops, 0);
            EXPECT_FALSE(editor->IsUnloaded());
            EXPECT_EQ(screens->find<frmShutdown>(), nullptr);
            EXPECT_EQ(readDataFile(c.file), ""); // no file torn or half written
            EXPECT_EQ(typeBox()->currentText().toStdString(), c.type);
            EXPECT_EQ(cell(c.row, c.col), "Edited");
            // The edit reached the in-memory table even though writing the file failed.
            EXPECT_EQ(c.inMemory(), "Edited");

            // Room made: the same grid saves.
            Messages().clear();
            press("cmdSave");
            EXPECT_EQ(Messages().texts(), std::vector<std::string>{"Record Saved!"});
            EXPECT_NE(readDataFile(c.file), "");
        }
    }));
    // Every table kept what was edited, the others included.
    EXPECT_EQ(store.GameCount, 3);
    EXPECT_EQ(store.PlayerCount, 2);
    EXPECT_EQ(store.StatsCount, 2);
    // Records that were never edited keep their values.
    EXPECT_EQ(store.GameRecords[3][GameField::Player], "G3");
    EXPECT_EQ(store.PlayerList[1][PlayerField::Name], "P1");
}

TEST_F(EditorTest, ClosingRefreshesTheMenuThatIsOpenAndAWaitingOptionNeverFires) {
    addPlayers(2);
    addGames(4);
    world->store.Vitals[VitalsField::AdminName] = "P1";
    // Runs on the menu before "Record" is clicked: option 3 is clicked there and tmrInternetDelay
    // must be armed.
    beforeRecord = [&] {
        QTest::mouseClick(menu->findChild<QLabel*>("lblOption_3"), Qt::LeftButton, {}, QPoint(4, 4));
        EXPECT_TRUE(menu->findChild<FormTimer*>("tmrInternetDelay")->isEnabled());
    };
    ASSERT_TRUE(inEditor([&] {
        // While the editor is open, option 3 stays enabled, its timer is stopped and the pointer
        // is normal.
        EXPECT_TRUE(menu->findChild<QLabel*>("lblOption_3")->isEnabled());
        // An option clicked before "Record" no longer waits.
        EXPECT_FALSE(menu->findChild<FormTimer*>("tmrInternetDelay")->isEnabled());
        EXPECT_EQ(menu->MousePointer(), PointerNormal);
        pick("PRORAVore");
        press("cmdDeleteAll");
        EXPECT_TRUE(menu->findChild<QLabel*>("lblOption_3")->isEnabled()); // until the close
    }));
    // After the close the same menu object remains, refreshed: options 2 and 3 are disabled, the
    // current form is back to Main, and nothing ended or stopped the program.
    EXPECT_EQ(screens->find<frmMain>(), menu);
    EXPECT_FALSE(menu->findChild<QLabel*>("lblOption_2")->isEnabled());
    EXPECT_FALSE(menu->findChild<QLabel*>("lblOption_3")->isEnabled());
    EXPECT_EQ(world->CurrentForm, ScreenKey::Main);
    EXPECT_EQ(endings + stops, 0);
}

} // namespace
} // namespace mk::test
