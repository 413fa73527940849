// The twelve sections as the main menu's help shows them: titles, dash lines, text lines and blank
// lines, their quoted lines, and the gameboard's section word for word.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HelpText.h"
#include "core/help/HelpKeys.h"
#include "core/help/HelpSections.h"

namespace mk {
namespace {

using test::Sections;
using test::ShownSection;

// One section as the main menu's page should show it, compared field by field with what Sections
// parses from that page.
struct SectionCase {
    std::string title;
    // The dash line's own length, from 23 to 48, so it is compared exactly rather than against one
    // width.
    std::size_t dashes;
    std::size_t lines;
    // Text lines that follow a blank line. GAMEBOARD gives 4: "To roll dice", "Action
    // Definitions", "6s ->" and "**In all cases", out of its 18 text lines.
    int blankBefore;
    std::string firstLine;
    bool firstLineWhole; // false: the first line begins with firstLine
};

// The order must match the page's order, because the first test pairs these cases with the parsed
// sections by index.
const SectionCase SectionCases[] = {
    {"In The Beginning", 30, 1, 0, "Before you can play a game you must create a player.", true},
    {"Play A Game", 48, 10, 3,
     "Player1, Player2, Player3, Player4 -> Change to the appropriate player who would like to play.", true},
    {"Look at Player Stats", 32, 12, 10, "Purpose: To view how you rank against your opponents.", true},
    {"Look At Game Stats", 32, 1, 0,
     "Purpose: View game averages, which player holds the records, and which player has the most records.",
     true},
    {"Create A Player", 26, 5, 4, "New Player -> You can enter a player name only with certain characters.",
     false},
    {"Retire Player", 29, 4, 3, "Retire Player -> Chose player you would like to delete.", true},
    {"Password Change", 29, 5, 4, "Player -> Select player whose password you would like to change.", true},
    {"Upload/Download With Others", 48, 7, 6, "Purpose: To share statistics and games with other players.",
     true},
    {"File Management", 30, 3, 2, "Purpose: To monitor the size of the files the application uses.", false},
    {"Save Continue", 24, 1, 0, "Purpose: To save game files while the game is open.", false},
    {"GAMEBOARD", 48, 18, 4, "There are a total of 12 rounds.", true},
    {"Skill Evaluate", 23, 241, 31, "Definitions", true},
};

// The Main key is the one key whose page carries all twelve sections.
std::vector<ShownSection> MenuSections() {
    return Sections(HelpPageFor(HelpKey(HelpCaller::Main)).text);
}

TEST(HelpSections, EachHasItsTitleDashLineTextLinesAndBlankLines) {
    const std::vector<ShownSection> shown = MenuSections();
    ASSERT_EQ(shown.size(), std::size(SectionCases));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const SectionCase& c = SectionCases[i];
        const ShownSection& s = shown[i];
        SCOPED_TRACE(c.title);
        EXPECT_EQ(s.title, c.title);
        EXPECT_EQ(s.dashes, c.dashes);
        EXPECT_EQ(s.lines.size(), c.lines);
        EXPECT_EQ(s.blankBefore, c.blankBefore);
        // Two blank lines mark the gap between sections for the parser, so a section may not hold
        // two in a row or end on a blank line.
        EXPECT_FALSE(s.doubleBlank);
        EXPECT_FALSE(s.endsBlank);
        // This is an ASSERT so that front() below is never called on an empty vector.
        ASSERT_FALSE(s.lines.empty());
        if (c.firstLineWhole)
            EXPECT_EQ(s.lines.front(), c.firstLine);
        else
            EXPECT_EQ(s.lines.front().substr(0, c.firstLine.size()), c.firstLine);
    }
}

TEST(HelpSections, EveryLineIsPlainPrintableText) {
    // A stray line break or control character inside a line would break the counts above and the text box.
    for (int number = 1; number <= HelpSectionCount; ++number) {
        // These are the stored lines, indexed from 1 to HelpSectionCount, not the rendered page,
        // so each section is checked whichever key shows it.
        const HelpSection& section = HelpSections()[static_cast<std::size_t>(number)];
        for (const std::string& line : section.lines)
            for (char ch : line)
                EXPECT_TRUE(ch >= 0x20 && ch < 0x7F) << section.title << ": " << line;
    }
}

TEST(HelpSections, TheQuotedLinesOfThePlayerStatsAndCreatePlayerSections) {
    const std::vector<ShownSection> shown = MenuSections();
    // Indexes 2 and 4 are "Look at Player Stats" and "Create A Player" in the page's order.
    EXPECT_EQ(shown[2].lines.back(), "*** Player cannot view their stats until they play 10 games.");
    int examples = 0;
    // Counts the lines that contain the example so that it shows exactly once, on any line of the
    // section.
    for (const std::string& line : shown[4].lines)
        examples += line.find("(i.e. YourName_CPU, 'Bek_CPU' 'Marsi_CPU').") != std::string::npos;
    EXPECT_EQ(examples, 1);
}

// The whole page is compared byte for byte, its three leading and three closing breaks included.
TEST(HelpSections, TheGameboardsHelpWordForWord) {
    const std::string n = "\r\n";
    // Adjacent string literals join into one, so the places where the long sentences are split add
    // no characters.
    const std::string expected =
        n + n + n + "GAMEBOARD" + n + std::string(48, '-') + n + "There are a total of 12 rounds." + n +
        "Maximum of 3 rolls per round." + n + n +
        "To roll dice click the <Roll> buttons on either side of the screen." + n +
        "To Cash Out (make a choice on how you want to score) focus on left grid or right grid click on the "
        "action "
        "you would like choose (6s, Vok's Run, 3 of a kind). Then click on <Cash Out>." +
        n + n + "Action Definitions" + n +
        "5 of a kind-> Get the same five values for all of the dice. 6 6 6 6 6, 5 5 5 5 5, etc." + n +
        "4 of a kind -> Get the same four values for all of the dice. 6 6 6 6, 5 5 5 5, etc. In any order ( "
        "1 2 1 "
        "1 1)." +
        n +
        "Voks Run -> Get dice values in ascending or descending order. 6 5 4 3 2, 1 2 3 4 5.. In any order "
        "(2 5 1 "
        "4 3)." +
        n + "Full House -> 3 of a kind and 2 of a kind. 2 2 5 5 5, 6 6 6 1 1. In any order ( 4 3 4 4 3)." +
        n +
        "3 of a kind -> Get the same three values for all of the dice. 6 6 6, 5 5 5, etc. In any order ( 3 4 "
        "1 4 "
        "4)." +
        n + "?chance -> Total of all dice shown. (3 5 1 3 2) would equal 14 points." + n + n +
        "6s -> Total of all sixes rolled. (6 4 3 6 6) would equal 18 points since 3, 6s were rolled." + n +
        "5s -> Total of all fives rolled." + n + "4s -> Total of all fours rolled." + n +
        "3s -> Total of all threes rolled." + n + "2s -> Total of all twos rolled." + n +
        "1s -> Total of all ones rolled." + n + n +
        "**In all cases the higher the value, the more points it is worth." + n + n + n;
    // HelpKey gives "frmCommonText-frmGameboard" here, the key the key table expects to select
    // only this section.
    EXPECT_EQ(HelpPageFor(HelpKey(HelpCaller::Gameboard)).text, expected);
}

} // namespace
} // namespace mk
