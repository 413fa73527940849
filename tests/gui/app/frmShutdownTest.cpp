#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <csignal>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "common/HostedWorld.h"
#include "core/platform/EndSignals.h"
#include "core/platform/Paths.h"
#include "core/platform/ProgramEnd.h"
#include "core/records/DataFiles.h"
#include "core/records/SaveEveryFile.h"
#include "gui/app/SavedFiles.h"
#include "gui/app/SessionEnd.h"
#include "gui/app/ShownCaptions.h"
#include "gui/app/Startup.h"
#include "gui/app/frmMain.h"
#include "gui/app/frmShutdown.h"
#include "gui/widgets/FormTimer.h"

namespace mk {
namespace {

using test::DataFileNames;
using test::FilesIn;
using test::Messages;
using test::ShownCaptions;

const std::vector<std::string> SavingSteps = {
    "Saving...",         "Saving Player List Records", "Saving Game Records",
    "Saving Statistics", "Saving Memory Settings",     "Saving Vitals",
};

class ShutdownTest : public test::HostedWorldTest {
  protected:
    void SetUp() override {
        HostedWorldTest::SetUp();
        addActivePlayer("Ann");
    }

    frmShutdown& open(const std::string& mode) {
        world->CurrentForm = mode;
        saving = &screens->show<frmShutdown>();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(saving));
        captions = std::make_unique<ShownCaptions>(label("lblSaving"));
        return *saving;
    }
    QLabel* label(const char* name) { return saving->findChild<QLabel*>(name); }
    FormTimer* timer() { return saving->findChild<FormTimer*>("tmrSave"); }
    bool nothingWritten() {
        for (const std::string& name : DataFileNames)
            if (QFile::exists(QString::fromStdString(dataFolder() + name)))
                return false;
        return true;
    }

    // The saving screen gone and the main menu shown again, refreshed from the tables (100 games).
    frmMain* expectBackAtTheMenu() {
        EXPECT_EQ(world->CurrentForm, "frmMain");
        EXPECT_EQ(screens->find<frmShutdown>(), nullptr);
        frmMain* menu = screens->find<frmMain>();
        EXPECT_NE(menu, nullptr);
        if (menu) {
            EXPECT_TRUE(menu->isVisible());
            EXPECT_EQ(menu->findChild<QLabel*>("lblMemory")->text(), "1.0%");
        }
        return menu;
    }

    frmShutdown* saving = nullptr;
    std::unique_ptr<ShownCaptions> captions;
};

struct ModeCase {
    const char* mode;
    const char* headline;
    bool notify;
    bool error;
};

TEST_F(ShutdownTest, TheExitsShowTheirModeSaveWithTheFiveCaptionsInOrderAndEndTheProgram) {
    const ModeCase cases[] = {
        {"frmShutdown", "MirraboKelvaro is shutting down.....", false, false},
        {"frmShutdown-Error", "MirraboKelvaro is shutting down.....", true, true},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.mode);
        endings = 0;
        open(c.mode);
        EXPECT_EQ(label("lblShutdown")->text(), c.headline);
        EXPECT_EQ(!label("lblNotify")->isHidden(), c.notify);
        EXPECT_EQ(label("lblNotify")->text(), "Please wait until the saving process is complete");
        EXPECT_EQ(!label("lblError")->isHidden(), c.error);
        EXPECT_EQ(label("lblError")->text(), "An Error Has Occurred!!!");
        EXPECT_EQ(timer()->interval(), 1000);
        EXPECT_THROW(timer()->tick(), ProgramEnded);
        EXPECT_EQ(endings, 1);
        EXPECT_EQ(captions->shown, SavingSteps);
        for (const std::string& name : DataFileNames)
            EXPECT_FALSE(readDataFile(name).empty()) << name;
        EXPECT_EQ(readDataFile("VX/gf1.ini"), "\r\n"); // plain, no games
        EXPECT_EQ(screens->find<frmMain>(), nullptr);
        screens = std::make_unique<Screens>(*world);
    }
}

TEST_F(ShutdownTest, QuickSaveShowsItsProgressAndReturnsToTheRefreshedMenu) {
    RecordStore& store = world->store;
    store.GameCount = 100;
    for (int i = 1; i <= 100; ++i)
        store.GameRecords[i][GameField::Player] = "Ann";
    open("frmShutdown-QuickSave");
    EXPECT_EQ(label("lblShutdown")->text(), "MirraboKelvaro is saving records.....");
    EXPECT_FALSE(label("lblNotify")->isHidden());
    EXPECT_TRUE(label("lblError")->isHidden());

    timer()->tick();

    EXPECT_EQ(endings, 0);
    std::vector<std::string> steps = captions->shown;
    const auto first = std::find(steps.begin(), steps.end(), "Saving Game Record (4%)");
    const auto last = std::find(steps.begin(), steps.end(), "Saving Game Record (100%)");
    ASSERT_TRUE(first != steps.end() && last != steps.end());
    EXPECT_EQ(first[-1], "Saving Game Records");
    steps.erase(first, std::find(last, steps.end(), "Saving Statistics"));
    EXPECT_EQ(steps, SavingSteps);
    EXPECT_EQ(readDataFile("VX/gf1.ini").substr(0, 4), "Ann;");

    frmMain* menu = expectBackAtTheMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->findChild<QLabel*>("lblOption_1")->isEnabled());
}

TEST_F(ShutdownTest, CannotBeClosedBeforeItsTick) {
    for (const char* mode : {"frmShutdown", "frmShutdown-QuickSave", "frmShutdown-Error"}) {
        SCOPED_TRACE(mode);
        open(mode);
        saving->close();
        QTest::keyClick(saving, Qt::Key_Escape);
        EXPECT_TRUE(saving->isVisible());
        EXPECT_EQ(screens->find<frmShutdown>(), saving);
        EXPECT_TRUE(timer()->isEnabled());
        screens = std::make_unique<Screens>(*world);
    }
    EXPECT_TRUE(nothingWritten());
}

TEST_F(ShutdownTest, OutsideItsModesItNeitherSavesNorEndsTheProgram) {
    for (const char* mode : {"", "frmMain", "frmGameboard"}) {
        SCOPED_TRACE(mode);
        open(mode);
        EXPECT_EQ(label("lblSaving")->text(), "Save Display Screen");
        EXPECT_FALSE(timer()->isEnabled());
        timer()->tick();
        saving->close();
        EXPECT_EQ(screens->find<frmShutdown>(), nullptr);
    }
    EXPECT_EQ(endings + stops, 0);
    EXPECT_TRUE(nothingWritten());
}

// The saving screen opened from the main menu in each of its modes, over tables of 100 games, beside
// the files a save of these tables writes.
class MenuSaveTest : public ShutdownTest {
  protected:
    void SetUp() override {
        ShutdownTest::SetUp();
        RecordStore& store = world->store;
        store.Memory[MemoryField::LastSeat1] = "Ann";
        for (int i = 1; i <= 100; ++i) {
            GameRecord& game = store.GameRecords[++store.GameCount];
            for (std::size_t field = 1; field <= GameRecord::FieldCount; ++field)
                game[field] = std::to_string(i * 100 + static_cast<int>(field));
        }
        // The files as a save of these tables writes them, in a folder of their own.
        reference = test::SavedFiles(store, dataFolder() + "reference/");
        ASSERT_FALSE(reference.empty());
    }

    frmMain& showMenu() {
        world->CurrentForm = "frmMain";
        frmMain& menu = screens->show<frmMain>();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&menu));
        return menu;
    }
    static void choose(frmMain& menu, int k) {
        QTest::mouseClick(menu.findChild<QLabel*>(QString("lblOption_%1").arg(k)), Qt::LeftButton, {},
                          QPoint(4, 4));
        menu.findChild<FormTimer*>("tmrInternetDelay")->tick();
    }
    // The saving screen, opened in the mode the way the program opens it.
    FormTimer* openFromMenu(const std::string& mode) {
        frmMain& menu = showMenu();
        if (mode == "frmShutdown-QuickSave")
            choose(menu, 8);
        else if (mode == "frmShutdown")
            menu.close();
        else
            ShutdownAfterError(*screens, menu);
        frmShutdown* opened = screens->find<frmShutdown>();
        EXPECT_NE(opened, nullptr);
        EXPECT_EQ(world->CurrentForm, mode);
        return opened ? opened->findChild<FormTimer*>("tmrSave") : nullptr;
    }

    // Every data file holding "old " and its name.
    void writeOldFiles() {
        for (const std::string& name : DataFileNames)
            writeDataFile(name, "old " + name);
    }
    // Every data file but the blocked one still holding what writeOldFiles wrote.
    bool filesAreOld(const std::string& blocked) {
        for (const std::string& name : DataFileNames)
            if (name != blocked && readDataFile(name) != "old " + name)
                return false;
        return true;
    }
    // A folder where the statistics file belongs: no save can put the file in place.
    void blockStatisticsFile() {
        QFile::remove(QString::fromStdString(dataFolder() + "sf1.ini"));
        QDir().mkpath(QString::fromStdString(dataFolder() + "sf1.ini/blocker"));
    }
    void unblockStatisticsFile() {
        QDir(QString::fromStdString(dataFolder() + "sf1.ini")).removeRecursively();
    }
    // The main menu alone (no mode), or the saving screen opened from it in the mode, shown.
    void openForSessionEnd(const std::string& mode) {
        screens = std::make_unique<Screens>(*world);
        RegisterAppScreens(*screens);
        saving = nullptr;
        captions.reset();
        if (mode.empty()) {
            showMenu();
            return;
        }
        openFromMenu(mode);
        saving = screens->find<frmShutdown>();
        ASSERT_NE(saving, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(saving));
        captions = std::make_unique<ShownCaptions>(label("lblSaving"));
    }

    std::vector<std::string> reference;
};

// A save that cannot write a file: the quick save and the ordinary exit name the file and go back to
// the main menu with every record still in memory, so that the player can make room and save again;
// the error exit names it and ends the program. Either way every file keeps what it held, the ones
// before the failing one too: the files of a save are put in place together.
TEST_F(MenuSaveTest, TheMenusSavesGoBackToTheMenuAndTheErrorExitEndsAndNoFileIsEverTorn) {
    std::string& seat = world->store.Memory[MemoryField::LastSeat1];
    struct Failure {
        const char* what;
        std::size_t failingFile; // in DataFileNames
        const char* message;
        std::function<void()> cause, remove;
    };
    const rlimit unlimited = [] {
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        return limit;
    }();
    const Failure failures[] = {
        {"a disk with room for the player list only", 1, "Unable to save RAVore settings!",
         [&] {
             // Writes past the limit fail with EFBIG, as on a full disk.
             ::signal(SIGXFSZ, SIG_IGN);
             const rlimit room{static_cast<rlim_t>(reference[0].size()), unlimited.rlim_max};
             ::setrlimit(RLIMIT_FSIZE, &room);
         },
         [&] { ::setrlimit(RLIMIT_FSIZE, &unlimited); }},
        {"a folder where the statistics file belongs", 2, "Unable to save KVStats settings!",
         [&] { blockStatisticsFile(); }, [&] { unblockStatisticsFile(); }},
        {"a memory field that cannot be shifted", 3, "Unable to save KVVital settings!",
         [&] { seat = std::string(1, '\x02'); }, [&] { seat = "Ann"; }},
    };
    for (const char* mode : {"frmShutdown", "frmShutdown-QuickSave", "frmShutdown-Error"}) {
        for (const Failure& failure : failures) {
            SCOPED_TRACE(std::string(mode) + ", " + failure.what);
            screens = std::make_unique<Screens>(*world);
            RegisterAppScreens(*screens);
            Messages().clear();
            endings = stops = 0;
            writeOldFiles();
            FormTimer* tick = openFromMenu(mode);
            ASSERT_NE(tick, nullptr);
            failure.cause();
            const bool errorExit = std::string(mode) == "frmShutdown-Error";
            if (errorExit)
                EXPECT_THROW(tick->tick(), ProgramStopped);
            else
                tick->tick();

            for (std::size_t i = 0; i < std::size(DataFileNames); ++i) {
                const std::string name = DataFileNames[i];
                if (QFileInfo(QString::fromStdString(dataFolder() + name)).isDir()) {
                    EXPECT_EQ(i, failure.failingFile) << name; // the folder in the file's place
                } else {
                    EXPECT_EQ(readDataFile(name), "old " + name);
                }
            }
            failure.remove();
            ASSERT_EQ(Messages().shown.size(), 1u);
            EXPECT_EQ(Messages().last().text, failure.message);
            EXPECT_EQ(Messages().last().title, "Error!");
            EXPECT_EQ(Messages().last().icon, MsgIcon::Critical);
            EXPECT_EQ(endings, 0);
            if (errorExit) {
                EXPECT_EQ(stops, 1);
                EXPECT_EQ(screens->find<frmMain>(), nullptr);
                continue;
            }
            EXPECT_EQ(stops, 0);
            frmMain* menu = expectBackAtTheMenu();
            ASSERT_NE(menu, nullptr);
            EXPECT_EQ(menu->findChild<QLabel*>("lblHostID")->text(), "4242");
            EXPECT_TRUE(menu->findChild<QLabel*>("lblOption_8")->isEnabled());

            // The cause removed, "Save and Continue" writes every file from the same tables.
            choose(*menu, 8);
            frmShutdown* again = screens->find<frmShutdown>();
            ASSERT_NE(again, nullptr);
            again->findChild<FormTimer*>("tmrSave")->tick();
            EXPECT_EQ(Messages().shown.size(), 1u);
            for (std::size_t i = 0; i < std::size(DataFileNames); ++i)
                EXPECT_EQ(readDataFile(DataFileNames[i]), reference[i]) << DataFileNames[i];
            expectBackAtTheMenu();
            EXPECT_EQ(endings + stops, 0);
        }
    }
}

// The end of a session finds the menu, or the saving screen waiting for its tick in any mode: every
// file is written at once, the waiting save being the one that runs, and the program ends, even where
// the save would have gone back to the menu.
TEST_F(MenuSaveTest, AtASessionsEndTheWaitingSaveRunsAtOnceAndOnceAndTheProgramEnds) {
    for (const char* mode : {"", "frmShutdown", "frmShutdown-QuickSave", "frmShutdown-Error"}) {
        SCOPED_TRACE(mode);
        writeOldFiles();
        endings = 0;
        openForSessionEnd(mode);
        EXPECT_THROW(EndSession(*screens), ProgramEnded);
        EXPECT_EQ(endings, 1);
        EXPECT_EQ(stops, 0);
        EXPECT_TRUE(Messages().shown.empty());
        EXPECT_EQ(FilesIn(dataFolder()), reference);
        if (captions) {
            const std::vector<std::string>& shown = captions->shown;
            EXPECT_EQ(std::count(shown.begin(), shown.end(), "Saving Player List Records"), 1);
            EXPECT_EQ(shown.back(), "Saving Vitals");
        }
    }
}

// Nobody is left to answer a message at the end of a session: a save that fails then ends the program
// unsuccessfully, without one, every file as it was.
TEST_F(MenuSaveTest, AtASessionsEndAFailedSaveEndsTheProgramUnsuccessfullyWithoutAMessage) {
    for (const char* mode : {"", "frmShutdown", "frmShutdown-QuickSave", "frmShutdown-Error"}) {
        SCOPED_TRACE(mode);
        writeOldFiles();
        endings = stops = 0;
        openForSessionEnd(mode);
        blockStatisticsFile();
        EXPECT_THROW(EndSession(*screens), ProgramStopped);
        EXPECT_TRUE(filesAreOld("sf1.ini"));
        unblockStatisticsFile();
        EXPECT_EQ(stops, 1);
        EXPECT_EQ(endings, 0);
        EXPECT_TRUE(Messages().shown.empty());
    }
}

// A signal that comes while a quick save writes the files is only noted: the save goes on to its end,
// and then the program ends instead of going back to the menu, without saving again or asking anything.
TEST_F(MenuSaveTest, ASignalDuringAQuickSaveLetsItFinishAndThenEndsTheProgram) {
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "a sound disk" : "a failing save");
        writeOldFiles();
        endings = stops = 0;
        int received = 0;
        EndSignals endSignals([&] { ++received; });
        openForSessionEnd("frmShutdown-QuickSave");
        captions->onShown = [](const std::string& caption) {
            if (caption == "Saving Statistics")
                std::raise(SIGTERM);
        };
        if (sound) {
            EXPECT_THROW(timer()->tick(), ProgramEnded);
            EXPECT_EQ(FilesIn(dataFolder()), reference);
        } else {
            blockStatisticsFile();
            EXPECT_THROW(timer()->tick(), ProgramStopped);
            EXPECT_TRUE(filesAreOld("sf1.ini"));
            unblockStatisticsFile();
        }
        EXPECT_TRUE(EndSignals::Arrived());
        EXPECT_EQ(received, 0); // the event loop did not run
        EXPECT_EQ(std::count(captions->shown.begin(), captions->shown.end(), "Saving Statistics"), 1);
        EXPECT_EQ(screens->find<frmMain>(), nullptr);
        EXPECT_TRUE(Messages().shown.empty());
        EXPECT_EQ(endings, sound ? 1 : 0);
        EXPECT_EQ(stops, sound ? 0 : 1);
    }
}

} // namespace
} // namespace mk
