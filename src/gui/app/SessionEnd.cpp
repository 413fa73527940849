#include "gui/app/SessionEnd.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <cstdio>

#include "core/platform/ProgramEnd.h"
#include "core/platform/RunTimeError.h"
#include "core/records/SaveEveryFile.h"
#include "core/records/Words.h"
#include "core/records/World.h"
#include "core/util/Text.h"
#include "gui/app/frmShutdown.h"
#include "gui/game/frmGameboard.h"
#include "gui/widgets/Screens.h"

namespace mk {
namespace {

// The start-up screen names the first screen once the records are in the tables; until then a save
// would write them empty.
bool RecordsLoaded(const World& world) {
    return !IsBlank(world.CurrentForm);
}

// A save from outside the saving screen is wanted: the records as they stand are the ones to keep
// (loaded, no stop under way). No save is ever running when one is asked for: a save runs no event
// loop, and the requests come from there.
bool SaveWanted(const World& world) {
    return RecordsLoaded(world) && !StopUnderWay();
}

template <class Handler> void FromEventLoop(Handler&& handler) {
    Form::WithErrorStop(std::forward<Handler>(handler));
}

// Qt ends the program itself when the display's connection breaks, from inside the event loop: the
// save that follows touches no window, there is nobody to see one.
void SaveForLostDisplay(Screens& screens) {
    World& world = screens.world();
    if (!SaveWanted(world))
        return;
    if (frmGameboard* board = screens.find<frmGameboard>()) {
        try {
            board->RecordGameLeftUnseen();
        } catch (const RunTimeError&) {
            // As after any run-time error, the tables are saved as they stand.
        }
    }
    const SaveResult saved = SaveEveryFile(world.store, world.GameProgress);
    if (!saved.Written())
        std::fprintf(stderr, "%s\n", saved.failure.c_str());
}

} // namespace

void EndSession(Screens& screens) {
    if (StopUnderWay())
        FinishStop();
    World& world = screens.world();
    if (!RecordsLoaded(world))
        EndProgram();
    world.CurrentForm = ScreenKey::Shutdown;
    if (frmGameboard* board = screens.find<frmGameboard>())
        board->Unload();
    screens.show<frmShutdown>().EndSession();
}

void SaveForSession(Screens& screens, QSessionManager& manager) {
    World& world = screens.world();
    if (!SaveWanted(world))
        return;
    const SaveResult saved = SaveEveryFile(world.store, world.GameProgress);
    if (saved.Written())
        return;
    // Qt tells the session manager of a failed save only through the cancel, which cancels a logout
    // only where the program may speak.
    manager.cancel();
    if (manager.allowsErrorInteraction())
        MsgBox(saved.failure, "Error!", MsgIcon::Critical);
    else
        std::fprintf(stderr, "%s\n", saved.failure.c_str());
}

SessionEnd::SessionEnd(Screens& screens)
    : screens_(screens), endSignals_([&screens] { FromEventLoop([&] { EndSession(screens); }); }) {
    QObject::connect(
        qGuiApp, &QGuiApplication::commitDataRequest, this,
        [&screens](QSessionManager& manager) { FromEventLoop([&] { SaveForSession(screens, manager); }); });
    qGuiApp->installEventFilter(this);
}

SessionEnd::~SessionEnd() {
    SetForeignExitSave(nullptr);
}

bool SessionEnd::eventFilter(QObject* watched, QEvent* event) {
    // The save for a lost display is set once the records are loaded, so that it runs from exit before
    // what the load and the first screens made is torn down; what is first built later is gone by then.
    // The save needs nothing of that: the files are written with what reading them built, and the
    // clock reads the C library.
    if (!lostDisplaySaves_ && SaveWanted(screens_.world())) {
        lostDisplaySaves_ = true;
        SetForeignExitSave([this] { SaveForLostDisplay(screens_); });
    }
    // The program never quits through Qt: the saving screen and the stops end it, and nothing calls
    // the application's quit() or exit(). A quit the application receives is the session manager's
    // last word in a logout, which an open game or dialog must not refuse. Qt 6.4 delivers a call to
    // quit() as the same event, so such a call would now end the program through the session's end.
    if (watched == qGuiApp && event->type() == QEvent::Quit) {
        FromEventLoop([this] { EndSession(screens_); });
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace mk
