#pragma once
// The twelve help sections the help screen is built from, in their fixed order. All texts are
// constants; which sections a help screen shows is the business of the key table (HelpKeys.h).

#include <array>
#include <string>
#include <vector>

namespace mk {

// A section: its title, the length of the dash line under it and its text lines in order. An empty
// entry in the lines stands for the blank line before the next line.
struct HelpSection {
    std::string title;
    int dashes = 0;
    std::vector<std::string> lines;
};

constexpr int HelpSectionCount = 12;
// The section that explains the skill evaluation; it is the last.
constexpr int SkillHelpSection = 12;

// Sections 1 to 12; entry 0 unused.
const std::array<HelpSection, HelpSectionCount + 1>& HelpSections();

// The lines of the skill evaluation's section: its categories and the figures each level asks for.
std::vector<std::string> SkillHelpLines();

} // namespace mk
