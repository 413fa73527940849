#include "core/help/HelpKeys.h"

#include <algorithm>

#include "core/help/HelpSections.h"
#include "core/records/Words.h"
#include "core/util/Text.h"

namespace mk {
namespace {

struct KeyRow {
    HelpCaller caller;
    std::string word;        // what follows "frmCommonText-" in the key
    std::string currentForm; // written back by the load
    std::vector<int> sections;
};

const std::vector<KeyRow>& KeyTable() {
    static const std::vector<KeyRow> table = {
        {HelpCaller::Main, ScreenKey::Main, ScreenKey::Main, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        // The setup is left for the main menu: its help names the menu, not the setup.
        {HelpCaller::GameType, ScreenKey::GameType, ScreenKey::Main, {2}},
        {HelpCaller::Gameboard, ScreenKey::Gameboard, ScreenKey::Gameboard, {11}},
        {HelpCaller::PlayerStats, "frmPlayerStats", "frmPlayerStats", {3, 12}},
        {HelpCaller::GameStats, "frmGameStats", "frmGameStats", {4}},
        {HelpCaller::Add, "frmAdd", "frmAdd", {5}},
        {HelpCaller::Remove, "frmRemove", "frmRemove", {6}},
        {HelpCaller::Password, "frmPassword", "frmPassword", {7}},
        {HelpCaller::UpDownOthers, "frmUpDownWithOthers", "frmUpDownWithOthers", {8}},
        {HelpCaller::Skill, "frmSkill", "frmSkill", {12}},
    };
    return table;
}

const KeyRow* FindKey(const std::string& key) {
    const auto& table = KeyTable();
    const auto row = std::find_if(table.begin(), table.end(),
                                  [&](const KeyRow& r) { return ScreenKey::HelpOver(r.word) == key; });
    return row == table.end() ? nullptr : &*row;
}

// Two line breaks before section 1, three before any other section, one before a text line (two
// after a blank line), three at the end.
std::string HelpText(const std::vector<int>& sections) {
    std::string text;
    for (int number : sections) {
        const HelpSection& section = HelpSections()[static_cast<std::size_t>(number)];
        text +=
            NewLines(number == 1 ? 2 : 3) + section.title + NewLines(1) + std::string(section.dashes, '-');
        bool blankBefore = false;
        for (const std::string& line : section.lines) {
            if (line.empty()) {
                blankBefore = true;
                continue;
            }
            text += NewLines(blankBefore ? 2 : 1) + line;
            blankBefore = false;
        }
    }
    return text + NewLines(3);
}

} // namespace

std::string HelpKey(HelpCaller caller) {
    const auto& table = KeyTable();
    const auto row =
        std::find_if(table.begin(), table.end(), [&](const KeyRow& r) { return r.caller == caller; });
    return ScreenKey::HelpOver(row->word);
}

HelpPage HelpPageFor(const std::string& key) {
    const KeyRow* row = FindKey(key);
    if (!row)
        return {HelpText({}), key};
    return {HelpText(row->sections), row->currentForm};
}
} // namespace mk
