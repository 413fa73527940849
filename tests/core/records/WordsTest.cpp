#include <gtest/gtest.h>

#include "core/records/Words.h"

namespace mk {
namespace {

// The game types as the records hold them, and what each is: a duel through e-mailed files, a game won
// or lost against the other seats. A type word that differs by one character, or in letter case, is
// neither: the types are compared exactly, as the statistics compare them.
TEST(Words, GameTypesAreShadowDuelsAndCompetitionsByTheirExactWord) {
    struct Case {
        std::string type;
        bool shadow;
        bool competition;
    };
    const Case cases[] = {
        {"Practice", false, false},    {"Self-Challenge", false, false},
        {"Competition", false, true},  {"Shadow-Create", true, false},
        {"Shadow-Play", true, true},   {"Shadow-Play-Complete", true, true},
        {"competition", false, false}, {"Shadow-Play ", false, false},
        {"Shadow", false, false},      {"", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsShadowType(c.type), c.shadow) << '"' << c.type << '"';
        EXPECT_EQ(IsCompetitionType(c.type), c.competition) << '"' << c.type << '"';
    }
}

TEST(Words, TheHelpKeyOfAScreenFollowsTheScreensOwnKey) {
    EXPECT_EQ(ScreenKey::HelpOver(ScreenKey::GameType), "frmCommonText-frmGameType");
    EXPECT_EQ(ScreenKey::HelpOver(ScreenKey::Main), "frmCommonText-frmMain");
}

} // namespace
} // namespace mk
