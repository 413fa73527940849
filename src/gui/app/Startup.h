#pragma once
// The start of the program.

#include "core/platform/DataFolderLock.h"
#include "core/records/World.h"
#include "gui/app/SessionEnd.h"
#include "gui/widgets/Screens.h"

namespace mk {

// Tells the hub where the main menu and the saving screen are.
void RegisterAppScreens(Screens& screens);

// Claims the data folder and opens the start-up screen; every later end of the program releases the
// claim. A second copy, or a data folder that cannot be written to, is refused with a message: false,
// and no screen opens.
bool StartProgram(Screens& screens, DataFolderLock& lock);

// The program as main runs it, made after the application: Qt's message boxes, the records, the
// screens, the desktop's session (its saves, its end, a lost display), and the claim on the data
// folder.
class Program {
  public:
    Program();
    // StartProgram on the program's own screens and claim.
    bool Start() { return StartProgram(screens_, lock_); }
    Screens& screens() { return screens_; }

  private:
    DataFolderLock lock_;
    World world_;
    Screens screens_{world_};
    SessionEnd sessionEnd_{screens_};
};

} // namespace mk
