/*
 * Tests frmShadowPlay and frmShadowComplete, the screens that load a shadow opponent's file or a
 * duel's results file. It covers their captions and buttons, loads through the file dialog and
 * from the saved location, and the refusal of spoiled files, files of the other kind, and files
 * the roster or stored games conflict with. It also covers acceptance that seats the opponent and
 * enables OK and Abort, and each way out. expectLoad takes a test::WorldState snapshot before a
 * refused load and requires it unchanged afterwards. expectRefusals adds the roster refusals to
 * each screen's own cases and runs each case on a fixture rebuilt by TearDown and SetUp.
 */
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "core/shadow/ShadowSpoiledFiles.h"
#include "core/shadow/ShadowTestFiles.h"
#include "core/shadow/ShadowWorldState.h"
#include "gui/app/frmMain.h"
#include "gui/game/frmGameType.h"
#include "gui/game/frmGameboard.h"
#include "gui/game/shadow/ShadowScreenFixture.h"
#include "gui/game/shadow/frmShadowComplete.h"
#include "gui/game/shadow/frmShadowPlay.h"
#include "gui/widgets/ClickLabel.h"
#include "gui/widgets/Look.h"

namespace mk {
namespace {

using test::Messages;

// This is the message every spoiled or unreadable file gets, on either screen and from either kind
// of load.
const std::string NotCompatible = "This file is not compatible with MirraboKelvaro!";
const std::string RosterFull =
    "The roster is full: it holds 999 players, as many as it can keep. No more players can be added!";

// How a load ended on the screen.
struct Expected {
    std::string message;
    std::string title;
    MsgIcon icon;
    // When marked is false, lblLoad keeps its text, so the screen still offers the load.
    bool marked; // "Read Complete!": the file was of the screen's kind
};

class ShadowLoadScreenTest : public test::ShadowScreenTest {
  protected:
    // Ann's installation (1234567), where the results come back to: she is logged in.
    void annsInstallation() {
        // The roster is emptied and then holds only Ann at host 1234567. She is the logged-in
        // player, so results that name her as creator belong here.
        InitPlayerList(store());
        store().PlayerCount = 0;
        store().Vitals[VitalsField::HostNumber] = "1234567";
        addPlayer("Ann", "secret", "1234567");
        world->GamePlayers[0] = {"Ann", "1234567"};
        world->GameType = "Shadow-Play-Complete";
        world->NumberOfPlayers = "1";
    }
    Form& openPlay() {
        world->GameType = "Shadow-Play";
        world->NumberOfPlayers = "1";
        // Bob at 7654321 is logged in, so Ann's game file comes from another player and another
        // installation.
        world->GamePlayers[0] = {"Bob", "7654321"};
        screen = &open<frmShadowPlay>("frmShadowPlay");
        return *screen;
    }
    Form& openComplete() {
        annsInstallation();
        screen = &open<frmShadowComplete>("frmShadowComplete");
        return *screen;
    }
    ClickLabel* label(const char* name) { return control<ClickLabel>(screen, name); }
    QPushButton* button(const char* name) { return control<QPushButton>(screen, name); }
    std::string opponent() { return control<QLineEdit>(screen, "txtOpponent")->text().toStdString(); }

    // Loads the text through the open-file dialog and checks what the screen and the world show.
    void expectLoad(const std::string& text, const Expected& expected) {
        // The written file becomes the one the open-file dialog returns, so the click below loads
        // it.
        choose(receive("received.txt", text));
        const std::string before = test::WorldState(*world);
        Messages().clear();
        click(label("lblLoad"));
        ASSERT_EQ(Messages().shown.size(), 1u);
        EXPECT_EQ(Messages().last().text, expected.message);
        EXPECT_EQ(Messages().last().title, expected.title);
        EXPECT_EQ(Messages().last().icon, expected.icon);
        EXPECT_EQ(label("lblLoad")->text() == "Read Complete!", expected.marked);
        EXPECT_FALSE(button("cmdOK")->isEnabled());
        EXPECT_FALSE(button("cmdAbort")->isEnabled());
        // The saved-location label stays enabled unless no file exists at the path stored in
        // Vitals[12].
        EXPECT_TRUE(label("lblLoadSaved")->isEnabled() || !FileExists(store().Vitals[12]));
        // A refusal must leave every part of the world exactly as it was before the click.
        EXPECT_EQ(test::WorldState(*world), before);
    }
    void expectNotCompatible(const std::string& text) {
        expectLoad(text, {NotCompatible, "Error during load sequence!", MsgIcon::Critical, false});
    }
    void expectAccepted(const std::string& text, const std::string& name) {
        choose(receive("received.txt", text));
        Messages().clear();
        click(label("lblLoad"));
        EXPECT_TRUE(Messages().shown.empty());
        EXPECT_EQ(label("lblLoad")->text(), "Read Complete!");
        EXPECT_EQ(opponent(), name);
        // Only an accepted file enables OK and Abort; both start disabled.
        EXPECT_TRUE(button("cmdOK")->isEnabled());
        EXPECT_TRUE(button("cmdAbort")->isEnabled());
    }
    // A file the screen's checks refuse, with what makes them refuse it.
    struct Refusal {
        std::string what;
        std::function<void()> arrange;
        std::string text;
        Expected expected;
    };
    // Each refusal, then the roster's refusals of the opponent, on a screen opened afresh.
    void expectRefusals(const std::function<Form&()>& openScreen, std::vector<Refusal> cases,
                        const std::string& text, const std::string& opponent, const std::string& home,
                        const std::string& localHome) {
        // Each roster refusal is of the screen's own kind, so it is expected marked. Its arrange
        // step is captured by value so it outlives the loop variable.
        for (const test::LocalRefusal& refusal : test::RosterRefusals(opponent, home, localHome))
            cases.push_back({refusal.what,
                             [this, refusal] { refusal.arrange(store()); },
                             text,
                             {refusal.message, refusal.title, MsgIcon::Critical, true}});
        for (const Refusal& c : cases) {
            SCOPED_TRACE(c.what);
            openScreen();
            c.arrange();
            expectLoad(c.text, c.expected);
            // After a refusal of the screen's kind, a second click opens no dialog. After a
            // refusal of the other kind, the dialog is offered again.
            dialogs.asked.clear();
            click(label("lblLoad"));
            EXPECT_EQ(dialogs.asked.empty(), c.expected.marked)
                << "a refused file of the screen's kind ends the visit";
            // TearDown and SetUp rebuild the fixture, so each case starts from an unopened screen
            // and a fresh world.
            TearDown();
            SetUp();
        }
    }
    std::string annsGame() { return test::ShadowFileText(test::AnnsShadowGame()); }
    std::string duelResults() { return test::ResultsFileText({test::BobsResult(), test::AnnsResult()}); }

    Form* screen = nullptr;
};

TEST_F(ShadowLoadScreenTest, EachScreenOpensWithItsCaptionsAndOnlyTheLoadsAvailable) {
    struct Case {
        std::function<Form&()> open;
        const char* caption;
        const char* ok;
        const char* proposed;
        bool notes;
    };
    const Case cases[] = {
        {[&]() -> Form& { return openPlay(); }, "Shadow Player - Play - Configuration", "Let's Play!",
         "ShadowOpponent.txt", true},
        {[&]() -> Form& { return openComplete(); }, "Shadow Player - Complete - Configuration",
         "View Results", "ShadowResults.txt", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // Each case opens its own screen into screen, so label and button look up that screen's
        // controls.
        Form& form = c.open();
        EXPECT_EQ(form.windowTitle(), c.caption);
        EXPECT_EQ(button("cmdOK")->text(), c.ok);
        EXPECT_EQ(button("cmdOK")->toolTip(), "Let's Play");
        EXPECT_EQ(button("cmdBack")->text(), "Go Back");
        EXPECT_EQ(button("cmdAbort")->toolTip(), "Go Back To Menu");
        EXPECT_FALSE(button("cmdOK")->isEnabled());
        EXPECT_FALSE(button("cmdAbort")->isEnabled());
        EXPECT_TRUE(button("cmdBack")->isEnabled());
        EXPECT_EQ(label("lblLoad")->text(), "Read from Specific Location");
        EXPECT_FALSE(label("lblLoadSaved")->isEnabled()) << "no saved file";
        EXPECT_EQ(label("lblSavePath")->text(), "Saved A Location Path");
        auto* note = form.findChild<QLabel*>("Label1");
        // Only the play screen carries the e-mail notes Label1 and Label4.
        EXPECT_EQ(note != nullptr, c.notes);
        if (note) {
            EXPECT_EQ(note->text(),
                      "Your computer must be able to send e-mail or game data will not be sent. If "
                      "it cannot, please Abort.");
        }
        EXPECT_EQ(form.findChild<QLabel*>("Label4") != nullptr, c.notes);

        // A cancelled dialog loads nothing and leaves the labels as they were.
        const std::string before = test::WorldState(*world);
        click(label("lblLoad"));
        ASSERT_EQ(dialogs.asked.size(), 1u);
        // The dialog proposes each screen's own file name and offers only text documents.
        EXPECT_EQ(dialogs.asked[0].fileName, c.proposed);
        EXPECT_EQ(dialogs.asked[0].filter, "Text Documents (*.txt)");
        EXPECT_TRUE(Messages().shown.empty());
        EXPECT_EQ(label("lblLoad")->text(), "Read from Specific Location");
        EXPECT_EQ(test::WorldState(*world), before);
        TearDown();
        SetUp();
    }
}

TEST_F(ShadowLoadScreenTest, AGoodShadowFileSeatsTheCreatorAndIsReadOnlyOnce) {
    openPlay();
    expectAccepted(annsGame(), "Ann");
    ClickLabel* load = label("lblLoad");
    // An accepted file sets lblLoad in bold black without underline.
    EXPECT_TRUE(load->font().bold());
    EXPECT_FALSE(load->font().underline());
    EXPECT_EQ(ForeColor(load), VbBlack);
    // Ann is seated as the second player of a two-player game.
    EXPECT_EQ(world->GamePlayers[1].Name, "Ann");
    EXPECT_EQ(world->NumberOfPlayers, "2");
    dialogs.asked.clear();
    click(load);
    EXPECT_TRUE(dialogs.asked.empty()) << "read once a visit";
}

TEST_F(ShadowLoadScreenTest, ThePlayScreenRefusesEachFileItCannotPlayAndChangesNothing) {
    for (const test::SpoiledFile& file : test::SpoiledOpponentFiles()) {
        SCOPED_TRACE(file.what);
        openPlay();
        // Every spoiled opponent file is refused as not compatible, and nothing changes.
        expectNotCompatible(file.text);
        TearDown();
        SetUp();
    }
    std::vector<Refusal> cases = {
        {"a results file",
         [] {},
         duelResults(),
         {"This file is configured for Shadow results. Please choose Shadow Opponent-Complete!",
          "MirraboKelvaro", MsgIcon::None, false}},
        {"Bob's own game",
         [&] { world->GamePlayers[0].Name = "Ann"; },
         annsGame(),
         {"You cannot ShadowPlay against yourself!", "Error!", MsgIcon::Critical, true}},
        {"a duel played already",
         [&] { test::StoreDuelGame(store(), test::AnnsResult()); },
         annsGame(),
         {"Records indicate that a game saved in this file has already been played!", "Duplicate Game Error!",
          MsgIcon::Critical, true}},
    };
    // The roster refusals are built for Ann as opponent, with her home 1234567 and this
    // installation's 7654321.
    expectRefusals([this]() -> Form& { return openPlay(); }, cases, annsGame(), "Ann", "1234567", "7654321");
}

TEST_F(ShadowLoadScreenTest, ACompletedDuelFillsTheRowsAndAddsTheOpponent) {
    openComplete();
    expectAccepted(duelResults(), "Bob");
    EXPECT_EQ(world->CurrentGame[1][GameField::Player], "Bob");
    // Bob's result fills seat 1 and Ann's fills seat 2, with her 451 total. Bob joins the roster
    // after Ann, at index 2.
    EXPECT_EQ(world->CurrentGame[2][GameField::TotalPts], "451");
    EXPECT_EQ(world->GameType, "Shadow-Play-Complete");
    EXPECT_EQ(store().PlayerList[2][PlayerField::Name], "Bob");
}

TEST_F(ShadowLoadScreenTest, TheCompleteScreenRefusesEachFileItCannotRecordAndChangesNothing) {
    for (const test::SpoiledFile& file : test::SpoiledResultsFiles()) {
        SCOPED_TRACE(file.what);
        openComplete();
        // Every spoiled results file is refused as not compatible, and nothing changes.
        expectNotCompatible(file.text);
        TearDown();
        SetUp();
    }
    std::vector<Refusal> cases = {
        {"a shadow-opponent file",
         [] {},
         annsGame(),
         {"This file is configured for a Shadow opponent. Please choose Shadow Opponent-Play!",
          "MirraboKelvaro", MsgIcon::None, false}},
        {"the results of another duel",
         [&] { world->GamePlayers[0].Name = "Cid"; },
         duelResults(),
         {"The player logged in does not match the player saved in this match!", "Player Error!",
          MsgIcon::Critical, true}},
        {"results loaded already",
         [&] { test::StoreDuelGame(store(), test::AnnsResult()); },
         duelResults(),
         {"Records indicate that a game saved in this file has already been played!", "Duplicate Game Error!",
          MsgIcon::Critical, true}},
    };
    // Here the opponent is Bob from 7654321, and the local installation is Ann's 1234567.
    expectRefusals([this]() -> Form& { return openComplete(); }, cases, duelResults(), "Bob", "7654321",
                   "1234567");
}

TEST_F(ShadowLoadScreenTest, TheSavedLocationLoadsInOneClickAndIsDroppedWhenNotCompatible) {
    // The path contains markup and a double space, and the tool tip must show it as written.
    const std::string good = receive("<i>saved</i>  file.txt", annsGame()); // shown as written
    store().Vitals[VitalsField::ShadowPlayFolder] = good;
    openPlay();
    EXPECT_TRUE(label("lblLoadSaved")->isEnabled());
    EXPECT_EQ(test::ShownToolTip(*label("lblLoadSaved")), good);
    click(label("lblLoadSaved"));
    // Loading from the saved location asks no dialog.
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_EQ(opponent(), "Ann");
    TearDown();
    SetUp();

    store().Vitals[VitalsField::ShadowPlayFolder] = receive("saved.txt", "not a shadow file");
    openPlay();
    click(label("lblLoadSaved"));
    ASSERT_EQ(Messages().shown.size(), 1u);
    EXPECT_EQ(Messages().last().text, NotCompatible);
    // After the failed load, the saved-location label is disabled, while lblLoad stays usable with
    // its first text.
    EXPECT_FALSE(label("lblLoadSaved")->isEnabled());
    EXPECT_TRUE(label("lblLoad")->isEnabled());
    EXPECT_EQ(label("lblLoad")->text(), "Read from Specific Location");
}

TEST_F(ShadowLoadScreenTest, AHugeFileIsRefusedWithoutBeingReadWhole) {
    for (const bool saved : {false, true}) {
        SCOPED_TRACE(saved ? "saved location" : "chosen file");
        // Sparse: no disk space taken, yet reading it whole would take 64 GiB of memory.
        const std::string huge = receive("film.txt", "");
        {
            QFile file(QString::fromStdString(huge));
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            // qint64{64} << 30 is 68,719,476,736 bytes, which is 64 GiB.
            ASSERT_TRUE(file.resize(qint64{64} << 30));
        }
        if (saved)
            store().Vitals[VitalsField::ShadowPlayFolder] = huge;
        else
            choose(huge);
        openPlay();
        // Either way of loading must refuse the file as not compatible and leave the world
        // unchanged.
        const std::string before = test::WorldState(*world);
        Messages().clear();
        click(label(saved ? "lblLoadSaved" : "lblLoad"));
        ASSERT_EQ(Messages().shown.size(), 1u);
        EXPECT_EQ(Messages().last().text, NotCompatible);
        EXPECT_EQ(test::WorldState(*world), before);
        TearDown();
        SetUp();
    }
}

TEST_F(ShadowLoadScreenTest, EachWayOutLeadsWhereItSays) {
    struct Case {
        const char* what;
        std::function<void(Form&)> leave;
        const char* currentForm;
        std::function<bool()> nextShown;
    };
    // A screen counts as reached only if it exists and is visible.
    const auto shown = [&](auto* form) { return form && form->isVisible(); };
    const Case cases[] = {
        {"Let's Play!", [&](Form&) { click(button("cmdOK")); }, "frmGameboard",
         [&] { return shown(screens->find<frmGameboard>()); }},
        {"Go Back", [&](Form&) { click(button("cmdBack")); }, "frmMain",
         [&] { return shown(screens->find<frmGameType>()); }},
        {"the close box", [&](Form& form) { form.close(); }, "frmMain",
         [&] { return shown(screens->find<frmGameType>()); }},
        {"Abort", [&](Form&) { click(button("cmdAbort")); }, "frmMain",
         [&] { return shown(screens->find<frmMain>()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openPlay();
        expectAccepted(annsGame(), "Ann");
        c.leave(*screen);
        EXPECT_EQ(screens->find<frmShadowPlay>(), nullptr);
        EXPECT_EQ(world->CurrentForm, c.currentForm);
        EXPECT_TRUE(c.nextShown());
        // On every way out, Ann stays in the roster, and "Shadow-Play" is remembered as the last
        // game type.
        EXPECT_EQ(store().PlayerList[2][PlayerField::Name], "Ann") << "the creator stays registered";
        EXPECT_EQ(store().Memory[MemoryField::LastGameType], "Shadow-Play");
        TearDown();
        SetUp();
    }
}

TEST_F(ShadowLoadScreenTest, TheCompleteScreenHandsTheDuelToTheBoard) {
    openComplete();
    expectAccepted(duelResults(), "Bob");
    Messages().clear();
    click(button("cmdOK"));
    // OK closes the screen and opens the board, which records both seats. Ann's seat, the second,
    // is the last record written.
    EXPECT_EQ(screens->find<frmShadowComplete>(), nullptr);
    ASSERT_NE(screens->find<frmGameboard>(), nullptr);
    EXPECT_EQ(store().GameCount, 5) << "both seats of the duel recorded";
    EXPECT_EQ(store().GameRecords[5][GameField::Player], "Ann");
}

TEST_F(ShadowLoadScreenTest, ARunTimeErrorInTheLoadEndsInTheErrorExit) {
    openPlay();
    store().PlayerCount = PlayerCapacity + 1; // a roster count no table can hold
    choose(receive("received.txt", annsGame()));
    click(label("lblLoad"));
    // The failed load removes the screen and sets CurrentForm to "frmShutdown-Error".
    EXPECT_EQ(world->CurrentForm, "frmShutdown-Error");
    EXPECT_EQ(screens->find<frmShadowPlay>(), nullptr);
}

} // namespace
} // namespace mk
