/*
 * Wires the screen hub's destinations, claims the data folder and opens the start-up screen, or
 * refuses to start with a message when the claim fails. Program::Start calls StartProgram after
 * the constructor has turned off quitting on the last window and installed Qt's message boxes.
 * After a successful claim, a new end handler releases the lock and then runs whichever handler
 * was already in place.
 */
#include "gui/app/Startup.h"

#include <QApplication>

#include "core/platform/Files.h"
#include "core/platform/Messages.h"
#include "core/platform/Paths.h"
#include "core/platform/ProgramEnd.h"
#include "gui/app/frmMain.h"
#include "gui/app/frmShutdown.h"
#include "gui/app/frmSplash.h"
#include "gui/widgets/QtMessageBoxes.h"

namespace mk {

void RegisterAppScreens(Screens& screens) {
    screens.SetDestinations({
        .showMainMenu = [&screens] { screens.show<frmMain>(); },
        .refreshMainMenu =
            [&screens] {
                // With no main menu open, the refresh does nothing rather than creating one.
                if (auto* menu = screens.find<frmMain>())
                    menu->UpdatefrmMainSettings();
            },
        .showErrorSave = [&screens] { screens.show<frmShutdown>(); },
    });
}

bool StartProgram(Screens& screens, DataFolderLock& lock) {
    RegisterAppScreens(screens);
    const std::string folder = DataFolder();
    switch (lock.Claim(folder)) {
    case DataFolderLock::ClaimResult::Claimed:
        break;
    case DataFolderLock::ClaimResult::HeldElsewhere:
        ShowStopMessage("MirraboKelvaro is already running with these records. Close the other copy before "
                        "starting it again.");
        return false;
    case DataFolderLock::ClaimResult::FolderUnusable:
        // Started anyway, it would lose every record at its first save.
        ShowStopMessage("MirraboKelvaro cannot keep its records in the folder \"" + PathForDisplay(folder) +
                        "\". Make sure that this folder can be created and written to, then start "
                        "MirraboKelvaro again.");
        return false;
    }
    // The old handler is known only once SetEndHandler returns, so the lambda holds a shared
    // pointer that is filled in afterwards and read when the program ends.
    auto previous = std::make_shared<EndHandler>();
    *previous = SetEndHandler([&lock, previous](int exitCode) {
        lock.Release();
        (*previous)(exitCode);
    });
    screens.show<frmSplash>();
    return true;
}

Program::Program() {
    // Closing a window never ends the program: the saving screen or a fatal stop does.
    QApplication::setQuitOnLastWindowClosed(false);
    SetMessageHandler(&QtMessageBoxes());
}

} // namespace mk
