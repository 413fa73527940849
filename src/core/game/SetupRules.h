#pragma once
// "Let's Play!" on the game setup: the checks of the seats against the roster, the rules of the game
// type and the room left for game records, in the order the player meets them, the seats written to
// GamePlayers, and the screen the game goes on to.

#include <optional>
#include <string>

#include "core/game/SetupSeats.h"
#include "core/platform/Messages.h"
#include "core/records/World.h"

namespace mk {

// The control a refusal puts the focus in, with its seat.
enum class SetupControl { None, PlayerList, Password };

struct SetupRefusal {
    std::string text; // "" for a seat in play left unchosen: refused without a word
    std::string title;
    MsgIcon icon = MsgIcon::None;
    SetupControl control = SetupControl::None;
    int seat = 0;
};

// The screen the game goes on to; Stay after a refusal or for a type that no screen takes.
enum class SetupNext { Stay, Gameboard, ShadowCreate, ShadowPlay, ShadowComplete };

struct SetupStart {
    std::optional<SetupRefusal> refusal; // the first check that refused; then the screen stays
    SetupNext next = SetupNext::Stay;
};

// A shadow duel is created or played only once this many games are recorded; completing one needs
// none.
constexpr int ShadowGamesNeeded = 3;

// The checks of "Let's Play!" in turn: every seat in play chosen; each seat's password, in roster
// order and within an entry in seat order; a Self-Challenge's seats all seat 1's player; no
// Competition player in two seats; room for the game's records and its players' statistics
// (NumberOfPlayers that is not a number is a run-time error). A refusal among these writes nothing.
// Then each seat in play becomes its entry of GamePlayers with this computer's host number, and the
// type decides the next screen; a shadow duel with too few recorded games is refused after the seats
// are written.
SetupStart LetsPlay(World& world, const SetupSeats& seats);

} // namespace mk
