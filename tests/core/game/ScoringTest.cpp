/*
 * Checks how dice are scored on each sheet line and how text becomes a whole number. The table
 * gives LinePoints five-die hands written as digit strings, with captions that match exactly or
 * not at all. Dice that are not numbers, and numbers that are blank or outside signed 16 bits,
 * must throw RunTimeError.
 */
#include <gtest/gtest.h>

#include "core/game/Scoring.h"
#include "core/platform/RunTimeError.h"

namespace mk {
namespace {

// Each die becomes a one-character string, so faces must hold at least five characters.
Dice Hand(const char* faces) {
    Dice dice;
    for (std::size_t i = 0; i < 5; ++i)
        dice[i] = std::string(1, faces[i]);
    return dice;
}

// Hands that match a kind score the dice sum plus a bonus, for example 66665: 29+30=59 on 3 of a
// kind and 29+70=99 on 4 of a kind. 33333 scores 15+100=115 on 5 of a kind. A run scores the sum
// plus 50 in any order, so 12345 scores 65. A full house scores 33 flat. A caption that differs in
// case or spacing, or the TOTAL row, scores 0.
TEST(ScoringTest, EveryLineOfTheListedHands) {
    struct Case {
        const char* hand;
        const char* line;
        int points;
    } cases[] = {
        {"33333", "3s", 15},          {"33333", "3 of a kind", 45},
        {"33333", "4 of a kind", 85}, {"33333", "5 of a kind", 115},
        {"33333", "Full House", 0},   {"33333", "Vok's Run", 0},
        {"33333", "? chance", 15},    {"22333", "Full House", 33},
        {"22333", "3 of a kind", 43}, {"22333", "2s", 4},
        {"22333", "4 of a kind", 0},  {"66665", "4 of a kind", 99},
        {"66665", "3 of a kind", 59}, {"66665", "Full House", 0},
        {"12345", "Vok's Run", 65},   {"23456", "Vok's Run", 70},
        {"12346", "Vok's Run", 0},    {"13456", "Vok's Run", 0},
        {"11223", "3 of a kind", 0},  {"11223", "6s", 0},
        {"54321", "Vok's Run", 65},   {"64253", "Vok's Run", 70},
        {"32323", "Full House", 33},  {"23332", "Full House", 33},
        {"44414", "Full House", 0},   {"12333", "Full House", 0},
        {"61666", "5 of a kind", 0},  {"16666", "4 of a kind", 95},
        {"61616", "3 of a kind", 50}, {"11116", "1s", 4},
        {"12345", "5s", 5},           {"12345", "TOTAL", 0},
        {"12345", "6S", 0},           {"55555", "5s", 25},
        {"12345", " ? chance", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LinePoints(Hand(c.hand), c.line), c.points) << c.hand << " on " << c.line;
}

// A blank or a letter among the dice throws; it is not counted as zero.
TEST(ScoringTest, DiceThatAreNotNumbersAreARunTimeError) {
    Dice blank{"", "", "", "", ""};
    EXPECT_THROW(LinePoints(blank, "? chance"), RunTimeError);
    Dice letter{"1", "2", "x", "4", "5"};
    EXPECT_THROW(LinePoints(letter, "1s"), RunTimeError);
}

// Halves round to even: 2.5 gives 2 and 3.5 gives 4. Surrounding spaces are allowed. 32767 is the
// largest value accepted, and empty text is refused.
TEST(ScoringTest, WholeNumbersRoundHalvesToEvenAndStayInSixteenBits) {
    EXPECT_EQ(WholeNumber("2.5"), 2);
    EXPECT_EQ(WholeNumber("3.5"), 4);
    EXPECT_EQ(WholeNumber(" -23 "), -23);
    EXPECT_EQ(WholeNumber("32767"), 32767);
    EXPECT_THROW(WholeNumber("32768"), RunTimeError);
    EXPECT_THROW(WholeNumber(""), RunTimeError);
}

} // namespace
} // namespace mk
