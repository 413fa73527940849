#pragma once
// The four seats of the game setup as plain data: what each seat's list offers, the players the
// opening presets, and which seats a password is carried to, so that one player who holds several
// seats types his password once.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/records/Roster.h"
#include "core/records/World.h"

namespace mk {

struct SetupSeat {
    std::string player;                  // the list's text, "" while it shows nothing
    std::optional<std::string> password; // nothing: the box holds a character no password can hold
    bool inPlay = false;                 // list and password box enabled
};
using SetupSeats = std::array<SetupSeat, 5>; // seats 1..4; 0 unused

// What every seat's list offers: "<Choose player>", then the "ACTIVE" players in roster order.
std::vector<std::string> SeatChoices(const RecordStore& store);

struct SeatPreset {
    std::array<std::string, 5> players; // seats 1..4; 0 unused
    bool passwordFirst = false;         // the focus starts in seat 1's password box
};

// The players the seats come up with. A remembered set-up (its number of players as the buttons left
// it) presets them from the memory settings' seats, or, for each blank one, from the last game's
// records. A preset naming no player of the lists (retired since, or unknown) puts every seat back to
// "<Choose player>", and the presets after it still apply. Seats left blank then show
// "<Choose player>", or, when the roster's one entry is the lists' one player, that player.
SeatPreset PresetSeats(const RecordStore& store, const std::optional<std::string>& rememberedNumber);

// Choosing a player in a seat: the first other seat in play of the same player whose password box is
// not blank gives its password; 0 when there is none and the seat keeps its own.
int PasswordGiver(const SetupSeats& seats, int seat);

// Typing a password in a seat: the other seats in play of the same player, which take it as well.
std::vector<int> PasswordTakers(const SetupSeats& seats, int seat);

} // namespace mk
