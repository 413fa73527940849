// The game statistics screen opened from the main menu's "Look at Game Stats", on tables that reach
// the store through the real data files: its captions and colours, the Stat Prominence box, the inert
// help link, and what closing it leaves behind.

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "GameStatsScreenChecks.h"
#include "common/HelpScreen.h"
#include "common/TestWorld.h"
#include "core/records/DataFiles.h"
#include "core/records/GameFiles.h"
#include "core/records/Words.h"
#include "gui/app/frmMain.h"
#include "gui/widgets/FormTimer.h"
#include "reference/GameStatsTables.h"

namespace mk::test {
namespace {

// Each test fills the tables through the data files, opens the main menu and opens the statistics
// from it.
class GameStatsFromMenu : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        initEveryRecord();
        world->store.Vitals[VitalsField::AdminName] = "Ann";
    }

    // The tables filled by fill, written by the real savers and read back by the real loaders.
    void loadThroughFiles(const std::function<void(RecordStore&)>& fill) {
        // The tables are written from a separate store, so the screen's store gets them only
        // through the files. SetDataPaths points the savers at the test's data folder, which the
        // loaders then read.
        auto written = std::make_unique<RecordStore>();
        SetDataPaths(*written, dataFolder());
        fill(*written);
        GameFileProgress progress;
        ASSERT_TRUE(SavePlayerList(*written).Written());
        ASSERT_TRUE(SaveStatsRecords(*written).Written());
        ASSERT_TRUE(SaveGameRecords(*written, progress).Written());
        RecordStore& store = world->store;
        // Each loader must report the file as Sound, or the test stops here.
        ASSERT_EQ(LoadPlayerList(store), FileCondition::Sound);
        ASSERT_EQ(LoadStatsRecords(store), FileCondition::Sound);
        ASSERT_EQ(LoadGameRecords(store, world->GameProgress), FileCondition::Sound);
    }

    void openMenu() {
        world->CurrentForm = "frmMain";
        menu = &screens->show<frmMain>();
    }

    // "Look at Game Stats" with its wait run out; act runs while the screen it opens is up.
    void lookAtGameStats(const std::function<void(frmGameStats&)>& act) {
        bool acted = false;
        // The zero-delay timer fires once the modal screen's event loop runs, which the click and
        // tick below start. If no statistics screen is up, any modal widget is closed so the test
        // cannot hang.
        QTimer::singleShot(0, [&] {
            frmGameStats* screen = screens->find<frmGameStats>();
            if (!screen) {
                ADD_FAILURE() << "the game statistics are not shown";
                if (QWidget* modal = QApplication::activeModalWidget())
                    modal->close();
                return;
            }
            acted = true;
            EXPECT_EQ(QApplication::activeModalWidget(), screen) << "not modal";
            act(*screen);
            // act may already have closed the screen, so it is closed only if it is still found.
            if (screens->find<frmGameStats>())
                screen->close();
        });
        // The click starts the menu's wait, and ticking tmrInternetDelay runs it out at once,
        // which opens the screen modally.
        auto* option = menu->findChild<QLabel*>("lblOption_3");
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(4, 4));
        menu->findChild<FormTimer*>("tmrInternetDelay")->tick();
        // This stays false if the screen never came up.
        EXPECT_TRUE(acted);
    }

    frmMain* menu = nullptr;
};

TEST_F(GameStatsFromMenu, ShowsThePreparedTablesFiguresAndLeavesTheMenuAsItWas) {
    loadThroughFiles(reference::FillPreparedTable);
    openMenu();
    lookAtGameStats([&](frmGameStats& screen) {
        ExpectShown(screen, reference::PreparedTableCaptions());
        ExpectFixedLook(screen);
        EXPECT_EQ(world->CurrentForm, "frmMain");
    });
    EXPECT_EQ(screens->find<frmGameStats>(), nullptr);
    EXPECT_EQ(world->CurrentForm, "frmMain");
    EXPECT_EQ(screens->find<frmMain>(), menu);
    EXPECT_TRUE(menu->isVisible());
    // Closing the screen leaves the menu's pointer normal and no message box shown.
    EXPECT_EQ(menu->MousePointer(), PointerNormal);
    EXPECT_TRUE(Messages().shown.empty());
}

TEST_F(GameStatsFromMenu, WithoutAQualifiedPlayerEveryLabelKeepsItsInitialCaption) {
    loadThroughFiles([](RecordStore& store) {
        reference::AddRosterEntry(store, "Ann", PlayerStatus::Active);
        // Ann's single record leaves no qualified player, so even her OSixPtsAvg of 20 yields no
        // caption.
        reference::AddStatsRecord(store, "Ann", "9", "3")[StatsField::OSixPtsAvg] = "20";
        reference::AddGameRecord(store, "Ann");
    });
    openMenu();
    lookAtGameStats([](frmGameStats& screen) {
        ExpectShown(screen, GameStatsCaptions{});
        // The initial captions: a total of "0", an empty date and a share of "0.0%".
        EXPECT_EQ(Shown(screen, "lblTGames"), "0");
        EXPECT_EQ(Shown(screen, "lblOHighDate"), "");
        EXPECT_EQ(Shown(screen, "lblPercent_5"), "0.0%");
        ExpectFixedLook(screen);
    });
}

TEST_F(GameStatsFromMenu, StatProminenceExplainsItselfInAnInformationBox) {
    loadThroughFiles(reference::FillPreparedTable);
    openMenu();
    lookAtGameStats([](frmGameStats& screen) {
        QTest::mouseClick(Label(screen, "lblStatProminence"), Qt::LeftButton, {}, QPoint(4, 4));
        ASSERT_EQ(Messages().shown.size(), 1u);
        const ShownMessage& box = Messages().last();
        EXPECT_EQ(box.text, "This stats quantitatively evaluates the player records to report which player "
                            "holds the most records.");
        EXPECT_EQ(box.title, "Stat Prominence");
        EXPECT_EQ(box.icon, MsgIcon::Information);
        EXPECT_EQ(box.buttons, MsgButtons::OK);
        EXPECT_TRUE(screen.isVisible());
    });
}

TEST_F(GameStatsFromMenu, TheHelpLinkShowsItsSectionModallyOverTheScreen) {
    loadThroughFiles(reference::FillPreparedTable);
    openMenu();
    lookAtGameStats([&](frmGameStats& screen) {
        SeenHelp help;
        // The help screen records what it saw, then closes as soon as it is shown.
        CloseHelpWhenShown(*screens, help);
        QTest::mouseClick(Label(screen, "lblHelp"), Qt::LeftButton, {}, QPoint(4, 4));
        EXPECT_TRUE(help.modal);
        EXPECT_EQ(help.currentForm, "frmGameStats");
        // The text opens with the "Look At Game Stats" section heading.
        EXPECT_TRUE(help.text.starts_with("\r\n\r\n\r\nLook At Game Stats\r\n")) << help.text.substr(0, 40);
        EXPECT_TRUE(Messages().shown.empty());
        EXPECT_TRUE(screen.isVisible());
    });
    // With the help and the screen both closed, CurrentForm is back at the menu.
    EXPECT_EQ(world->CurrentForm, "frmMain");
}

TEST_F(GameStatsFromMenu, EachOpeningWorksTheFiguresOutAfresh) {
    loadThroughFiles(reference::FillPreparedTable);
    openMenu();
    lookAtGameStats([](frmGameStats& screen) { EXPECT_EQ(Shown(screen, "lblTGames"), "102"); });
    // Eve's tenth game.
    world->store.StatsRecords[5][StatsField::OGComplete] = "10";
    lookAtGameStats([](frmGameStats& screen) {
        EXPECT_EQ(Shown(screen, "lblTGames"), "112");
        EXPECT_EQ(Shown(screen, "lblOHighPlayer"), "Eve");
        EXPECT_EQ(Shown(screen, "lblLeftHigh_6"), "30, Eve"); // her game with 30 sixes stands last
    });
}

} // namespace
} // namespace mk::test
