/*
 * Builds the saving screen and sends a failing screen to it in its error mode.
 */
#include "records/frmShutdown.h"

#include "app/Screens.h"

// Being built (saving screen).
namespace mk {

frmShutdown::frmShutdown(World& world, Screens& screens) : world_(world), screens_(screens) {
    setObjectName("frmShutdown");
}

void ShutdownAfterError(Screens& screens, Form& screen) {
    // Set before show, so that the screen's first load can already see its error mode.
    screens.world().CurrentForm = "frmShutdown-Error";
    screens.show<frmShutdown>();
    screen.Unload();
}

} // namespace mk
