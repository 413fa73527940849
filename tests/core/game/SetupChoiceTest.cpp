/*
 * Checks the game-setup choice in both directions. ChooseGame turns the selected row, count and
 * shadow step into World's GameType and NumberOfPlayers and returns the seats in play.
 * ButtonsForGame turns a type and number back into the buttons, and the round trip gives each
 * allowed pair back. PresetGame picks the opening set-up from the run, then from the memory
 * settings, then a Self-Challenge for one. PasswordForgotten tells which seats drop their
 * passwords for a given seat count.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/game/SetupChoice.h"

namespace mk {
namespace {

// The shadow row gives one seat whatever count is set, and its step alone picks the type. With no
// step the type is left as it was, though the number still becomes "1". With no row selected, or a
// row with count 0, the number is left as it was and 0 is returned.
TEST(SetupChoiceTest, TheSelectedButtonsGiveTheTypeAndTheSeatsInPlay) {
    struct Case {
        const char* name;
        SetupButtons buttons;
        std::string type;   // GameType was "Before"
        std::string number; // NumberOfPlayers was "9"
        int seats;
    } cases[] = {
        {"practice", {SetupRow::Practice, 3, 0}, "Practice", "3", 3},
        {"self-challenge", {SetupRow::SelfChallenge, 1, 0}, "Self-Challenge", "1", 1},
        {"competition", {SetupRow::Competition, 2, 0}, "Competition", "2", 2},
        {"creating a shadow duel", {SetupRow::Shadow, 0, ShadowStep::Create}, "Shadow-Create", "1", 1},
        {"playing a shadow duel", {SetupRow::Shadow, 0, ShadowStep::Play}, "Shadow-Play", "1", 1},
        {"completing a shadow duel, whatever count is left over",
         {SetupRow::Shadow, 4, ShadowStep::Complete},
         "Shadow-Play-Complete",
         "1",
         1},
        {"the shadow row without a step keeps the type", {SetupRow::Shadow, 0, 0}, "Before", "1", 1},
        {"a row without a count writes the type alone", {SetupRow::Competition, 0, 0}, "Competition", "9", 0},
        {"no row selected", {0, 3, ShadowStep::Play}, "Before", "9", 0},
    };
    // Each case starts from "Before" and "9", so a field that ChooseGame leaves alone shows up
    // unchanged.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        world.GameType = "Before";
        world.NumberOfPlayers = "9";
        EXPECT_EQ(ChooseGame(world, c.buttons), c.seats);
        EXPECT_EQ(world.GameType, c.type);
        EXPECT_EQ(world.NumberOfPlayers, c.number);
    }
}

// Competition is tried from two players, and the three shadow types only for one; each count must
// survive ButtonsForGame followed by ChooseGame.
TEST(SetupChoiceTest, TheButtonsOfEveryTypeAndNumberGiveThemBack) {
    struct Case {
        std::string type;
        int fewest, most;
    } cases[] = {
        {"Practice", 1, 4},      {"Self-Challenge", 1, 4}, {"Competition", 2, 4},
        {"Shadow-Create", 1, 1}, {"Shadow-Play", 1, 1},    {"Shadow-Play-Complete", 1, 1},
    };
    for (const auto& c : cases) {
        for (int n = c.fewest; n <= c.most; ++n) {
            SCOPED_TRACE(c.type + " for " + std::to_string(n));
            World world;
            EXPECT_EQ(ChooseGame(world, ButtonsForGame(c.type, std::to_string(n))), n);
            EXPECT_EQ(world.GameType, c.type);
            EXPECT_EQ(world.NumberOfPlayers, std::to_string(n));
        }
    }
}

// A known type still selects its row, and Shadow-Play its step, even when the number matches no
// count button; then count is 0. Numbers are compared as text, so " 2" matches nothing. Types are
// case-sensitive, and an unknown or empty type selects nothing at all.
TEST(SetupChoiceTest, ATypeOrNumberNoButtonShowsSelectsNone) {
    struct Case {
        std::string type, number;
        int row, count, step;
    } cases[] = {
        {"Competition", "1", SetupRow::Competition, 0, 0},
        {"Practice", " 2", SetupRow::Practice, 0, 0}, // compared as text
        {"Self-Challenge", "5", SetupRow::SelfChallenge, 0, 0},
        {"Shadow-Play", "7", SetupRow::Shadow, 0, ShadowStep::Play},
        {"competition", "2", 0, 0, 0}, // letter case counts
        {"Unheard-Of", "2", 0, 0, 0},
        {"", "", 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type + "/" + c.number);
        const SetupButtons buttons = ButtonsForGame(c.type, c.number);
        EXPECT_EQ(buttons.row, c.row);
        EXPECT_EQ(buttons.count, c.count);
        EXPECT_EQ(buttons.step, c.step);
    }
}

// A run type that is blank, including one of only spaces, counts as no set-up, whatever number is
// with it. The memory settings are then taken as they are, even an unknown type. If the memory
// type is blank too, a Self-Challenge for 1 is set and false is returned.
TEST(SetupChoiceTest, TheOpeningTakesTheRunsLastSetUpElseTheMemorySettingsElseASelfChallengeForOne) {
    struct Case {
        const char* name;
        std::string type, number;         // the run's last set-up
        std::string lastType, lastNumber; // the memory settings
        std::string presetType, presetNumber;
        bool remembered;
    } cases[] = {
        {"the run's last set-up", "Practice", "2", "Competition", "3", "Practice", "2", true},
        {"the memory settings", "", "4", "Competition", "3", "Competition", "3", true},
        {"a blank type is no set-up", "  ", "4", "Competition", "3", "Competition", "3", true},
        {"an unknown remembered type is taken as it is", "", "", "Unheard-Of", "9", "Unheard-Of", "9", true},
        {"nothing remembered", "", "3", " ", "4", "Self-Challenge", "1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        world.GameType = c.type;
        world.NumberOfPlayers = c.number;
        world.store.Memory[MemoryField::LastGameType] = c.lastType;
        world.store.Memory[MemoryField::LastNumberOfPlayers] = c.lastNumber;
        EXPECT_EQ(PresetGame(world), c.remembered);
        EXPECT_EQ(world.GameType, c.presetType);
        EXPECT_EQ(world.NumberOfPlayers, c.presetNumber);
    }
}

// Only seats 3 and 4 of a two-seat game and seat 4 of a three-seat game are expected to forget;
// one-seat and four-seat games forget none.
TEST(SetupChoiceTest, OnlySeatsLeftOutOfAGameOfTwoOrThreeForgetTheirPasswords) {
    for (int seats = 1; seats <= 4; ++seats)
        for (int seat = 1; seat <= 4; ++seat)
            EXPECT_EQ(PasswordForgotten(seats, seat), (seats == 2 && seat >= 3) || (seats == 3 && seat == 4))
                << seats << " seats, seat " << seat;
}

} // namespace
} // namespace mk
