// The end of a session from the screens where it can find the program: what each screen holds that is
// not in the tables yet is recorded or dropped as the screen's own close does it, and every file is
// then written as closing the main menu writes them.

#include <string>
#include <vector>

#include "core/platform/DataFolderLock.h"
#include "core/platform/ProgramEnd.h"
#include "gui/app/SavedFiles.h"
#include "gui/app/SessionEnd.h"
#include "gui/app/Startup.h"
#include "gui/app/frmMain.h"
#include "gui/app/frmSplash.h"
#include "gui/editor/EditorFixture.h"
#include "gui/game/GameboardFixture.h"

namespace mk {
namespace {

using test::FilesIn;
using test::SavedFiles;

class SessionEndOnTheBoard : public test::GameboardTest {
  protected:
    void SetUp() override {
        GameboardTest::SetUp();
        SetDataPaths(world->store, dataFolder());
    }
    // The turns in order, each seat taking the rounds' lines one after the other.
    void play(int turns, int seats) {
        for (int k = 0; k < turns; ++k) {
            const int round = k / seats + 1;
            turn("12345", round <= 6 ? "msfNumbers" : "msfBlackjack", (round - 1) % 6 + 1);
        }
    }
    std::string canceled(int player) const {
        return world->store.StatsRecords[player][StatsField::OGCanceled];
    }
};

// A game still running ends as an abandoned game: each seat recorded as not completed, and counted
// cancelled for its player once per seat, except in Practice; a game that has ended keeps its records.
// The board does not hand over to the main menu, as after the user's close: the saving screen writes
// the files, and the program ends.
TEST_F(SessionEndOnTheBoard, AGameStillRunningIsRecordedAsAbandonedAndSavedExceptInPractice) {
    struct Case {
        const char* type;
        std::vector<std::string> seats;
        int turns;
        int records;
        const char* completed;
        const char* annCanceled;
        const char* bobCanceled;
    };
    const Case cases[] = {
        {"Competition", {"Ann", "Bob"}, 3, 2, "no", "1", "1"},
        {"Self-Challenge", {"Ann", "Ann"}, 3, 2, "no", "2", "0"},
        {"Practice", {"Ann", "Bob"}, 3, 0, "", "0", "0"},
        {"Competition", {"Ann", "Bob"}, 24, 2, "yes", "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + ", " + std::to_string(c.turns) + " turns");
        endings = 0;
        open(c.type, c.seats);
        play(c.turns, 2);
        EXPECT_THROW(EndSession(*screens), ProgramEnded);
        EXPECT_EQ(endings, 1);
        EXPECT_EQ(screens->find<frmGameboard>(), nullptr);
        EXPECT_EQ(screens->find<frmMain>(), nullptr);
        RecordStore& store = world->store;
        ASSERT_EQ(store.GameCount, c.records);
        for (int i = 1; i <= store.GameCount; ++i) {
            EXPECT_EQ(store.GameRecords[i][GameField::Player], c.seats[static_cast<std::size_t>(i - 1)]);
            EXPECT_EQ(store.GameRecords[i][GameField::Type], c.type);
            EXPECT_EQ(store.GameRecords[i][GameField::Completed], c.completed);
        }
        EXPECT_EQ(canceled(1), c.annCanceled);
        EXPECT_EQ(canceled(2), c.bobCanceled);
        EXPECT_EQ(FilesIn(dataFolder()), SavedFiles(store, dataFolder() + "reference/"));
        TearDown();
        SetUp();
    }
}

class SessionEndInTheEditor : public test::EditorTest {};

// The editor's grid is a working copy: what was written into it but not saved is dropped.
TEST_F(SessionEndInTheEditor, TheGridsUnsavedEditsAreDropped) {
    addPlayers(2);
    const std::vector<std::string> tables = SavedFiles(world->store, dataFolder() + "reference/");
    world->CurrentForm = ScreenKey::Main; // opened over the main menu
    editor = &screens->show<frmRecordManipulate>();
    pick("PROKVPlayerList");
    click(1, 1);
    saveToGrid("Zed");
    ASSERT_EQ(cell(1, 1), "Zed");
    EXPECT_THROW(EndSession(*screens), ProgramEnded);
    EXPECT_EQ(world->store.PlayerList[1][PlayerField::Name], "P1");
    EXPECT_EQ(FilesIn(dataFolder()), tables);
}

class SessionEndAtTheStart : public test::WorldTest {};

// Before the start-up screen has loaded the records the tables are empty: the program ends without
// writing them over the files.
TEST_F(SessionEndAtTheStart, BeforeTheRecordsAreLoadedNothingIsWritten) {
    for (const std::string& name : test::DataFileNames)
        writeDataFile(name, "old " + name);
    const std::vector<std::string> files = FilesIn(dataFolder());
    DataFolderLock lock;
    ASSERT_TRUE(StartProgram(*screens, lock));
    ASSERT_NE(screens->find<frmSplash>(), nullptr);
    EXPECT_THROW(EndSession(*screens), ProgramEnded);
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(FilesIn(dataFolder()), files);
}

} // namespace
} // namespace mk
