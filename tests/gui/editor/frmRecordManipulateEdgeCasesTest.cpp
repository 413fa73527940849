// The editor's edge cases, each from fresh records in an editor opened anew.

#include <QDir>

#include "EditorFixture.h"
#include "common/ScriptedMessages.h"
#include "core/records/DataFiles.h"
#include "core/records/GameFiles.h"
#include "core/records/Init.h"
#include "gui/app/Startup.h"
#include "gui/app/frmShutdown.h"

namespace mk::test {
namespace {

// Re-exports the fixture's protected members as public, because the EdgeCase lambdas are free
// functions that receive the fixture by reference and could not reach them otherwise.
class frmRecordManipulateEdgeCasesTest : public EditorTest {
  public:
    using EditorTest::addGames;
    using EditorTest::addStats;
    using EditorTest::cell;
    using EditorTest::click;
    using EditorTest::control;
    using EditorTest::dataFolder;
    using EditorTest::editor;
    using EditorTest::endings;
    using EditorTest::grid;
    using EditorTest::pick;
    using EditorTest::press;
    using EditorTest::readDataFile;
    using EditorTest::saveToGrid;
    using EditorTest::screens;
    using EditorTest::stops;
    using EditorTest::text;
    using EditorTest::typeBox;
};

// One case: the label given to SCOPED_TRACE, the records put into the fresh store before the
// editor opens, and the steps run while it is open.
struct EdgeCase {
    const char* what;
    std::function<void(frmRecordManipulateEdgeCasesTest&, RecordStore&)> records;
    std::function<void(frmRecordManipulateEdgeCasesTest&, RecordStore&)>
        steps; // runs in the open editor, with its checks
};

// Builds a new store from the files in the folder, so a check sees what reached the disk rather
// than the editor's in-memory tables. Paths are set before anything loads, InitVitals runs before
// LoadVitals, and the progress object exists only because LoadGameRecords takes one.
std::unique_ptr<RecordStore> Reread(const std::string& folder) {
    auto store = std::make_unique<RecordStore>();
    SetDataPaths(*store, folder);
    InitVitals(*store);
    GameFileProgress progress;
    LoadGameRecords(*store, progress);
    LoadStatsRecords(*store);
    LoadVitals(*store);
    return store;
}

// Run in this order by the test below, each case on a newly built world, screen set and data
// folder.
const EdgeCase Cases[] = {
    {"no game records: 38 columns, one empty row without a number",
     [](frmRecordManipulateEdgeCasesTest&, RecordStore&) {},
     [](frmRecordManipulateEdgeCasesTest& e, RecordStore&) {
         // Even with no game records the layout has a header row plus one blank row, so Rows() is
         // 2 and every cell of row 1 is empty, the number cell included.
         e.pick("PRORAVore");
         EXPECT_EQ(e.grid()->Cols(), 38);
         EXPECT_EQ(e.grid()->Rows(), 2);
         for (int col = 0; col < 38; ++col)
             EXPECT_EQ(e.cell(1, col), "");
         EXPECT_EQ(e.text("txtRecordType"), "37");
         EXPECT_EQ(e.text("txtRecords"), "0");
     }},
    {"one game record counts unless all its fields are blank",
     [](frmRecordManipulateEdgeCasesTest& e, RecordStore&) { e.addGames(1); },
     [](frmRecordManipulateEdgeCasesTest& e, RecordStore& store) {
         e.pick("PRORAVore");
         EXPECT_EQ(e.text("txtRecords"), "1");
         // The fields are blanked with a space in the store after the first layout; picking the
         // type again lays the grid out from the store, and a record whose fields are all blank no
         // longer counts.
         for (std::string& field : store.GameRecords[1].fields)
             field = " ";
         e.pick("PRORAVore");
         EXPECT_EQ(e.text("txtRecords"), "0");
     }},
    {"the vitals: one row without a number, five labels",
     [](frmRecordManipulateEdgeCasesTest&, RecordStore& store) {
         store.Vitals[VitalsField::StartDate] = "1/2/2026";
     },
     [](frmRecordManipulateEdgeCasesTest& e, RecordStore&) {
         // The vitals table shows a single data row whose number cell stays empty; its header row
         // carries the field labels.
         e.pick("PROKVVitals");
         EXPECT_EQ(e.grid()->Rows(), 2);
         EXPECT_EQ(e.cell(1, 0), "");
         EXPECT_EQ(e.cell(0, 4), "AdminName");
         EXPECT_EQ(e.text("txtRecordType"), "5");
         EXPECT_EQ(e.text("txtRecords"), "1");
     }},
    {"the roster's labels keep their trailing blank in lblEdit",
     [](frmRecordManipulateEdgeCasesTest&, RecordStore& store) {
         // The count is set directly and only Status is filled, so row 1 exists with the other
         // fields blank.
         store.PlayerCount = 1;
         store.PlayerList[1][PlayerField::Status] = PlayerStatus::Active;
     },
     [](frmRecordManipulateEdgeCasesTest& e, RecordStore&) {
         e.pick("PROKVPlayerList");
         e.click(1, 2);
         // lblEdit shows the header label exactly as stored, trailing blank included.
         EXPECT_EQ(e.control<QLabel>("lblEdit")->text(), "HomeHost ");
         e.click(1, 4);
         EXPECT_EQ(e.control<QLabel>("lblEdit")->text(), "Status ");
         EXPECT_EQ(e.text("txtEdit"), "ACTIVE");
     }},
    {"typing lays the grid out at every keystroke; no exact name empties it, counters stay",
     [](frmRecordManipulateEdgeCasesTest& e, RecordStore&) { e.addStats(2); },
     [](frmRecordManipulateEdgeCasesTest& e, RecordStore&) {
         e.pick("PROKVStats");
         // Typing into the combo box's own line edit lays the grid out at every keystroke. Only
         // the complete "PRORAVore" gives 38 columns; every prefix gives 0, while the counters
         // keep the stats layout's "107" and "2".
         QLineEdit* typed = e.typeBox()->lineEdit();
         typed->clear();
         const QString name = "PRORAVore";
         for (int i = 0; i < name.size(); ++i) {
             QTest::keyClick(typed, name[i].toLatin1());
             EXPECT_EQ(e.grid()->Cols(), i + 1 == name.size() ? 38 : 0) << i;
             if (i + 1 < name.size()) {
                 EXPECT_EQ(e.text("txtRecordType"), "107");
                 EXPECT_EQ(e.text("txtRecords"), "2");
             }
         }
         EXPECT_EQ(e.text("txtRecordType"), "37");
         // Backspace then "E" leaves "PRORAVorE", which does not match exactly: the grid drops to
         // zero rows and columns. Both counters keep the values of the PRORAVore layout, which has
         // no games in this case.
         QTest::keyClick(typed, Qt::Key_Backspace);
         QTest::keyClick(typed, 'E'); // "PRORAVorE"
         EXPECT_EQ(e.grid()->Rows(), 0);
         EXPECT_EQ(e.grid()->Cols(), 0);
         EXPECT_EQ(e.text("txtRecordType"), "37");
         EXPECT_EQ(e.text("txtRecords"), "0");
     }},
    {"an empty cell leaves the focus in the grid, a filled one selects its whole value",
     [](frmRecordManipulateEdgeCasesTest& e, RecordStore&) { e.addGames(2); },
     [](frmRecordManipulateEdgeCasesTest& e, RecordStore&) {
         e.pick("PRORAVore");
         // addGames fills only Player and TotalPts, so column 5 of record 2 is blank and the focus
         // stays in the grid; column 1 holds "G2", so txtEdit takes the focus with all of "G2"
         // selected.
         e.click(2, 5);
         EXPECT_EQ(e.control<QLabel>("lblEdit")->text(), "TimeStart");
         EXPECT_EQ(e.text("txtEdit"), "");
         EXPECT_EQ(e.text("txtRecord"), "2");
         EXPECT_EQ(e.editor->focusWidget(), e.grid());
         e.click(2, 1);
         QLineEdit* edit = e.control<QLineEdit>("txtEdit");
         EXPECT_EQ(edit->text(), "G2");
         EXPECT_EQ(e.editor->focusWidget(), edit);
         EXPECT_EQ(edit->selectedText(), "G2");
     }},
    {"right after a layout \"Save To Grid\" writes nowhere",
     [](frmRecordManipulateEdgeCasesTest& e, RecordStore&) { e.addGames(2); },
     [](frmRecordManipulateEdgeCasesTest& e, RecordStore&) {
         e.pick("PRORAVore");
         // Right after a layout no cell is shown, so the write goes nowhere; every cell of the
         // header and both data rows is checked.
         e.saveToGrid("X");
         for (int row = 0; row < 3; ++row)
             for (int col = 0; col < 38; ++col)
                 EXPECT_NE(e.cell(row, col), "X");
     }},
    {"row 3 of 5 removed and saved: four records in grid order, the old numbers still shown",
     [](frmRecordManipulateEdgeCasesTest& e, RecordStore&) { e.addGames(5); },
     [](frmRecordManipulateEdgeCasesTest& e, RecordStore& store) {
         e.pick("PRORAVore");
         // Row 3 holds G3. Deleting it changes only the grid, and the counters wait for Save.
         // After the save the number column still shows 1, 2, 4, 5, while the file holds records 1
         // to 4 as G1, G2, G4, G5.
         e.click(3, 2);
         e.press("cmdDelete");
         EXPECT_EQ(e.text("txtRecords"), "5"); // the counters are not updated
         e.press("cmdSave");
         EXPECT_EQ(Messages().last().text, "Record Saved!");
         EXPECT_EQ(e.text("txtRecord"), "4");
         for (const auto& [row, number] : {std::pair{1, "1"}, {2, "2"}, {3, "4"}, {4, "5"}})
             EXPECT_EQ(e.cell(row, 0), number);
         EXPECT_EQ(store.GameCount, 4);
         const auto read = Reread(e.dataFolder());
         ASSERT_EQ(read->GameCount, 4);
         for (const auto& [number, player] : {std::pair{1, "G1"}, {2, "G2"}, {3, "G4"}, {4, "G5"}})
             EXPECT_EQ(read->GameRecords[number][GameField::Player], player);
     }},
    {"\"Delete All Records\" on the games: the count emptied, the list reset; an empty table saved",
     [](frmRecordManipulateEdgeCasesTest& e, RecordStore&) { e.addGames(3); },
     [](frmRecordManipulateEdgeCasesTest& e, RecordStore& store) {
         e.pick("PRORAVore");
         // Only the count is cleared: GameCount becomes 0 while record 3's text stays in the
         // array. The type list goes back to its prompt with five entries and the grid to zero
         // rows, and no file is written until Save.
         e.press("cmdDeleteAll");
         EXPECT_EQ(store.GameCount, 0);
         EXPECT_EQ(store.GameRecords[3][GameField::Player], "G3");
         EXPECT_EQ(e.typeBox()->currentText(), "Click record layout");
         EXPECT_EQ(e.typeBox()->count(), 5);
         EXPECT_EQ(e.grid()->Rows(), 0);
         EXPECT_TRUE(e.readDataFile("VX/gf1.ini").empty()); // nothing written yet
         e.pick("PRORAVore");
         EXPECT_EQ(e.grid()->Rows(), 2);
         EXPECT_EQ(e.text("txtRecords"), "0");
         e.press("cmdSave");
         EXPECT_EQ(Messages().last().text, "Record Saved!");
         // An empty games table still saves, as a file holding only a CRLF.
         EXPECT_EQ(e.readDataFile("VX/gf1.ini"), "\r\n");
     }},
    {"\"Delete All Records\" on the vitals keeps the host name",
     [](frmRecordManipulateEdgeCasesTest&, RecordStore& store) {
         store.Vitals[VitalsField::HostNumber] = "4242";
         store.Vitals[VitalsField::HostName] = "Den PC";
         store.Vitals[VitalsField::StartDate] = "1/2/2026";
         store.Vitals[VitalsField::AdminName] = "Ann";
         store.Vitals[VitalsField::AdminPass] = "pw";
     },
     [](frmRecordManipulateEdgeCasesTest& e, RecordStore& store) {
         e.pick("PROKVVitals");
         e.press("cmdDeleteAll");
         // These four vitals fields are blanked in memory; HostName alone keeps "Den PC".
         for (std::size_t field : {VitalsField::HostNumber, VitalsField::StartDate, VitalsField::AdminName,
                                   VitalsField::AdminPass})
             EXPECT_EQ(store.Vitals[field], "") << field;
         EXPECT_EQ(store.Vitals[VitalsField::HostName], "Den PC");
     }},
    {"saving the statistics completes blank fields in the table, the grid keeps its blanks",
     // Record 1 holds the "0"s of a fresh start; record 2 is blank.
     [](frmRecordManipulateEdgeCasesTest& e, RecordStore&) { e.addStats(2); },
     [](frmRecordManipulateEdgeCasesTest& e, RecordStore& store) {
         // Record 2 is blank. After the save its grid cells stay empty, while the store gets "0"
         // and "0/0/0000" in those fields; the reread shows that CHighScoreDate was completed on
         // disk too.
         e.pick("PROKVStats");
         e.press("cmdSave");
         EXPECT_EQ(e.cell(2, StatsField::OGComplete), "");
         EXPECT_EQ(e.cell(2, StatsField::SHighScoreDate), "");
         EXPECT_EQ(store.StatsRecords[2][StatsField::OGComplete], "0");
         EXPECT_EQ(store.StatsRecords[2][StatsField::SHighScoreDate], "0/0/0000");
         EXPECT_EQ(Reread(e.dataFolder())->StatsRecords[2][StatsField::CHighScoreDate], "0/0/0000");
     }},
    {"a save without a type, and one with: both with the critical icon",
     [](frmRecordManipulateEdgeCasesTest&, RecordStore&) {},
     [](frmRecordManipulateEdgeCasesTest& e, RecordStore&) {
         // With no type picked the save fails with a critical message, and the vitals file stays
         // empty; a successful save of the vitals also uses the critical icon.
         e.press("cmdSave");
         EXPECT_EQ(Messages().last().text, "A save did not occur!");
         EXPECT_EQ(Messages().last().title, "Did Not Save!");
         EXPECT_EQ(Messages().last().icon, MsgIcon::Critical);
         EXPECT_TRUE(e.readDataFile("vitals1.ini").empty());
         e.pick("PROKVVitals");
         e.press("cmdSave");
         EXPECT_EQ(Messages().last().text, "Record Saved!");
         EXPECT_EQ(Messages().last().title, "Saved!");
         EXPECT_EQ(Messages().last().icon, MsgIcon::Critical);
     }},
    {"saving every game record leaves the program running and the editor open",
     [](frmRecordManipulateEdgeCasesTest& e, RecordStore&) { e.addGames(GameCapacity); },
     [](frmRecordManipulateEdgeCasesTest& e, RecordStore&) {
         // GameCapacity records saved in one go: nothing ends or stops the program, no shutdown
         // screen appears, the editor stays loaded and visible, and the full count reads back from
         // disk.
         e.pick("PRORAVore");
         e.press("cmdSave");
         EXPECT_EQ(Messages().last().text, "Record Saved!");
         EXPECT_EQ(e.endings + e.stops, 0);
         EXPECT_EQ(e.screens->find<frmShutdown>(), nullptr);
         EXPECT_FALSE(e.editor->IsUnloaded());
         EXPECT_TRUE(e.editor->isVisible());
         EXPECT_EQ(Reread(e.dataFolder())->GameCount, GameCapacity);
     }},
};

// Each case gets its own world, screens, records and empty data folder, so no case sees another
// case's state.
TEST_F(frmRecordManipulateEdgeCasesTest, EachEdgeCaseFromFreshRecords) {
    for (const EdgeCase& c : Cases) {
        SCOPED_TRACE(c.what);
        // The old screens are dropped and their deferred deletes flushed before the world is
        // replaced, because Screens is built on a reference to *world and its widgets must be gone
        // first.
        screens.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        world = std::make_unique<World>();
        screens = std::make_unique<Screens>(*world);
        RegisterAppScreens(*screens);
        initEveryRecord();
        // With the folder removed, readDataFile and Reread see only the files this case writes.
        QDir(QString::fromStdString(dataFolder())).removeRecursively();
        // Cleared so that Messages().last() refers to this case's messages only.
        Messages().clear();
        c.records(*this, world->store);
        // inEditor returns false when the editor did not open, in which case the steps never ran.
        EXPECT_TRUE(inEditor([&] { c.steps(*this, world->store); }));
    }
}

} // namespace
} // namespace mk::test
