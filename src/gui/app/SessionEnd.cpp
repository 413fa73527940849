#include "gui/app/SessionEnd.h"

#include <QGuiApplication>
#include <QSessionManager>

#include "core/records/Words.h"
#include "core/records/World.h"
#include "gui/app/frmShutdown.h"
#include "gui/app/frmSplash.h"
#include "gui/game/frmGameboard.h"
#include "gui/widgets/Screens.h"

namespace mk {
namespace {

void EndSessionFromEventLoop(Screens& screens) {
    Form::WithErrorStop([&] { EndSession(screens); });
}

} // namespace

void EndSession(Screens& screens) {
    // Still on the start-up screen, the tables are not loaded yet: a save would write them empty.
    if (screens.find<frmSplash>())
        EndProgram();
    World& world = screens.world();
    world.CurrentForm = ScreenKey::Shutdown;
    if (frmGameboard* board = screens.find<frmGameboard>())
        board->Unload();
    screens.show<frmShutdown>().EndSession();
}

SessionEnd::SessionEnd(Screens& screens) : endSignals_([&screens] { EndSessionFromEventLoop(screens); }) {
    // The program ends here instead of waiting for the session manager to end it: the saving screen is
    // the only way it ends with its records saved.
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, &connections_,
                     [&screens](QSessionManager&) { EndSessionFromEventLoop(screens); });
}

} // namespace mk
