#include "app/frmMain.h"

#include "app/Screens.h"

// Being built (main menu).
namespace mk {

frmMain::frmMain(World& world, Screens& screens) : world_(world), screens_(screens) {
    setObjectName("frmMain");
}

void frmMain::UpdatefrmMainSettings() {}

} // namespace mk
