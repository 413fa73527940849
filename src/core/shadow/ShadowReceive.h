#pragma once
// Loading a received shadow file on the shadow-play screen (a shadow-opponent file) or on the
// shadow-complete screen (a results file): the kind test, the checks against the local records in the
// order the player meets them, and, once every check has passed, the duel registered at once: the
// world is not touched by a file that any check refuses.

#include <string>

#include "core/platform/Messages.h"
#include "core/records/World.h"

namespace mk {

enum class ShadowVerdict {
    Blank,         // nothing read: nothing shown, nothing changed
    WrongKind,     // the other screen's file: a plain notice
    NotCompatible, // neither kind, or a file that cannot be what it claims
    Refused,       // a file of the right kind that the local records refuse
    Accepted,      // the duel is registered; the screen may go on to the board
};

struct ShadowLoad {
    ShadowVerdict Verdict = ShadowVerdict::Blank;
    std::string Text; // the message box of every verdict but Blank and Accepted
    std::string Title = DefaultMessageTitle;
    MsgIcon Icon = MsgIcon::None;
    std::string Opponent; // the opponent's name once accepted ("" when both records are the player's)
};

// A shadow-opponent file's text as read from disk. Accepted: the shadow record holds the creator's
// game, the creator is in the roster, seat 2 is the creator, two players, the set-up remembered.
ShadowLoad LoadShadowOpponent(World& world, const std::string& fileText);

// A results file's text as read from disk. Accepted: CurrentGame rows 1 and 2 hold the duel, the
// opponent is in the roster, two players of "Shadow-Play-Complete", the set-up remembered.
ShadowLoad LoadShadowResults(World& world, const std::string& fileText);

} // namespace mk
