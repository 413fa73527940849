/*
 * Builds the gameboard form, which holds the world and screens by reference, so both must outlive
 * it.
 */
#include "game/frmGameboard.h"

#include "app/Screens.h"

// Being built (gameboard).
namespace mk {

frmGameboard::frmGameboard(World& world, Screens& screens) : world_(world), screens_(screens) {
    setObjectName("frmGameboard");
}

void frmGameboard::UpdateScreenInfo() {}
void frmGameboard::CalculateOverallAverage() {}
std::string frmGameboard::ChoicePersonalRank() { return {}; }

} // namespace mk
