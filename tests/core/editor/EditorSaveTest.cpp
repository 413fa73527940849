/*
 * Tests SaveGrid and DeleteAllRecords against real files in each test's data folder. The fixture
 * starts every record fresh with its paths in that folder, lays a table out with LayoutRows, edits
 * it through the editor's own calls and saves it. reread() then builds a second store that loads
 * the written files with the program's loaders, so each check sees what reached the disk as well
 * as memory. Cases cover removal order, field-for-field edits, an emptied table, unwritable paths
 * and deleting all records.
 */
#include <QDir>
#include <gtest/gtest.h>

#include "common/TestWorld.h"
#include "core/editor/EditorEdits.h"
#include "core/editor/EditorSave.h"
#include "core/records/DataFiles.h"
#include "core/records/GameFiles.h"
#include "core/records/Init.h"

namespace mk {
namespace {

class EditorSaveTest : public test::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        // initEveryRecord sets the data paths to this test's folder, so every save here lands in
        // the temporary folder.
        initEveryRecord();
    }
    RowCells laidOut(RecordKind kind) {
        GridRows rows = LayoutRows(kind, world->store);
        // No empty check is made: only counted tables and the vitals are laid out here, and each
        // of these gives at least a label row.
        const int cols = rows.front().size();
        return RowCells(std::move(rows), cols);
    }
    // A fresh store over the same data folder, its tables read back by the real loaders.
    std::unique_ptr<RecordStore> reread() {
        auto store = std::make_unique<RecordStore>();
        SetDataPaths(*store, dataFolder());
        InitVitals(*store);
        GameFileProgress progress;
        // Each table is loaded from disk and must report Sound; a progress object local to this
        // call leaves the world's own progress alone.
        EXPECT_EQ(LoadGameRecords(*store, progress), FileCondition::Sound);
        EXPECT_EQ(LoadPlayerList(*store), FileCondition::Sound);
        EXPECT_EQ(LoadStatsRecords(*store), FileCondition::Sound);
        EXPECT_EQ(LoadVitals(*store), FileCondition::Sound);
        return store;
    }
    EditorSave save(RecordKind kind, const EditorCells& cells) {
        // Saves into the world's own store and game progress, so a save also changes the tables
        // held in memory.
        return SaveGrid(kind, cells, world->store, world->GameProgress);
    }
};

TEST_F(EditorSaveTest, RemovingRow3Of5StoresFourRecordsInGridOrderForEveryCountedTable) {
    RecordStore& store = world->store;
    for (int i = 1; i <= 5; ++i) {
        store.GameRecords[i][GameField::Player] = "G" + std::to_string(i);
        store.PlayerList[i][PlayerField::Name] = "P" + std::to_string(i);
        store.StatsRecords[i][StatsField::Player] = "S" + std::to_string(i);
    }
    // Five records per table, each named by its position, so the stored order can be checked after
    // row 3 goes.
    store.GameCount = store.PlayerCount = store.StatsCount = 5;
    for (const RecordKind kind : {RecordKind::Games, RecordKind::Players, RecordKind::Stats}) {
        RowCells cells = laidOut(kind);
        ASSERT_EQ(RemoveRecordRow(kind, cells, 3), RowRemoval::Removed);
        const EditorSave saved = save(kind, cells);
        EXPECT_EQ(saved.outcome, EditorSave::Outcome::Saved);
        // count is the number of records stored: the 5 laid out minus the removed one.
        EXPECT_EQ(saved.count, 4);
    }
    // The count in memory follows the save as well as the file.
    EXPECT_EQ(store.GameCount, 4);
    const auto read = reread();
    EXPECT_EQ(read->GameCount, 4);
    EXPECT_EQ(read->PlayerCount, 4);
    EXPECT_EQ(read->StatsCount, 4);
    // The survivors in grid order, records 1, 2, 4 and 5, move into slots 1 to 4.
    const char* kept[] = {"1", "2", "4", "5"};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(read->GameRecords[i][GameField::Player], std::string("G") + kept[i - 1]);
        EXPECT_EQ(read->PlayerList[i][PlayerField::Name], std::string("P") + kept[i - 1]);
        EXPECT_EQ(read->StatsRecords[i][StatsField::Player], std::string("S") + kept[i - 1]);
    }
}

TEST_F(EditorSaveTest, EditedCellsReachTheFilesFieldForFieldAndBlankStatisticsAreCompleted) {
    RecordStore& store = world->store;
    // One record per table, so row 1 of each grid is a data row that can be edited.
    store.GameCount = store.PlayerCount = store.StatsCount = 1;
    struct Edit {
        RecordKind kind;
        CellPos cell;
        const char* value;
    };
    // Edits at (row, column) with leading and trailing blanks, '#', a high code-page byte and
    // empty or blank values. Column c holds field c, so games column 37 is RoundPts(12) and column
    // 20 is field 20.
    const Edit edits[] = {
        {RecordKind::Games, {1, 1}, " Ann"},    {RecordKind::Games, {1, 37}, "301 "},
        {RecordKind::Games, {1, 20}, "#\xE9"},  {RecordKind::Players, {1, 8}, " pa#ss"},
        {RecordKind::Players, {1, 9}, ""},      {RecordKind::Stats, {1, 1}, "Bea"},
        {RecordKind::Stats, {1, 3}, "  "},      {RecordKind::Stats, {1, 83}, ""},
        {RecordKind::Stats, {1, 80}, "12.5"},   {RecordKind::Vitals, {1, 2}, "Den PC"},
        {RecordKind::Vitals, {1, 5}, "s3cret"},
    };
    for (const RecordKind kind :
         {RecordKind::Games, RecordKind::Players, RecordKind::Stats, RecordKind::Vitals}) {
        RowCells cells = laidOut(kind);
        for (const Edit& edit : edits) {
            if (edit.kind == kind) {
                // ASSERT stops the test if an edit is refused, since the later checks would then
                // prove nothing.
                ASSERT_EQ(WriteShownCell(cells, edit.cell, std::string(edit.value)), CellWrite::Written);
            }
        }
        EXPECT_EQ(save(kind, cells).outcome, EditorSave::Outcome::Saved);
    }
    const auto read = reread();
    EXPECT_EQ(read->GameRecords[1][GameField::Player],
              " Ann"); // the game file is neither shifted nor trimmed
    EXPECT_EQ(read->GameRecords[1][GameField::RoundPts(12)], "301 ");
    EXPECT_EQ(read->GameRecords[1][20], "#\xE9");
    EXPECT_EQ(read->PlayerList[1][PlayerField::Password], " pa#ss");
    EXPECT_EQ(read->PlayerList[1][PlayerField::QualityPts], ""); // an empty last field is read back
    EXPECT_EQ(read->PlayerCount, 1);
    EXPECT_EQ(read->StatsRecords[1][StatsField::Player], "Bea");
    // Statistics fields left blank, or set to blanks, come back filled: "0" for a figure and
    // "0/0/0000" for a date, while the typed 12.5 stays as it was.
    EXPECT_EQ(read->StatsRecords[1][StatsField::OGComplete], "0");
    EXPECT_EQ(read->StatsRecords[1][StatsField::OHighScoreDate], "0/0/0000");
    EXPECT_EQ(read->StatsRecords[1][StatsField::OPointAvg], "12.5");
    EXPECT_EQ(read->Vitals[VitalsField::HostName], "Den PC");
    EXPECT_EQ(read->Vitals[VitalsField::AdminPass], "s3cret");
    EXPECT_EQ(read->Vitals[VitalsField::EndGameWait], "7500"); // the fields beyond the fifth as they were
    // The table in memory was completed by the saver too.
    EXPECT_EQ(store.StatsRecords[1][StatsField::OGComplete], "0");
}

TEST_F(EditorSaveTest, AnEmptiedTableIsStoredEmptyAndNoTypeSavesNothing) {
    RecordStore& store = world->store;
    // A single player is laid out and then emptied, so the save stores zero records.
    store.PlayerCount = 1;
    store.PlayerList[1][PlayerField::Name] = "Ann";
    RowCells cells = laidOut(RecordKind::Players);
    ASSERT_EQ(RemoveRecordRow(RecordKind::Players, cells, 1), RowRemoval::Emptied);
    const EditorSave saved = save(RecordKind::Players, cells);
    EXPECT_EQ(saved.count, 0);
    EXPECT_EQ(store.PlayerCount, 0);
    EXPECT_EQ(store.PlayerList[1][PlayerField::Name], "Ann"); // nothing copied
    // An emptied table still writes its file, as a lone CR LF.
    EXPECT_EQ(readDataFile("pl1.ini"), "\r\n");

    const EditorSave none = save(RecordKind::None, cells);
    EXPECT_EQ(none.outcome, EditorSave::Outcome::NoType);
    // NoType gives no count, and no file named sf1.ini appears in the folder.
    EXPECT_FALSE(none.count);
    EXPECT_FALSE(QDir(QString::fromStdString(dataFolder())).exists("sf1.ini"));
}

TEST_F(EditorSaveTest, AFileThatCannotBeWrittenKeepsItsContentsAndNamesItsMessage) {
    RecordStore& store = world->store;
    struct Case {
        RecordKind kind;
        std::string* path;
        const char* message;
    };
    const Case cases[] = {
        {RecordKind::Games, &store.GameFilePath, "Unable to save RAVore settings!"},
        {RecordKind::Players, &store.PlayerListFilePath, "Unable to save KVPL settings!"},
        {RecordKind::Stats, &store.StatsFilePath, "Unable to save KVStats settings!"},
        {RecordKind::Vitals, &store.VitalsFilePath, "Unable to save KVVital settings!"},
    };
    for (const Case& c : cases) {
        // A folder where the file should be: nothing can replace it.
        *c.path = dataFolder() + "taken";
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(*c.path)));
        const RowCells cells = laidOut(c.kind);
        const EditorSave saved = save(c.kind, cells);
        // Each failure carries its table's own message. All four paths point to the same folder,
        // and since it is never replaced each case meets it again.
        EXPECT_EQ(saved.outcome, EditorSave::Outcome::Failed) << c.message;
        EXPECT_EQ(saved.failure, c.message);
        EXPECT_TRUE(QDir(QString::fromStdString(*c.path)).exists()) << c.message;
    }
}

TEST_F(EditorSaveTest, DeleteAllEmptiesOnlyTheCountOrResetsTheVitals) {
    RecordStore& store = world->store;
    store.GameCount = store.PlayerCount = store.StatsCount = 2;
    store.GameRecords[2][GameField::Player] = "Kept";
    store.Vitals[VitalsField::HostNumber] = "4242";
    store.Vitals[VitalsField::HostName] = "Den PC";
    store.Vitals[VitalsField::AdminName] = "Ann";
    store.Vitals[VitalsField::LastStatsPlayer] = "Bea";
    store.Vitals[VitalsField::ShakeDieDelay] = "900";
    // RecordKind::None deletes nothing: the three counts still add up to 2 + 2 + 2 = 6.
    DeleteAllRecords(RecordKind::None, store);
    EXPECT_EQ(store.GameCount + store.PlayerCount + store.StatsCount, 6);
    const std::pair<RecordKind, int*> counts[] = {{RecordKind::Games, &store.GameCount},
                                                  {RecordKind::Players, &store.PlayerCount},
                                                  {RecordKind::Stats, &store.StatsCount}};
    for (const auto& [kind, count] : counts) {
        // Deleting a counted table only sets its count to 0; the records stay in their slots, as
        // "Kept" in game slot 2 shows.
        DeleteAllRecords(kind, store);
        EXPECT_EQ(*count, 0);
    }
    EXPECT_EQ(store.GameRecords[2][GameField::Player], "Kept");
    EXPECT_EQ(store.Vitals[VitalsField::HostNumber], "4242");
    // Deleting the vitals resets them: host number and admin name are cleared, host name and last
    // statistics player are kept, and the shake delay goes back to 2000, in memory only.
    DeleteAllRecords(RecordKind::Vitals, store);
    EXPECT_EQ(store.Vitals[VitalsField::HostNumber], "");
    EXPECT_EQ(store.Vitals[VitalsField::AdminName], "");
    EXPECT_EQ(store.Vitals[VitalsField::HostName], "Den PC");
    EXPECT_EQ(store.Vitals[VitalsField::LastStatsPlayer], "Bea");
    EXPECT_EQ(store.Vitals[VitalsField::ShakeDieDelay], "2000");
    EXPECT_TRUE(readDataFile("vitals1.ini").empty()); // nothing written
}

} // namespace
} // namespace mk
