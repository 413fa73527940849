#pragma once
// Whether the player who sets up a shadow duel here can be carried by the file his game sends: the
// shadow-opponent file after "Shadow-Create", the results file after "Shadow-Play". A player whom the
// other computer's load would refuse (a name from edited data, say) is refused before he plays.

#include <optional>

#include "core/game/SetupRules.h"
#include "core/records/World.h"

namespace mk {

// After the game setup has written the seats: for "Shadow-Create" and "Shadow-Play", why seat 1's
// player cannot take part, naming what is out of the form the other computer's load takes (his name,
// this computer's number, or the first of his roster fields the file carries: the password and computer
// name of a creator; every travelling field of a player of a results file); nothing when he can, and
// for any other game type.
std::optional<SetupRefusal> RefusedShadowPlayer(const World& world);

} // namespace mk
