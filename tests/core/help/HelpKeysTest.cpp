// The key table: what each help key selects, how its text begins and ends, and what the load writes
// back into CurrentForm.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HelpText.h"
#include "core/help/HelpKeys.h"

namespace mk {
namespace {

using test::LeadingBreaks;
using test::Sections;
using test::TrailingBreaks;

// The twelve titles in the order the main menu's key shows them; the Main case below expects this
// whole list, so adding, dropping or moving a section on that page means editing this list too.
const std::vector<std::string> AllTitles = {"In The Beginning",
                                            "Play A Game",
                                            "Look at Player Stats",
                                            "Look At Game Stats",
                                            "Create A Player",
                                            "Retire Player",
                                            "Password Change",
                                            "Upload/Download With Others",
                                            "File Management",
                                            "Save Continue",
                                            "GAMEBOARD",
                                            "Skill Evaluate"};

// One help caller's expected page: the key HelpKey gives it, its section titles in order, the CR
// LF breaks before the first title, and the value HelpPageFor writes back as currentForm.
struct KeyCase {
    HelpCaller caller;
    std::string key;
    std::vector<std::string> titles;
    int leadingBreaks;
    // Usually the caller's own form name, but the game-type screen's key writes back "frmMain".
    std::string writtenBack;
};

// A function-local static built on first call and shared by every test; the first test checks that
// it has one case per entry of HelpCallers.
const std::vector<KeyCase>& KeyCases() {
    static const std::vector<KeyCase> cases = {
        {HelpCaller::Main, "frmCommonText-frmMain", AllTitles, 2, "frmMain"},
        {HelpCaller::GameType, "frmCommonText-frmGameType", {"Play A Game"}, 3, "frmMain"},
        {HelpCaller::Gameboard, "frmCommonText-frmGameboard", {"GAMEBOARD"}, 3, "frmGameboard"},
        {HelpCaller::PlayerStats,
         "frmCommonText-frmPlayerStats",
         {"Look at Player Stats", "Skill Evaluate"},
         3,
         "frmPlayerStats"},
        {HelpCaller::GameStats, "frmCommonText-frmGameStats", {"Look At Game Stats"}, 3, "frmGameStats"},
        {HelpCaller::Add, "frmCommonText-frmAdd", {"Create A Player"}, 3, "frmAdd"},
        {HelpCaller::Remove, "frmCommonText-frmRemove", {"Retire Player"}, 3, "frmRemove"},
        {HelpCaller::Password, "frmCommonText-frmPassword", {"Password Change"}, 3, "frmPassword"},
        {HelpCaller::UpDownOthers,
         "frmCommonText-frmUpDownWithOthers",
         {"Upload/Download With Others"},
         3,
         "frmUpDownWithOthers"},
        {HelpCaller::Skill, "frmCommonText-frmSkill", {"Skill Evaluate"}, 3, "frmSkill"},
    };
    return cases;
}

std::vector<std::string> Titles(const std::string& text) {
    std::vector<std::string> titles;
    for (const test::ShownSection& section : Sections(text))
        titles.push_back(section.title);
    return titles;
}

TEST(HelpKeys, EachKeySelectsItsSectionsInOrderAndWritesItsValueBack) {
    // Only the sizes are compared, so this catches a caller with no case but not a case repeated
    // in place of another.
    ASSERT_EQ(KeyCases().size(), HelpCallers.size());
    for (const KeyCase& c : KeyCases()) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(HelpKey(c.caller), c.key);
        const HelpPage page = HelpPageFor(c.key);
        EXPECT_EQ(Titles(page.text), c.titles);
        EXPECT_EQ(LeadingBreaks(page.text), c.leadingBreaks);
        // Each break is two characters, so the first title must begin at twice the leading breaks:
        // 3 breaks put it at offset 6, and 2 breaks at offset 4.
        EXPECT_EQ(
            page.text.compare(static_cast<std::size_t>(2 * c.leadingBreaks), c.titles[0].size(), c.titles[0]),
            0);
        EXPECT_EQ(TrailingBreaks(page.text), 3);
        EXPECT_EQ(page.currentForm, c.writtenBack);
    }
}

TEST(HelpKeys, SectionsAreSeparatedByTwoBlankLines) {
    for (const KeyCase& c : KeyCases()) {
        const std::string text = HelpPageFor(c.key).text;
        for (std::size_t i = 1; i < c.titles.size(); ++i) {
            // The search starts at the text's beginning and keeps the first hit, so a title that
            // also stood alone on an earlier line would be the one checked.
            const std::size_t at = text.find("\r\n" + c.titles[i] + "\r\n");
            ASSERT_NE(at, std::string::npos) << c.key << ": " << c.titles[i];
            // Three breaks before the title, and text before them.
            EXPECT_EQ(text.substr(at - 4, 6), "\r\n\r\n\r\n") << c.key << ": " << c.titles[i];
            // A fourth break would put an LF at at - 5; text there means exactly two blank lines
            // stand between the sections.
            EXPECT_NE(text[at - 5], '\n') << c.key << ": " << c.titles[i];
        }
    }
}

// These three sections belong to the main menu alone: each must appear exactly once under the Main
// key and never under any other key.
TEST(HelpKeys, TheMenusOwnSectionsShowOnlyUnderTheMenusKey) {
    for (const KeyCase& c : KeyCases()) {
        const std::vector<std::string> titles = Titles(HelpPageFor(c.key).text);
        for (const char* menuOnly : {"In The Beginning", "File Management", "Save Continue"})
            EXPECT_EQ(std::count(titles.begin(), titles.end(), menuOnly),
                      c.caller == HelpCaller::Main ? 1 : 0)
                << c.key << ": " << menuOnly;
    }
}

TEST(HelpKeys, AKeyOutsideTheTableSelectsNothingAndLeavesCurrentFormAlone) {
    // Keys are whole texts compared case-sensitively; the exchange screen's key has its own word.
    for (const std::string key :
         {"frmCommonText-frmUpDownOthers", "frmcommontext-frmMain", "frmCommonText-frmmain",
          "frmCommonText-frmMain ", "frmMain", "", "frmCommonText-"}) {
        const HelpPage page = HelpPageFor(key);
        // With no match, the page text is just the three closing breaks, and the key itself comes
        // back as currentForm.
        EXPECT_EQ(page.text, "\r\n\r\n\r\n") << key;
        EXPECT_EQ(page.currentForm, key);
    }
}

} // namespace
} // namespace mk
