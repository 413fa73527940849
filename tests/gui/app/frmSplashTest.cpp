#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTest>
#include <string>
#include <vector>

#include "common/TestWorld.h"
#include "core/platform/Clock.h"
#include "core/platform/FormTimer.h"
#include "core/platform/ProgramEnd.h"
#include "core/platform/RunTimeError.h"
#include "gui/app/ShownCaptions.h"
#include "gui/app/frmMain.h"
#include "gui/app/frmShutdown.h"
#include "gui/app/frmSplash.h"

namespace mk {
namespace {

using test::Messages;
using test::ShownCaptions;

// Hand-written data files. Each shifted file is given with its plain text above it.
// 4242;Den PC;3/1/2003;Ann;pw1;2000;500;2500;1500;Bob;7500;;
const std::string VitalsFile = "1/1/8Abk\035M@80,.,/--08>kk8mt.8/---82--8/2--8.2--8?l_842--88\r\n";
// Competition;2;Ann;Bob;;;Ann;ann@x.org;bob@y.org;;;;;;;;;0
const std::string MemoryFile = "@ljmbqfqflk8/8>kk8?l_888>kk8^kk=u+lod8_l_=v+lod888888888-\r\n";
// Ann;4242;Den PC;ACTIVE;3/1/2003;Newbie;;pw1;0;Bob;4242;Den PC;ACTIVE;3/2/2003;Newbie;;Secret;0
const std::string PlayerFile =
    ">kk81/1/8Abk\035M@8>@QFSB80,.,/--08Kbt_fb88mt.8-8?l_81/1/8Abk\035M@8>@QFSB80,/,/--08"
    "Kbt_fb88Pb`obq8-\r\n";
// Ann;4242 and then 105 whole numbers: 21;5;12;19;3;10;17;1;8;15;22;6;13;20;4;11;18;2;9;16;0;7;14;...
const std::string StatsFile =
    ">kk81/1/8/.828./8.6808.-8.48.858.28//838.08/-818..8.58/868.38-848.18/.828./8.6808.-8.48.858.28//838.08/-"
    "818..8.58/868.38-848.18/.828./8.6808.-8.48.858.28//838.08/-818..8.58/868.38-848.18/.828./"
    "8.6808.-8.48.858."
    "28//838.08/-818..8.58/868.38-848.18/.828./8.6808.-8.48.858.28//838.0\r\n";
// Plain: two games, 37 fields each.
const std::string GameFile =
    "Ann;Self-Challenge;4242;3/5/"
    "2003;10:00:00;10:12:30;yes;no;no;18;15;12;9;6;3;63;50;40;40;25;20;22;197;260;"
    "1;22;40;60;75;110;135;150;170;190;215;240;260;"
    "Bob;Competition;4242;3/6/"
    "2003;20:00:00;20:15:00;yes;yes;no;24;20;16;12;8;4;84;0;40;30;25;24;21;140;224;2;"
    "20;40;60;80;100;120;140;160;180;200;210;224\r\n";
// Shifted, the older edition's form of the first game above.
const std::string OldGameFile =
    ">kk8Pbic*@e^iibkdb81/1/80,2,/--08.-7--7--8.-7./70-8vbp8kl8kl8.58.28./86838083082-81-"
    "81-8/28/-8//8.648/3-8.8//81-83-8428..-8.028.2-8.4-8.6-8/.28/1-8/3-\r\n";

const std::vector<std::string> LoadingSteps = {
    "",
    "Loading Player List Records",
    "Loading Game Records",
    "Loading Statistics",
    "Loading Memory Settings",
    "Loading Complete, System Check",
};

const std::string ConversionText =
    "Game Records for Ambrel 2002 will be modified to comply with VX 2002.  No games will be lost however "
    "games will not be saved under the Ambrel 2002 format. Therefore to save game progress all future games "
    "will have to be played in VX 2002.\r\n\r\nKelvaro will shut down to save changes!";

class SplashTest : public test::WorldTest {
  protected:
    frmSplash& open() {
        splash = &screens->show<frmSplash>();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(splash));
        captions = std::make_unique<ShownCaptions>(splash->findChild<QLabel*>("lblLoading"));
        return *splash;
    }
    FormTimer* timer() { return splash->findChild<FormTimer*>("Timer1"); }
    // The start-up screen's one tick.
    void start() {
        open();
        timer()->tick();
    }
    void writeEveryFile() {
        writeDataFile("vitals1.ini", VitalsFile);
        writeDataFile("mf1.ini", MemoryFile);
        writeDataFile("pl1.ini", PlayerFile);
        writeDataFile("sf1.ini", StatsFile);
        writeDataFile("VX/gf1.ini", GameFile);
    }
    // Closes the main menu as the user does and lets the saving screen tick.
    void closeMenuAndSave() {
        frmMain* menu = screens->find<frmMain>();
        ASSERT_NE(menu, nullptr);
        menu->close();
        frmShutdown* saving = screens->find<frmShutdown>();
        ASSERT_NE(saving, nullptr);
        EXPECT_THROW(saving->findChild<FormTimer*>("tmrSave")->tick(), ProgramEnded);
    }
    const VitalsRecord& vitals() { return world->store.Vitals; }

    frmSplash* splash = nullptr;
    std::unique_ptr<ShownCaptions> captions;
};

TEST_F(SplashTest, FirstRunInAnEmptyFolderDrawsTheHostAndOpensTheMenuWithOnlyCreateAPlayer) {
    random.values = {0.5};
    open();
    EXPECT_TRUE(QFileInfo(QString::fromStdString(dataFolder())).isDir());
    EXPECT_EQ(QFileInfo(QString::fromStdString(dataFolder())).permissions() & 0x0077,
              0); // private to the user
    EXPECT_EQ(splash->findChild<QLabel*>("lblTitle")->text(), "MirraboKelvaro");
    EXPECT_EQ(splash->MousePointer(), PointerHourglass);
    EXPECT_TRUE(timer()->isEnabled());
    EXPECT_EQ(timer()->interval(), 1200);

    timer()->tick();

    EXPECT_EQ(vitals()[VitalsField::HostNumber], "5000000");
    EXPECT_GE(random.reseeds, 1);
    EXPECT_EQ(vitals()[VitalsField::StartDate], clock.date);
    const std::vector<std::string> defaults = {"2000", "500", "2500", "1500"};
    for (std::size_t i = 0; i < defaults.size(); ++i)
        EXPECT_EQ(vitals()[VitalsField::AdminPass + 1 + i], defaults[i]);
    EXPECT_EQ(vitals()[VitalsField::AdminPass + 6], "7500");
    EXPECT_EQ(world->store.Memory[MemoryField::RecentEmailSlot], "0");
    EXPECT_EQ(world->store.PlayerCount + world->store.GameCount + world->store.StatsCount, 0);
    EXPECT_EQ(captions->shown, LoadingSteps);

    EXPECT_EQ(world->CurrentForm, "frmMain");
    EXPECT_EQ(screens->find<frmSplash>(), nullptr);
    frmMain* menu = screens->find<frmMain>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(menu->findChild<QLabel*>(QString("lblOption_%1").arg(k))->isEnabled(), k == 4) << k;
    EXPECT_EQ(menu->findChild<QLabel*>("lblMemory")->text(), "0.0%");
    EXPECT_EQ(menu->findChild<QLabel*>("lblHostID")->text(), "");
    EXPECT_TRUE(Messages().shown.empty());
}

TEST_F(SplashTest, HostNumbersCoverTheWholeRange) {
    const std::vector<std::pair<double, std::string>> cases = {
        {0.0, "1"}, {0.5, "5000000"}, {0.99999999999, "9999999"}};
    for (const auto& [rnd, expected] : cases) {
        world->CurrentForm.clear();
        random.values = {rnd};
        start();
        EXPECT_EQ(vitals()[VitalsField::HostNumber], expected) << rnd;
        screens->find<frmMain>()->Unload(); // CurrentForm "frmMain": the saving screen opens
        world->CurrentForm = "elsewhere";
        screens->find<frmShutdown>()->Unload();
    }
}

TEST_F(SplashTest, AVitalsFileWithoutHostNumberIsAFirstRunAgain) {
    // ;Den PC;1/1/2001;Ann;pw1;1;2;3;4;;5;; (shifted)
    writeDataFile("vitals1.ini", "8Abk\035M@8.,.,/--.8>kk8mt.8.8/808188288\r\n");
    random.values = {0.25};
    start();
    EXPECT_EQ(vitals()[VitalsField::HostNumber], "2500000");
    EXPECT_EQ(vitals()[VitalsField::StartDate], clock.date);
    EXPECT_EQ(vitals()[VitalsField::HostName], "Den PC");
    EXPECT_EQ(vitals()[VitalsField::AdminName], "Ann");
}

TEST_F(SplashTest, HandWrittenFilesLoadAndAreWrittenBackByteForByteOnClose) {
    writeEveryFile();
    start();
    const RecordStore& store = world->store;
    EXPECT_EQ(vitals()[VitalsField::HostNumber], "4242");
    EXPECT_EQ(vitals()[VitalsField::StartDate], "3/1/2003"); // not a first run
    EXPECT_EQ(random.reseeds, 0);
    EXPECT_EQ(store.PlayerCount, 2);
    EXPECT_EQ(store.PlayerList[2][PlayerField::Password], "Secret");
    EXPECT_EQ(store.GameCount, 2);
    EXPECT_EQ(store.GameRecords[2][GameField::RoundPts(12)], "224");
    EXPECT_EQ(store.StatsCount, 1);
    EXPECT_EQ(store.Memory[MemoryField::LastOpponentEmail], "bob@y.org");
    frmMain* menu = screens->find<frmMain>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->findChild<QLabel*>("lblHostName")->text(), "Den PC");
    EXPECT_EQ(menu->findChild<QLabel*>("lblMemory")->text(), "0.0%");

    // Every file is written anew from the tables in memory.
    for (const char* name : {"vitals1.ini", "mf1.ini", "pl1.ini", "sf1.ini", "VX/gf1.ini"})
        QFile::remove(QString::fromStdString(dataFolder() + name));
    closeMenuAndSave();
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(readDataFile("vitals1.ini"), VitalsFile);
    EXPECT_EQ(readDataFile("mf1.ini"), MemoryFile);
    EXPECT_EQ(readDataFile("pl1.ini"), PlayerFile);
    EXPECT_EQ(readDataFile("sf1.ini"), StatsFile);
    EXPECT_EQ(readDataFile("VX/gf1.ini"), GameFile);
}

TEST_F(SplashTest, OnlyTheOlderGameFileIsConvertedThroughTheSavingScreen) {
    writeDataFile("gf1.ini", OldGameFile);
    start();
    ASSERT_EQ(Messages().shown.size(), 1u);
    EXPECT_EQ(Messages().last().text, ConversionText);
    EXPECT_EQ(Messages().last().title, "Game File For Kelvaro");
    EXPECT_EQ(Messages().last().icon, MsgIcon::Information);
    EXPECT_EQ(world->store.GameCount, 1);
    EXPECT_EQ(world->store.GameRecords[1][GameField::Type], "Self-Challenge");
    EXPECT_EQ(world->CurrentForm, "frmShutdown");
    EXPECT_EQ(screens->find<frmSplash>(), nullptr);
    EXPECT_EQ(screens->find<frmMain>(), nullptr);
    frmShutdown* saving = screens->find<frmShutdown>();
    ASSERT_NE(saving, nullptr);
    EXPECT_EQ(saving->findChild<QLabel*>("lblShutdown")->text(), "MirraboKelvaro is shutting down.....");

    EXPECT_THROW(saving->findChild<FormTimer*>("tmrSave")->tick(), ProgramEnded);
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(readDataFile("VX/gf1.ini"), GameFile.substr(0, GameFile.find("Bob;") - 1) + "\r\n");
    EXPECT_EQ(readDataFile("gf1.ini"), OldGameFile);

    // The next start finds the current file and opens the menu; the older file is no longer read.
    screens = std::make_unique<Screens>(*world);
    world->CurrentForm.clear();
    writeDataFile("gf1.ini", "not a game file at all\r\n");
    Messages().clear();
    start();
    EXPECT_TRUE(Messages().shown.empty());
    EXPECT_EQ(world->store.GameCount, 1);
    EXPECT_EQ(world->CurrentForm, "frmMain");
    EXPECT_NE(screens->find<frmMain>(), nullptr);
}

TEST_F(SplashTest, CannotBeClosedBeforeItsTickAndALaterLoadDoesNothing) {
    open();
    splash->close();
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(screens->find<frmSplash>(), splash);
    timer()->tick();
    EXPECT_EQ(world->CurrentForm, "frmMain");

    // Loaded again during the run: no timer, no loading, and the user may close it.
    world->store.PlayerCount = 7;
    frmSplash& again = screens->show<frmSplash>();
    EXPECT_FALSE(again.findChild<FormTimer*>("Timer1")->isEnabled());
    EXPECT_EQ(again.MousePointer(), PointerNormal);
    again.close();
    EXPECT_EQ(screens->find<frmSplash>(), nullptr);
    EXPECT_EQ(world->store.PlayerCount, 7);
}

TEST_F(SplashTest, AnUnreadableDataFileStopsWithItsOwnMessageInsteadOfLoadingEmpty) {
    writeEveryFile();
    QFile::remove(QString::fromStdString(dataFolder() + "pl1.ini"));
    QDir().mkpath(QString::fromStdString(dataFolder() + "pl1.ini")); // there, but no file to read
    open();
    EXPECT_THROW(timer()->tick(), ProgramStopped);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(Messages().last().text, "Unable to read KVPL settings!");
    EXPECT_EQ(screens->find<frmMain>(), nullptr);
}

TEST_F(SplashTest, AnyOtherFailureDuringTheTickStopsWithTheScreensOwnMessage) {
    struct BrokenClock : Clock {
        std::string Date() override { throw RunTimeError("Overflow"); }
        std::string Time() override { return "00:00:00"; }
    } broken;
    SetClock(&broken); // fails while the first run takes its start date
    open();
    EXPECT_THROW(timer()->tick(), ProgramStopped);
    SetClock(&clock);
    EXPECT_EQ(stops, 1);
    ASSERT_EQ(Messages().shown.size(), 1u);
    EXPECT_EQ(Messages().last().text, "An error has occurred at frmSplash!");
    EXPECT_EQ(Messages().last().title, "Error!");
    EXPECT_EQ(Messages().last().icon, MsgIcon::Critical);
    EXPECT_EQ(splash->MousePointer(), PointerNormal);
    EXPECT_EQ(screens->find<frmMain>(), nullptr);
}

} // namespace
} // namespace mk
