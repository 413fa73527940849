/*
 * Drives the game set-up screen through its widgets the way a player would, and checks what the
 * screen writes into the shared test world: the game type, the number of players, the seats in
 * GamePlayers and the current-form key. The fixture wraps widget lookups and the player's actions
 * (clicking option buttons, choosing a seat's player, typing a password, pressing Let's Play), so
 * each test reads as a short session. Most tests build a roster and memory settings, open the
 * screen, act, and then compare the message recorder, focus, colours and open screens with the
 * expected outcome. Table-driven tests call TearDown and then SetUp between rows, so each row
 * starts from a fresh world.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <optional>
#include <vector>

#include "common/TestWorld.h"
#include "core/game/GameStorage.h"
#include "core/game/SetupFixture.h"
#include "core/platform/CodePage.h"
#include "gui/app/frmMain.h"
#include "gui/app/frmShutdown.h"
#include "gui/game/frmGameType.h"
#include "gui/game/frmGameboard.h"
#include "gui/game/shadow/frmShadowComplete.h"
#include "gui/game/shadow/frmShadowCreate.h"
#include "gui/game/shadow/frmShadowPlay.h"
#include "gui/widgets/ClickLabel.h"
#include "gui/widgets/Look.h"
#include "gui/widgets/OptionButton.h"

namespace mk {
namespace {

using test::Messages;

// Each test gets a fresh world from WorldTest plus the set-up records. The form member points at
// the screen opened last.
class frmGameTypeTest : public test::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Runs after the base SetUp, so the set-up records go into the world that SetUp has just
        // created. The table tests call TearDown and then SetUp to give each row this same
        // starting state.
        initSetupRecords();
    }

    void addPlayer(const std::string& name, const std::string& password,
                   const std::string& status = "ACTIVE") {
        test::AddPlayer(world->store, name, password, status);
    }
    void addRoster() { test::AddSetupRoster(world->store); }
    void addGames(const std::vector<std::string>& players) { test::AddGames(world->store, players); }
    // Writes the memory settings that the screen presets from. Seat k+1 is stored under LastSeat1
    // + k, so the seat fields are reached as consecutive keys. An empty vector writes no seat at
    // all.
    void remember(const std::string& type, const std::string& number, const std::vector<std::string>& seats) {
        auto& memory = world->store.Memory;
        memory[MemoryField::LastGameType] = type;
        memory[MemoryField::LastNumberOfPlayers] = number;
        for (std::size_t k = 0; k < seats.size(); ++k)
            memory[MemoryField::LastSeat1 + k] = seats[k];
    }

    frmGameType& open() {
        // Setting the key to frmGameType before showing the screen makes this the announced
        // opening. The test that opens the screen under another key expects empty player lists
        // instead.
        world->CurrentForm = "frmGameType";
        form = &screens->show<frmGameType>();
        return *form;
    }
    template <class W> W* control(const QString& name) {
        W* widget = form->findChild<W*>(name);
        // This is EXPECT rather than ASSERT: a missing widget is reported by its name, but the
        // helper still returns and hands back nullptr.
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    QComboBox* seat(int k) { return control<QComboBox>(QString("cboPlayer_%1").arg(k)); }
    QLineEdit* password(int k) { return control<QLineEdit>(QString("txtPassword_%1").arg(k)); }
    OptionButton* option(const QString& name) { return control<OptionButton>(name); }
    std::string seatText(int k) { return FromQt(seat(k)->currentText()).value(); }

    // The buttons shown selected and the game in hand agree on type and number.
    void expectChoice(const char* typeButton, const char* countButton, const std::string& type,
                      const std::string& number) {
        EXPECT_TRUE(option(typeButton)->isChecked()) << typeButton;
        EXPECT_TRUE(option(countButton)->isChecked()) << countButton;
        EXPECT_EQ(world->GameType, type);
        EXPECT_EQ(world->NumberOfPlayers, number);
    }
    // The seats from seat 1 on.
    void expectSeats(const std::vector<std::string>& players) {
        for (std::size_t i = 0; i < players.size(); ++i)
            EXPECT_EQ(seatText(static_cast<int>(i) + 1), players[i]) << "seat " << i + 1;
    }

    // The player's own actions.
    void click(const QString& optionName) {
        OptionButton* button = option(optionName);
        // Clicks 6 pixels in from the left edge at half the height, a point that lies inside the
        // button whatever its width.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    void choose(int k, const std::string& name) {
        const int index = seat(k)->findText(ToQt(name));
        // A name missing from the list fails with that name. As a fatal assertion inside a helper,
        // it returns from choose only, and the test goes on.
        ASSERT_GE(index, 0) << name;
        seat(k)->setCurrentIndex(index);
    }
    void type(int k, const std::string& text) {
        // Clears the box and types into it through key events rather than setText, so the box gets
        // input as if from the player. The carry-over tests set such input against changes the
        // screen makes itself.
        password(k)->selectAll();
        QTest::keyClick(password(k), Qt::Key_Delete);
        QTest::keyClicks(password(k), ToQt(text));
    }
    void letsPlay() { QTest::mouseClick(control<QPushButton>("cmdOK"), Qt::LeftButton); }

    // The one message box shown since the recorder was last cleared.
    static void expectMessage(const std::string& text, const std::string& title, MsgIcon icon) {
        // Fatal on the count, so the checks of text, title and icon never read a recorder that
        // holds no message or several.
        ASSERT_EQ(Messages().shown.size(), 1u);
        EXPECT_EQ(Messages().last().text, text);
        EXPECT_EQ(Messages().last().title, title);
        EXPECT_EQ(Messages().last().icon, icon);
    }

    bool setupOpen() { return screens->find<frmGameType>() != nullptr; }
    bool boardOpen() { return screens->find<frmGameboard>() != nullptr; }
    // Any key other than the two named shadow screens looks up the completion screen.
    Form* shadowScreen(const std::string& key) {
        if (key == "frmShadowCreate")
            return screens->find<frmShadowCreate>();
        if (key == "frmShadowPlay")
            return screens->find<frmShadowPlay>();
        return screens->find<frmShadowComplete>();
    }
    // The menu counts as shown only if it exists and is visible.
    bool menuShown() { return screens->find<frmMain>() && screens->find<frmMain>()->isVisible(); }

    // Set by open(). The shadow test looks it up again after the set-up returns. Closing the
    // screen does not clear it.
    frmGameType* form = nullptr;
};

// ---- Let's Play! ---------------------------------------------------------------------------------

TEST_F(frmGameTypeTest, EachRefusalComesInItsTurnWithItsMessageAndFocusAndWritesNothing) {
    using Seats = std::vector<std::pair<std::string, std::string>>; // player, typed password
    // The roster from addRoster accepts Ann with pw1, Bob with Secret and Cid with c, as the
    // starting test below shows.
    const char* invalid = "You have entered an invalid password!";
    // The first row refuses an enabled but unchosen seat silently, even with a wrong password
    // typed. The fourth row puts Bob in seat 1 and Ann in seat 2, both wrong, and expects seat 2's
    // box, because Ann comes first in the roster. The fifth row pairs another player with a
    // self-challenge, but Bob's bad password is reported first.
    struct Case {
        const char* name;
        const char* count; // nullptr: the opening's Self-Challenge for one
        Seats seats;
        const char* message; // nullptr: refused without a word
        const char* focus;   // the control at fault
    } cases[] = {
        {"an enabled seat left unchosen comes before any password",
         "optCom_2",
         {{"Ann", "wrong"}},
         nullptr,
         nullptr},
        {"a password differing in case", nullptr, {{"Bob", "secret"}}, invalid, "txtPassword_1"},
        {"a password holding a semicolon", nullptr, {{"Ann", "pw1;"}}, invalid, "txtPassword_1"},
        {"passwords are checked in roster order",
         "optCom_2",
         {{"Bob", "nope"}, {"Ann", "nope"}},
         invalid,
         "txtPassword_2"},
        {"passwords come before the rules of the type",
         "optSel_2",
         {{"Ann", "pw1"}, {"Bob", "bad"}},
         invalid,
         "txtPassword_2"},
        {"another player in a self-challenge",
         "optSel_3",
         {{"Ann", "pw1"}, {"Ann", ""}, {"Bob", "Secret"}},
         "For Self-Challenge you can only play against yourself!",
         "cboPlayer_3"},
        {"one player twice in a competition",
         "optCom_3",
         {{"Ann", "pw1"}, {"Bob", "Secret"}, {"Ann", ""}},
         "For Competition Ann cannot play against oneself. A player can only play against other opponents.",
         "cboPlayer_3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        addRoster();
        // Seat 1 is preset to a player named Before, so that any write made by a refused start
        // shows up in the last checks.
        world->GamePlayers[0] = {"Before", "1"};
        open();
        if (c.count)
            click(c.count);
        for (std::size_t i = 0; i < c.seats.size(); ++i) {
            const int k = static_cast<int>(i) + 1;
            choose(k, c.seats[i].first);
            // An empty password is not typed, which leaves the box holding whatever the screen
            // carried into it. The self-challenge and competition rows depend on Ann's pw1
            // reaching her second seat this way.
            if (!c.seats[i].second.empty())
                type(k, c.seats[i].second);
        }
        // Cleared just before the click, so that only what Let's Play itself shows is counted.
        Messages().clear();
        letsPlay();
        if (c.message) {
            expectMessage(c.message, "Error!", MsgIcon::Critical);
            EXPECT_EQ(form->focusWidget()->objectName(), c.focus);
            // A refused password box must also come back with all its text selected, ready to be
            // typed over.
            if (auto* box = qobject_cast<QLineEdit*>(form->focusWidget())) {
                EXPECT_EQ(box->selectedText(), box->text());
            }
        } else {
            EXPECT_TRUE(Messages().shown.empty());
        }
        EXPECT_TRUE(setupOpen());
        EXPECT_FALSE(boardOpen());
        // While the set-up screen is open, the current-form key is expected to read frmMain, not
        // frmGameType.
        EXPECT_EQ(world->CurrentForm, "frmMain");
        EXPECT_EQ(world->GamePlayers[0].Name, "Before");
        // Closing the screen and rebuilding the world lets the next row add its roster and preset
        // the Before seat from scratch.
        form->close();
        TearDown();
        SetUp();
    }
}

TEST_F(frmGameTypeTest, AGameStartsWithItsSeatsWrittenAndTheBoardOpened) {
    addRoster();
    // Seat 4 is preset and lies outside a three-seat game, to show that the write covers only the
    // seats in play.
    world->GamePlayers[3] = {"Earlier", "77"};
    open();
    click("optCom_3");
    choose(1, "Cid");
    type(1, "c");
    choose(2, "Ann");
    type(2, "pw1");
    choose(3, "Bob");
    type(3, "Secret");
    QTest::keyClick(password(3), Qt::Key_Return); // Enter presses "Let's Play!"
    EXPECT_TRUE(Messages().shown.empty());
    EXPECT_EQ(world->GameType, "Competition");
    EXPECT_EQ(world->NumberOfPlayers, "3");
    EXPECT_EQ(world->GamePlayers[0].Name, "Cid");
    EXPECT_EQ(world->GamePlayers[1].Name, "Ann");
    EXPECT_EQ(world->GamePlayers[2].Name, "Bob");
    // Each seat in play gets the same host number, 4242.
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(world->GamePlayers[k].HostNumber, "4242");
    EXPECT_EQ(world->GamePlayers[3].Name, "Earlier") << "a seat not in play keeps what it held";
    EXPECT_EQ(world->CurrentForm, "frmGameboard");
    EXPECT_TRUE(boardOpen());
    EXPECT_FALSE(setupOpen());
}

// Practice accepts one player in every seat. A Competition with a player in two seats is refused
// in the first test.
TEST_F(frmGameTypeTest, PracticeLetsOnePlayerHoldEverySeat) {
    addRoster();
    open();
    click("optPra_4");
    for (int k = 1; k <= 4; ++k)
        choose(k, "Ann");
    type(1, "pw1"); // typed once, carried into every seat of the same player
    letsPlay();
    EXPECT_TRUE(Messages().shown.empty());
    EXPECT_EQ(world->GameType, "Practice");
    EXPECT_EQ(world->NumberOfPlayers, "4");
    for (const auto& s : world->GamePlayers)
        EXPECT_EQ(s.Name, "Ann");
    EXPECT_EQ(world->CurrentForm, "frmGameboard");
}

// ---- The room left for game records ------------------------------------------------------------

TEST_F(frmGameTypeTest, AGameIsStartedOnlyWhenAllItsRecordsFit) {
    // At 9996 games, four Practice seats are refused with room for 3, while three seats start. At
    // 9998, one seat starts and two are refused with room for 1. At 9999, even one seat is refused
    // with room for 0.
    struct Case {
        int games;
        const char* count;
        bool starts;
        const char* room;
    } cases[] = {
        {9996, "optPra_4", false, "3"}, {9996, "optPra_3", true, ""},   {9994, "optPra_4", true, ""},
        {9999, "optPra_1", false, "0"}, {9998, "optPra_2", false, "1"}, {9998, "optPra_1", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.count) + " with " + std::to_string(c.games));
        addRoster();
        world->store.GameCount = c.games;
        open();
        click(c.count);
        // The seat count is read back from the world after the click, so the loop fills exactly
        // the seats that the count button enabled.
        const int seats = std::stoi(world->NumberOfPlayers);
        for (int k = 1; k <= seats; ++k)
            choose(k, "Ann");
        // One typed password serves every seat, since Ann holds them all.
        type(1, "pw1");
        letsPlay();
        EXPECT_EQ(boardOpen(), c.starts);
        if (c.starts) {
            EXPECT_TRUE(Messages().shown.empty());
        } else {
            expectMessage(std::string("You only have room to play ") + c.room +
                              " more game(s) unless you retire someone!",
                          "End of Memory Near", MsgIcon::Exclamation);
            EXPECT_TRUE(world->GamePlayers[0].Name.empty()) << "a refusal writes no seat";
            EXPECT_EQ(world->CurrentForm, "frmMain");
            // Only a refused row closes the screen here, because a start has already replaced it
            // with the board.
            form->close();
        }
        TearDown();
        SetUp();
    }
}

// Tests the room rule without the screen. At 9998 games, one Shadow-Play or Shadow-Play-Complete
// seat is refused while one Shadow-Create seat fits, and Shadow-Play fits again at 9997, so those
// two types need more room for one seat than Shadow-Create does.
TEST_F(frmGameTypeTest, TheRoomTestCountsEveryRecordTheGameWillAppend) {
    struct Case {
        int games;
        const char* type;
        int seats;
        bool fits;
    } cases[] = {
        {9995, "Competition", 4, true},
        {9996, "Competition", 4, false},
        {9996, "Self-Challenge", 3, true},
        {9999, "Practice", 1, false},
        {9998, "Shadow-Play", 1, false},
        {9997, "Shadow-Play", 1, true},
        {9998, "Shadow-Play-Complete", 1, false},
        {9998, "Shadow-Create", 1, true},
        {0, "Competition", 4, true},
    };
    for (const auto& c : cases) {
        world->store.GameCount = c.games;
        EXPECT_EQ(GameFits(world->store, c.type, c.seats), c.fits) << c.type << " " << c.games;
        // Cleared for each row, so the count that follows covers only this row's CheckRoomForGame:
        // one message for a refusal, none for a fit.
        Messages().clear();
        EXPECT_EQ(CheckRoomForGame(world->store, c.type, c.seats, {}), c.fits);
        EXPECT_EQ(Messages().shown.size(), c.fits ? 0u : 1u);
    }
}

// ---- The shadow types --------------------------------------------------------------------------

TEST_F(frmGameTypeTest, ShadowTypesNeedThreeRecordedGamesExceptTheCompletion) {
    // With two recorded games, Create and Play are refused. Three games let them through, and the
    // completion starts even with none.
    struct Case {
        const char* button;
        int games;
        const char* type;
        const char* message; // nullptr: accepted
        const char* screen;  // the shadow screen an accepted start opens
    } cases[] = {
        {"optCreate", 2, "Shadow-Create",
         "At least three games have to be recorded before you can create a Shadow Opponent!", nullptr},
        {"optPlay", 2, "Shadow-Play",
         "At least three games have to be recorded before you can play a Shadow Opponent!", nullptr},
        {"optCreate", 3, "Shadow-Create", nullptr, "frmShadowCreate"},
        {"optPlay", 3, "Shadow-Play", nullptr, "frmShadowPlay"},
        {"optComplete", 0, "Shadow-Play-Complete", nullptr, "frmShadowComplete"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button + std::string(" with ") + std::to_string(c.games));
        addRoster();
        // Records c.games games, all for Bob, so each row sets the count that the shadow rule is
        // tested on.
        addGames(std::vector<std::string>(static_cast<std::size_t>(c.games), "Bob"));
        open();
        click(c.button);
        EXPECT_EQ(world->GameType, c.type);
        EXPECT_EQ(world->NumberOfPlayers, "1");
        // A shadow type plays with a single seat, so seat 2 is disabled.
        EXPECT_FALSE(seat(2)->isEnabled());
        choose(1, "Bob");
        type(1, "Secret");
        letsPlay();
        // The seat is written before the count rule.
        EXPECT_EQ(world->GamePlayers[0].Name, "Bob");
        EXPECT_EQ(world->GamePlayers[0].HostNumber, "4242");
        if (c.message) {
            expectMessage(c.message, "Not Enough Games!", MsgIcon::Critical);
        } else {
            // The shadow screen takes over from the setup; leaving it brings the setup back.
            EXPECT_TRUE(Messages().shown.empty());
            EXPECT_EQ(world->CurrentForm, c.screen);
            EXPECT_FALSE(setupOpen());
            // The key left in CurrentForm is passed to shadowScreen to find the screen it names.
            Form* screen = shadowScreen(c.screen);
            ASSERT_NE(screen, nullptr) << c.screen;
            EXPECT_TRUE(screen->isVisible());
            // cmdBack on the shadow screen brings the set-up back, so form is looked up again and
            // seat 1 is filled again before the next start.
            QTest::mouseClick(screen->findChild<QPushButton*>("cmdBack"), Qt::LeftButton);
            form = screens->find<frmGameType>();
            ASSERT_NE(form, nullptr);
            choose(1, "Bob");
            type(1, "Secret");
        }
        // The setup stays usable, or is back.
        EXPECT_TRUE(setupOpen());
        EXPECT_EQ(world->CurrentForm, "frmMain");
        // Whichever path the row took, Self-Challenge with Bob in seat 1 must then start a game on
        // the board.
        click("optGame_2");
        letsPlay();
        EXPECT_EQ(world->CurrentForm, "frmGameboard");
        EXPECT_TRUE(boardOpen());
        TearDown();
        SetUp();
    }
}

// A player whose name ends in a blank (set in the record editor) would send a file that the other
// computer refuses: the setup refuses the duel with the focus on his seat, and no shadow screen opens.
TEST_F(frmGameTypeTest, AShadowDuelWhosePlayerCannotTravelIsRefusedBeforeItIsSetUp) {
    // Each pair holds a type button and the verb that its refusal message uses.
    const std::pair<const char*, std::string> cases[] = {{"optCreate", "create"}, {"optPlay", "play"}};
    for (const auto& [button, verb] : cases) {
        SCOPED_TRACE(button);
        addRoster();
        // The name ends in a blank. The roster takes the player and the password is right, yet the
        // duel is still refused.
        addPlayer("Ann Lee ", "ann-pass");
        addGames({"Bob", "Bob", "Bob"});
        open();
        click(button);
        choose(1, "Ann Lee ");
        type(1, "ann-pass");
        letsPlay();
        expectMessage(
            "\"Ann Lee \" cannot " + verb +
                " a Shadow Opponent! Another computer takes only a player's name of 1 to 8 "
                "characters, with no blank or no-break space at its start or end and no soft hyphen.",
            "Error!", MsgIcon::Critical);
        EXPECT_TRUE(setupOpen());
        EXPECT_EQ(form->focusWidget(), seat(1));
        // The refusal comes before any shadow screen exists, so neither lookup finds one.
        EXPECT_EQ(shadowScreen("frmShadowCreate"), nullptr);
        EXPECT_EQ(shadowScreen("frmShadowPlay"), nullptr);
        TearDown();
        SetUp();
    }
}

// ---- Presets -----------------------------------------------------------------------------------

TEST_F(frmGameTypeTest, TypeNumberAndSeatsComeFromTheMemorySettings) {
    // A remembered Competition for three: the type and count buttons, the three seats and their
    // enabled state all follow the memory, while seat 4 stays disabled on <Choose player>.
    addRoster();
    remember("Competition", "3", {"Bob", "Cid", "Ann"});
    open();
    EXPECT_EQ(world->CurrentForm, "frmMain");
    expectChoice("optGame_3", "optCom_3", "Competition", "3");
    expectSeats({"Bob", "Cid", "Ann", "<Choose player>"});
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(seat(k)->isEnabled(), k <= 3);
        EXPECT_EQ(password(k)->isEnabled(), k <= 3);
        // Enabled and disabled password boxes are pinned to two different back colours, and seat
        // 1's list to a third.
        EXPECT_EQ(BackColor(password(k)), k <= 3 ? 0xFFFFFFu : 0x8000000Fu);
    }
    EXPECT_EQ(BackColor(seat(1)), 0xC0FFFFu);
    // Only the active players are offered, in roster order.
    QStringList names;
    for (int i = 0; i < seat(2)->count(); ++i)
        names << seat(2)->itemText(i);
    EXPECT_EQ(names, QStringList({"<Choose player>", "Ann", "Bob", "Cid"}));
}

TEST_F(frmGameTypeTest, WithoutRememberedSeatsTheLastGamesRecordsFillThem) {
    // Seats take the last records added, in order. With Bob, Bob, Cid and Ann recorded, two seats
    // get Cid and Ann, four seats get all four, and one seat gets Ann.
    struct Case {
        const char* type;
        const char* number;
        std::vector<std::string> seats;
    } cases[] = {
        {"Competition", "2", {"Cid", "Ann", "<Choose player>", "<Choose player>"}},
        {"Practice", "4", {"Bob", "Bob", "Cid", "Ann"}},
        {"Self-Challenge", "1", {"Ann", "<Choose player>", "<Choose player>", "<Choose player>"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        addRoster();
        addGames({"Bob", "Bob", "Cid", "Ann"});
        // Type and number are remembered but no seat, so the game records are the only source of
        // seats.
        remember(c.type, c.number, {});
        open();
        expectSeats(c.seats);
        form->close();
        TearDown();
        SetUp();
    }
}

TEST_F(frmGameTypeTest, ARememberedPlayerRetiredSinceResetsTheSeatsAndLaterPresetsStillApply) {
    // Dee is remembered but not offered, so her seat shows <Choose player>. Ann keeps seat 1, and
    // the remembered type and count still apply.
    addRoster();
    remember("Competition", "2", {"Ann", "Dee"});
    open();
    expectChoice("optGame_3", "optCom_2", "Competition", "2");
    expectSeats({"Ann", "<Choose player>"});
}

TEST_F(frmGameTypeTest, TheRunsLastSetUpComesBeforeTheMemorySettings) {
    // The type and count set earlier in the run win over the memory's Competition for three. The
    // seats still come from memory: Bob, then Cid, for two seats.
    addRoster();
    remember("Competition", "3", {"Bob", "Cid", "Ann"});
    world->GameType = "Practice";
    world->NumberOfPlayers = "2";
    open();
    expectChoice("optGame_1", "optPra_2", "Practice", "2");
    expectSeats({"Bob", "Cid"});
}

TEST_F(frmGameTypeTest, NothingRememberedGivesASelfChallengeForOne) {
    struct Case {
        // Only a roster holding a single active player fills the seats and puts the focus on
        // password 1. A retired player beside Ann, or a lone retired player, leaves every seat on
        // <Choose player>.
        std::vector<std::pair<std::string, std::string>> roster; // name, status
        std::string seats;                                       // what every seat shows
        bool passwordFirst;
    } cases[] = {
        {{{"Ann", "ACTIVE"}}, "Ann", true},
        {{{"Ann", "ACTIVE"}, {"Bob", "RETIRED"}}, "<Choose player>", false},
        {{{"Ann", "RETIRED"}}, "<Choose player>", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seats);
        for (const auto& [name, status] : c.roster)
            addPlayer(name, "pw", status);
        open();
        expectChoice("optGame_2", "optSel_1", "Self-Challenge", "1");
        // Every seat shows the same text, whether enabled or not.
        expectSeats({c.seats, c.seats, c.seats, c.seats});
        EXPECT_EQ(form->focusWidget() == password(1), c.passwordFirst);
        EXPECT_EQ(BackColor(password(1)), 0xC0FFFFu) << "no seat update has run";
        form->close();
        TearDown();
        SetUp();
    }
}

TEST_F(frmGameTypeTest, AnUnknownRememberedTypeOpensAsTheSelfChallengeShown) {
    // An unknown type with a count of 9 falls back to Self-Challenge for one, and the remembered
    // seat is still used.
    addRoster();
    remember("Unheard-Of", "9", {"Ann"});
    open();
    expectChoice("optGame_2", "optSel_1", "Self-Challenge", "1");
    expectSeats({"Ann"});
}

TEST_F(frmGameTypeTest, OpenedUnannouncedItShowsEmptyListsAndReturnsToTheMenuOnlyFromFrmMain) {
    addRoster();
    remember("Competition", "3", {"Bob", "Cid", "Ann"});
    // Without the frmGameType key set first, the lists stay empty and no type is in hand, even
    // though optGame_2 is checked. Let's Play starts nothing, and closing brings the menu back
    // only when the key was frmMain.
    for (const char* current : {"frmMain", "frmGameboard"}) {
        world->CurrentForm = current;
        form = &screens->show<frmGameType>();
        EXPECT_EQ(seat(1)->count(), 0);
        EXPECT_TRUE(option("optGame_2")->isChecked());
        EXPECT_TRUE(world->GameType.empty());
        letsPlay(); // a seat that shows nobody is not a choice
        EXPECT_FALSE(boardOpen());
        form->close();
        EXPECT_EQ(menuShown(), std::string(current) == "frmMain");
        TearDown();
        SetUp();
        // SetUp has wiped the world, so the roster and memory are rebuilt for the next key. After
        // the last key they go unused.
        addRoster();
        remember("Competition", "3", {"Bob", "Cid", "Ann"});
    }
}

// ---- Choosing type and number ------------------------------------------------------------------

TEST_F(frmGameTypeTest, TheChosenTypeLabelTurnsOrangeAndTheOthersBlue) {
    // A count button in another frame also switches the type, and each frame keeps its own choice,
    // so Competition's two stays checked while Practice is chosen.
    addRoster();
    open();
    click("optGame_3");
    EXPECT_EQ(ForeColor(control<ClickLabel>("lblGame_3")), VbOrange);
    click("optPra_2"); // a count button selects its type
    EXPECT_TRUE(option("optGame_1")->isChecked());
    EXPECT_EQ(ForeColor(control<ClickLabel>("lblGame_1")), VbOrange);
    EXPECT_EQ(ForeColor(control<ClickLabel>("lblGame_3")), VbBlue);
    EXPECT_EQ(world->GameType, "Practice");
    EXPECT_EQ(world->NumberOfPlayers, "2");
    EXPECT_TRUE(option("optCom_2")->isChecked()) << "a count frame keeps its choice";
}

// A click on the selected type's button keeps it selected, the only type selected, and the game in hand
// is that type; its count frame keeps its choice.
TEST_F(frmGameTypeTest, AClickOnTheSelectedTypeKeepsItSelected) {
    // Clicking each type button twice in a row leaves it the only checked type. The count checked
    // with it is the one its frame already held, such as Competition's two and the Shadow type's
    // create.
    addRoster();
    open();
    const struct {
        const char* type;
        const char* count;
        const char* game;
    } rows[] = {{"optGame_1", "optPra_1", "Practice"},
                {"optGame_2", "optSel_1", "Self-Challenge"},
                {"optGame_3", "optCom_2", "Competition"},
                {"optGame_4", "optCreate", "Shadow-Create"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        click(row.type);
        click(row.type);
        for (int i = 1; i <= 4; ++i) {
            const QString name = QString("optGame_%1").arg(i);
            EXPECT_EQ(option(name)->isChecked(), name == row.type) << name.toStdString();
        }
        EXPECT_TRUE(option(row.count)->isChecked());
        EXPECT_EQ(world->GameType, row.game);
    }
}

TEST_F(frmGameTypeTest, ATypeLabelDescribesItsType) {
    addRoster();
    open();
    // Each label click must show exactly one information message with that type's title. The last
    // message, from the fourth label, is also checked word for word.
    const char* titles[] = {"Practice", "Self-Challenge", "Competition", "Shadow Opponent"};
    for (int i = 1; i <= 4; ++i) {
        Messages().clear();
        QTest::mouseClick(control<ClickLabel>(QString("lblGame_%1").arg(i)), Qt::LeftButton);
        ASSERT_EQ(Messages().shown.size(), 1u);
        EXPECT_EQ(Messages().last().title, titles[i - 1]);
        EXPECT_EQ(Messages().last().icon, MsgIcon::Information);
    }
    EXPECT_EQ(Messages().last().text, "Play against others from any location via e-mail. Statistics, "
                                      "experience, and skill levels will be recorded.");
    EXPECT_TRUE(option("optGame_2")->isChecked()) << "a label describes, it does not choose";
}

// ---- Password carry-over -----------------------------------------------------------------------

TEST_F(frmGameTypeTest, ChoosingMoreSelfChallengeSeatsCopiesSeatOnesPlayerAndPassword) {
    // Once seat 1 holds Bob and Secret, choosing three seats copies both into seats 2 and 3. After
    // seat 1 changes, the same button has to be clicked again to copy once more.
    addRoster();
    open();
    choose(1, "Bob");
    type(1, "Secret");
    click("optSel_3");
    for (int k = 2; k <= 3; ++k) {
        EXPECT_EQ(seatText(k), "Bob");
        EXPECT_EQ(password(k)->text(), "Secret");
    }
    EXPECT_FALSE(seat(4)->isEnabled());
    choose(1, "Ann");
    type(1, "pw1");
    click("optSel_3"); // clicked again while selected: the seats follow seat 1 once more
    EXPECT_EQ(seatText(3), "Ann");
    letsPlay();
    EXPECT_TRUE(Messages().shown.empty());
    EXPECT_EQ(world->CurrentForm, "frmGameboard");
}

TEST_F(frmGameTypeTest, ATypedPasswordReachesTheEnabledSeatsOfTheSamePlayer) {
    addRoster();
    open();
    // Ann sits in seats 1, 3 and 4, and then the count drops to three, which disables seat 4.
    // Typing pw1 in seat 1 reaches seat 3 only, skipping Bob's seat 2 and the disabled seat 4.
    click("optPra_4");
    choose(1, "Ann");
    choose(2, "Bob");
    choose(3, "Ann");
    choose(4, "Ann");
    click("optPra_3");
    type(1, "pw1");
    EXPECT_EQ(password(3)->text(), "pw1");
    EXPECT_EQ(password(1)->displayText(), "***") << "every character shows as a star";
    EXPECT_EQ(password(2)->text(), "");
    EXPECT_EQ(password(4)->text(), "") << "a disabled seat gets nothing";
}

TEST_F(frmGameTypeTest, FewerSeatsForgetTheirPasswordsButASingleSeatKeepsThem) {
    addRoster();
    open();
    // Going from four seats to three clears seat 4, and from three to two clears seat 3. Going
    // from two to one keeps seat 2's Secret but disables the box, and going back to two enables it
    // with Secret intact.
    click("optPra_4");
    const char* players[] = {"Ann", "Bob", "Cid", "Bob"};
    const char* typed[] = {"pw1", "Secret", "c", "Secret"};
    for (int k = 1; k <= 4; ++k) {
        choose(k, players[k - 1]);
        type(k, typed[k - 1]);
    }
    click("optPra_3");
    EXPECT_EQ(password(4)->text(), "");
    EXPECT_EQ(password(3)->text(), "c");
    click("optPra_2");
    EXPECT_EQ(password(3)->text(), "");
    click("optPra_1");
    EXPECT_EQ(password(2)->text(), "Secret");
    EXPECT_FALSE(password(2)->isEnabled());
    EXPECT_EQ(BackColor(password(2)), 0x8000000Fu);
    click("optPra_2");
    EXPECT_EQ(password(2)->text(), "Secret");
    EXPECT_TRUE(password(2)->isEnabled());
}

TEST_F(frmGameTypeTest, AKeyThatChangesNothingLetsTheNextChangeByCodeCarryOver) {
    // Seat 3's box holds Ann's carried pw1, and dropping the count to two empties it from code.
    // With no key, or after a Tab, seat 1 keeps pw1. After a Backspace in seat 2's empty box, the
    // emptying carries over to Ann's seat 1.
    struct Case {
        const char* trace;
        std::optional<Qt::Key> key; // pressed in seat 2's empty box
        bool carriesOver;
    } cases[] = {{"without a stray key", std::nullopt, false},
                 {"after a backspace", Qt::Key_Backspace, true},
                 {"after moving on with Tab", Qt::Key_Tab, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trace);
        addRoster();
        open();
        click("optPra_3");
        choose(1, "Ann");
        choose(2, "Bob");
        choose(3, "Ann");
        type(1, "pw1");
        ASSERT_EQ(password(3)->text(), "pw1");
        if (c.key)
            QTest::keyClick(password(2), *c.key); // the box stays empty
        click("optPra_2");                        // empties seat 3's box from code
        EXPECT_EQ(password(1)->text(), c.carriesOver ? "" : "pw1");
        form->close();
        TearDown();
        SetUp();
    }
}

// ---- Leaving, help and the error exit ----------------------------------------------------------

TEST_F(frmGameTypeTest, GoBackReturnsToTheMenuAndTheAbandonedTypeComesBack) {
    addRoster();
    // Self-Challenge with Cid is remembered, and then Competition for three is chosen with Ann and
    // Bob before going back.
    remember("Self-Challenge", "1", {"Cid"});
    open();
    click("optCom_3");
    choose(1, "Ann");
    choose(2, "Bob");
    QTest::mouseClick(control<QPushButton>("cmdBack"), Qt::LeftButton);
    EXPECT_FALSE(setupOpen());
    EXPECT_TRUE(menuShown());
    EXPECT_EQ(world->CurrentForm, "frmMain");

    world->CurrentForm = "frmGameType"; // the menu's "PLAY GAME"
    screens->find<frmMain>()->close();
    open();
    expectChoice("optGame_3", "optCom_3", "Competition", "3");
    expectSeats({"Cid", "<Choose player>"}); // from the memory settings, not the abandoned set-up
}

TEST_F(frmGameTypeTest, HelpNeverStrandsTheSetupsClose) {
    // The help label leaves the key on frmMain and keeps the set-up open.
    addRoster();
    open();
    QTest::mouseClick(control<ClickLabel>("lblHelp"), Qt::LeftButton);
    EXPECT_EQ(world->CurrentForm, "frmMain");
    EXPECT_TRUE(setupOpen());
    // Help shown a second time while open keeps its key: the close still leads to the menu.
    world->CurrentForm = "frmCommonText-frmGameType";
    form->close();
    EXPECT_TRUE(menuShown());
    EXPECT_EQ(world->CurrentForm, "frmMain");
}

TEST_F(frmGameTypeTest, ARunTimeErrorInLetsPlayLeavesThroughTheSavingScreen) {
    addRoster();
    open();
    choose(1, "Ann");
    type(1, "pw1");
    // A number of players that is not a number makes Let's Play fail. The test expects the run to
    // end on the shutdown screen under the error key, with the set-up, menu and board all closed.
    world->NumberOfPlayers = "x";
    letsPlay();
    EXPECT_EQ(world->CurrentForm, "frmShutdown-Error");
    EXPECT_NE(screens->find<frmShutdown>(), nullptr);
    EXPECT_FALSE(setupOpen());
    EXPECT_FALSE(menuShown());
    EXPECT_FALSE(boardOpen());
}

} // namespace
} // namespace mk
