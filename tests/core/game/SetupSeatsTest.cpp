/*
 * Checks how the setup seats are offered, preset and linked by password. SeatChoices lists the
 * placeholder and then the active players. PresetSeats fills seats 1 to 4 from the remembered
 * seats, then from the last game records, or with a lone active player. A retired or unknown name
 * blocks its seat, and a retired one clears the seats around it. PasswordGiver and PasswordTakers
 * link the in-play seats of one player, so a typed password reaches the others.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "SetupFixture.h"
#include "core/game/SetupSeats.h"

namespace mk {
namespace {

// The placeholder seat text, "<Choose player>".
const std::string Choose = ChoosePlayer;

class SetupSeatsTest : public test::SetupFixture {
  protected:
    // The remembered seats fill consecutive memory fields from LastSeat1 onward.
    void remember(const std::vector<std::string>& seats) {
        for (std::size_t k = 0; k < seats.size(); ++k)
            world->store.Memory[MemoryField::LastSeat1 + k] = seats[k];
    }
    // A preset's seats are indexed 1 to 4, while the expected array starts at 0.
    static void expectSeats(const SeatPreset& preset, const std::array<std::string, 4>& players) {
        for (std::size_t k = 1; k <= 4; ++k)
            EXPECT_EQ(preset.players[k], players[k - 1]) << "seat " << k;
    }
};

TEST_F(SetupSeatsTest, TheListsOfferChoosingThenTheActivePlayersInRosterOrder) {
    addRoster();
    // Dee is retired and left out, and the placeholder always comes first.
    EXPECT_EQ(SeatChoices(world->store), (std::vector<std::string>{"<Choose player>", "Ann", "Bob", "Cid"}));
}

TEST_F(SetupSeatsTest, RememberedSeatsAndTheLastGamesRecordsPresetTheSeats) {
    // The roster: Ann, Bob, Dee (retired), Cid.
    struct Case {
        const char* name;
        std::vector<std::string> remembered; // the memory settings' seats from seat 1
        std::string number;                  // the remembered set-up's number of players
        std::vector<std::string> games;      // the game records' players, oldest first
        std::array<std::string, 4> seats;
    } cases[] = {
        {"the memory settings' seats", {"Bob", "Cid", "Ann"}, "3", {}, {"Bob", "Cid", "Ann", Choose}},
        {"the memory settings' seats whatever the number",
         {"Bob", "Cid"},
         "4",
         {},
         {"Bob", "Cid", Choose, Choose}},
        {"a player retired since resets every seat, and the seats preset after him still apply",
         {"Ann", "Dee"},
         "2",
         {},
         {"Ann", Choose, Choose, Choose}},
        {"a retired player in seat 1 resets the seat preset before him",
         {"Dee", "Ann"},
         "2",
         {},
         {Choose, Choose, Choose, Choose}},
        {"a player the roster does not know", {"Ann", "Bob", "Zed"}, "3", {}, {"Ann", "Bob", Choose, Choose}},
        {"a blank seat under a remembered one is no player",
         {"", "Bob"},
         "2",
         {},
         {Choose, Choose, Choose, Choose}},
        {"without remembered seats, the last game of four",
         {},
         "4",
         {"Bob", "Bob", "Cid", "Ann"},
         {"Bob", "Bob", "Cid", "Ann"}},
        {"without remembered seats, the last game of two",
         {},
         "2",
         {"Bob", "Bob", "Cid", "Ann"},
         {"Cid", "Ann", Choose, Choose}},
        {"fewer game records than seats", {}, "3", {"Cid", "Ann"}, {Choose, "Cid", "Ann", Choose}},
        {"a game record of a player retired since",
         {},
         "2",
         {"Dee", "Ann"},
         {Choose, Choose, Choose, Choose}},
        {"remembered seats over the game records for the seats they hold",
         {"Ann", "Bob"},
         "4",
         {"Cid", "Cid", "Cid", "Cid"},
         {"Ann", "Bob", "Cid", "Cid"}},
        {"no game records and no remembered seats", {}, "1", {}, {Choose, Choose, Choose, Choose}},
        {"a number that is no count of seats takes no records",
         {},
         "04",
         {"Ann", "Bob", "Cid", "Ann"},
         {Choose, Choose, Choose, Choose}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        world = std::make_unique<World>();
        addRoster();
        remember(c.remembered);
        addGames(c.games);
        const SeatPreset preset = PresetSeats(world->store, c.number);
        expectSeats(preset, c.seats);
        // The roster holds several active players, so no seat asks for a password first.
        EXPECT_FALSE(preset.passwordFirst);
    }
}

// With no remembered number, neither the memory seats nor the game records are used.
TEST_F(SetupSeatsTest, WithoutARememberedSetUpNoSeatIsPreset) {
    addRoster();
    remember({"Bob", "Cid"});
    addGames({"Ann"});
    expectSeats(PresetSeats(world->store, std::nullopt), {Choose, Choose, Choose, Choose});
}

// Only a roster made of a single active player fills all four seats and asks for that password
// first; a roster of two players with one active does not count.
TEST_F(SetupSeatsTest, ALonePlayerFillsTheBlankSeatsAndIsAskedForHisPasswordFirst) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> roster; // name, status
        std::optional<std::string> number;
        std::vector<std::string> games;
        std::string seats; // what every seat shows
        bool passwordFirst;
    } cases[] = {
        {"one active player", {{"Ann", "ACTIVE"}}, std::nullopt, {}, "Ann", true},
        {"one active player with his last game", {{"Ann", "ACTIVE"}}, "1", {"Ann"}, "Ann", true},
        {"one retired player", {{"Ann", "RETIRED"}}, std::nullopt, {}, Choose, false},
        {"one active player of two",
         {{"Ann", "ACTIVE"}, {"Bob", "RETIRED"}},
         std::nullopt,
         {},
         Choose,
         false},
        {"no player", {}, std::nullopt, {}, Choose, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        world = std::make_unique<World>();
        for (const auto& [name, status] : c.roster)
            addPlayer(name, "pw", status);
        addGames(c.games);
        const SeatPreset preset = PresetSeats(world->store, c.number);
        expectSeats(preset, {c.seats, c.seats, c.seats, c.seats});
        EXPECT_EQ(preset.passwordFirst, c.passwordFirst);
    }
}

// Shown seats start at seat 1, as in the rules test.
SetupSeats SeatsOf(const std::vector<SetupSeat>& shown) {
    SetupSeats seats;
    for (std::size_t i = 0; i < shown.size(); ++i)
        seats[i + 1] = shown[i];
    return seats;
}

// The giver is the first other seat of the chosen player that is in play and has a non-blank
// password, even an earlier seat; 0 means none. A box of spaces is blank, but a nullopt password
// is not.
TEST_F(SetupSeatsTest, ChoosingAPlayerTakesThePasswordOfHisFirstOtherSeatInPlayThatHasOne) {
    struct Case {
        const char* name;
        std::vector<SetupSeat> seats;
        int chosen;
        int giver;
    } cases[] = {
        {"blank boxes give nothing",
         {{"Ann", "", true}, {"Ann", "  ", true}, {"Ann", "pw1", true}, {"Ann", "other", true}},
         1,
         3},
        {"a seat before the chosen one", {{"Ann", "pw1", true}, {"Bob", "", true}, {"Ann", "", true}}, 3, 1},
        {"another player's seat", {{"Ann", "", true}, {"Bob", "Secret", true}}, 1, 0},
        {"a seat out of play", {{"Ann", "", true}, {"Ann", "pw1", false}}, 1, 0},
        {"a box holding what no password can hold is not blank",
         {{"Ann", "", true}, {"Ann", std::nullopt, true}},
         1,
         2},
        {"the seat alone", {{"Ann", "pw1", true}}, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PasswordGiver(SeatsOf(c.seats), c.chosen), c.giver);
    }
}

// Takers are the other in-play seats of the same player, whether or not their boxes are filled.
// Seat 4 is out of play and Bob has no other seat, so Bob gets none.
TEST_F(SetupSeatsTest, ATypedPasswordReachesTheOtherSeatsInPlayOfTheSamePlayer) {
    const SetupSeats seats =
        SeatsOf({{"Ann", "pw1", true}, {"Bob", "", true}, {"Ann", "", true}, {"Ann", "", false}});
    EXPECT_EQ(PasswordTakers(seats, 1), std::vector<int>{3});
    EXPECT_EQ(PasswordTakers(seats, 3), std::vector<int>{1});
    EXPECT_TRUE(PasswordTakers(seats, 2).empty());
}

} // namespace
} // namespace mk
