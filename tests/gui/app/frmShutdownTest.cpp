#include <QLabel>
#include <QTest>
#include <string>
#include <vector>

#include "common/TestWorld.h"
#include "core/platform/FormTimer.h"
#include "core/platform/Paths.h"
#include "core/platform/ProgramEnd.h"
#include "core/records/DataFiles.h"
#include "core/records/Init.h"
#include "gui/app/ShownCaptions.h"
#include "gui/app/frmMain.h"
#include "gui/app/frmShutdown.h"

namespace mk {
namespace {

using test::Messages;
using test::ShownCaptions;

const std::vector<std::string> SavingSteps = {
    "Saving...",         "Saving Player List Records", "Saving Game Records",
    "Saving Statistics", "Saving Memory Settings",     "Saving Vitals",
};
const char* DataFileNames[] = {"pl1.ini", "VX/gf1.ini", "sf1.ini", "mf1.ini", "vitals1.ini"};

class ShutdownTest : public test::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        initEveryRecord();
        RecordStore& store = world->store;
        store.Vitals[VitalsField::HostNumber] = "77";
        store.Vitals[VitalsField::AdminName] = "Ann";
        store.PlayerList[++store.PlayerCount][PlayerField::Name] = "Ann";
        store.PlayerList[1][PlayerField::Status] = "ACTIVE";
        store.StatsRecords[++store.StatsCount][StatsField::Player] = "Ann";
        FillBlankStatsFields(store, 1);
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
        for (const char* name : DataFileNames)
            if (QFile::exists(QString::fromStdString(dataFolder() + name)))
                return false;
        return true;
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
        for (const char* name : DataFileNames)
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

    EXPECT_EQ(world->CurrentForm, "frmMain");
    EXPECT_EQ(screens->find<frmShutdown>(), nullptr);
    frmMain* menu = screens->find<frmMain>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->findChild<QLabel*>("lblMemory")->text(), "1.0%");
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

TEST_F(ShutdownTest, AFailingSaverStopsThereLeavingTheLaterFilesAsTheyWere) {
    for (const char* name : {"sf1.ini", "mf1.ini", "vitals1.ini"})
        writeDataFile(name, "old");
    world->store.StatsRecords[1][StatsField::OGComplete] = std::string(1, '\x02'); // cannot be shifted
    open("frmShutdown");
    EXPECT_THROW(timer()->tick(), ProgramStopped);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(endings, 0);
    EXPECT_EQ(Messages().last().text, "Unable to save KVStats settings!");
    EXPECT_EQ(captions->shown.back(), "Saving Statistics");
    EXPECT_FALSE(readDataFile("pl1.ini").empty());
    EXPECT_EQ(readDataFile("VX/gf1.ini"), "\r\n");
    for (const char* name : {"sf1.ini", "mf1.ini", "vitals1.ini"})
        EXPECT_EQ(readDataFile(name), "old") << name;
}

} // namespace
} // namespace mk
