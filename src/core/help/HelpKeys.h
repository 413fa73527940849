#pragma once
// The help keys: each of the ten screens with a help label writes its key into CurrentForm and then
// shows the help screen, whose load picks the sections by that key and writes the key's value back.

#include <array>
#include <string>

namespace mk {

// The screens that open the help screen.
enum class HelpCaller {
    Main,
    GameType,
    Gameboard,
    PlayerStats,
    GameStats,
    Add,
    Remove,
    Password,
    UpDownOthers,
    Skill,
};
inline constexpr std::array<HelpCaller, 10> HelpCallers = {
    HelpCaller::Main,         HelpCaller::GameType, HelpCaller::Gameboard, HelpCaller::PlayerStats,
    HelpCaller::GameStats,    HelpCaller::Add,      HelpCaller::Remove,    HelpCaller::Password,
    HelpCaller::UpDownOthers, HelpCaller::Skill};

// "frmCommonText-" followed by the caller's word; the exchange screen's word is
// "frmUpDownWithOthers".
std::string HelpKey(HelpCaller caller);

// What the help screen's load makes of the key it finds in CurrentForm: its text, and the value it
// writes back into CurrentForm. A key outside the table (no help label writes one) selects no section
// and leaves CurrentForm as it is.
struct HelpPage {
    std::string text;
    std::string currentForm;
};
HelpPage HelpPageFor(const std::string& key);

} // namespace mk
