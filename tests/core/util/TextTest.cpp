/*
 * Checks the text helpers that test, split and trim strings: IsBlank, NewLines, GetWord with a
 * 1-based position it moves past each delimiter, SplitWords, which fills a fixed array and counts
 * every word, and the trims. Most tests are tables of input and expected output.
 */
#include <array>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

#include "core/platform/RunTimeError.h"
#include "core/util/Text.h"

namespace mk {
namespace {

// Only the space is blank, and the empty text counts as blank too.
TEST(TextTest, IsBlankCountsOnlyTheSpaceAsBlank) {
    struct Case {
        std::string text;
        bool blank;
    } cases[] = {{"", true}, {"   ", true}, {"\t", false}, {" a ", false}, {"\r\n", false}, {"0", false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsBlank(c.text), c.blank) << '"' << c.text << '"';
}

// The count is cut to a whole number, so 2.5 gives two breaks and anything below 1 gives none.
TEST(TextTest, NewLinesGivesTheWholeNumberOfLineBreaksNotAboveN) {
    struct Case {
        double n;
        std::string lines;
    } cases[] = {{0, ""}, {-3, ""}, {0.99, ""}, {1, "\r\n"}, {2, "\r\n\r\n"}, {2.5, "\r\n\r\n"}};
    for (const auto& c : cases)
        EXPECT_EQ(NewLines(c.n), c.lines) << c.n;
}

// A count too large for any text throws, while NaN gives empty text.
TEST(TextTest, NewLinesRefusesACountNoTextCanHoldInsteadOfWrappingIt) {
    EXPECT_THROW(NewLines(1e300), RunTimeError);
    EXPECT_EQ(NewLines(std::numeric_limits<double>::quiet_NaN()), "");
}

struct GetWordCase {
    std::string text, delimiter;
    int position;
    bool found;
    std::string word;
    int positionAfter;
};

// Positions are 1-based and a word ends with the position just past its delimiter: from 1 in "a;b"
// the delimiter is at 2, so the next position is 3; with no delimiter left it becomes length + 1 +
// delimiter length, 3 + 1 + 1 = 5 for "abc".
TEST(TextTest, GetWordTakesTheWordFromThePositionAndStepsPastTheDelimiter) {
    const GetWordCase cases[] = {
        {"abc", ";", 1, true, "abc", 5},     // no delimiter: up to the end, position past it
        {"abc", ";", 5, false, "", 5},       // past the end: nothing, position kept
        {"abc", ";", 4, false, "", 4},       // just past the last character
        {"", ";", 1, false, "", 1},          // an empty text from 1
        {"", ";", 0, true, "", 2},           // from 0 once: an empty word, position 1 + delimiter
        {"a;b", ";", -7, true, "a", 3},      // below 1 counts as 1
        {"a;;b", ";", 3, true, "", 4},       // two delimiters in a row: an empty word
        {"x\r\ny", "\r\n", 1, true, "x", 4}, // a two-character delimiter
        {"aXbxc", "x", 1, true, "aXb", 5},   // case counts
        {"a;b", "", 1, true, "a;b", 4},      // an empty delimiter is found nowhere
    };
    for (const auto& c : cases) {
        int position = c.position;
        // Starting from "stale" shows that a failed call empties the word.
        std::string word = "stale";
        const bool found = GetWord(c.text, c.delimiter, position, word);
        EXPECT_EQ(found, c.found) << c.text << " from " << c.position;
        EXPECT_EQ(word, c.word) << c.text << " from " << c.position;
        EXPECT_EQ(position, c.positionAfter) << c.text << " from " << c.position;
    }
}

TEST(TextTest, GetWordAfterTheLastWordGivesFalse) {
    int position = 1;
    std::string word;
    ASSERT_TRUE(GetWord("abc", ";", position, word));
    // The first call left the position at 5, past the end, so this one fails and clears the word.
    EXPECT_FALSE(GetWord("abc", ";", position, word));
    EXPECT_EQ(word, "");
}

TEST(TextTest, SplitWordsCountsEveryWordAndGivesNoEmptyWordAfterAFinalDelimiter) {
    struct Case {
        std::string text, delimiter;
        std::vector<std::string> words;
    } cases[] = {
        {"a;;b", ";", {"a", "", "b"}},
        {"a;b;", ";", {"a", "b"}},
        {";a", ";", {"", "a"}},
        {"", ";", {""}},
        {"x\r\ny\r\n", "\r\n", {"x", "y"}},
        {";", ";", {""}},
    };
    for (const auto& c : cases) {
        std::array<std::string, 5> words;
        // count starts at -1, so a call that never sets it fails the check.
        int count = -1;
        SplitWords(c.text, c.delimiter, words, count);
        EXPECT_EQ(count, static_cast<int>(c.words.size())) << c.text;
        for (std::size_t i = 0; i < c.words.size(); ++i)
            EXPECT_EQ(words[i], c.words[i]) << c.text << " word " << i + 1;
    }
}

TEST(TextTest, SplitWordsCountsWordsBeyondTheLastSlotAndLeavesLaterSlotsAlone) {
    std::array<std::string, 2> two;
    int count = 0;
    // Five words into two slots: the count is still five, and only the first two words are
    // written.
    SplitWords("1;2;3;4;5", ";", two, count);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(two[0], "1");
    EXPECT_EQ(two[1], "2");

    std::array<std::string, 4> four = {"old", "old", "old", "old"};
    // Slots past the two words keep their old text.
    SplitWords("x;y", ";", four, count);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(four[2], "old");
    EXPECT_EQ(four[3], "old");
}

TEST(TextTest, TrimSpacesTakesOnlyBlanksFromTheEnds) {
    EXPECT_EQ(TrimSpaces("  a b  "), "a b");
    EXPECT_EQ(TrimSpaces("   "), "");
    EXPECT_EQ(TrimSpaces("\ta\t"), "\ta\t");
    EXPECT_EQ(TrimTrailingSpaces("  a  "), "  a");
    EXPECT_EQ(TrimTrailingSpaces("  "), "");
}

} // namespace
} // namespace mk
