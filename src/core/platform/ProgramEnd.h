#pragma once
// The ways the program ends: the ordinary end after the saving screen, and the stop after a failure
// (the message is shown, or written out when nobody is left to read it; nothing more is saved). Each
// goes through a replaceable handler: the game leaves the process, a test records the end and unwinds
// through the exceptions below. A library may also end the process itself through exit(); the save
// registered for that runs then, unless one of the program's own ends has begun.

#include <functional>
#include <string>

#include "core/platform/Messages.h"

namespace mk {

struct ProgramEnded {}; // thrown after the end handler returns (tests only)
struct ProgramStopped { // thrown after the stop handler returns (tests only)
    std::string message;
};

// exitCode 0 for the ordinary end, 1 for a stop.
using EndHandler = std::function<void(int exitCode)>;
EndHandler SetEndHandler(EndHandler handler);

// Ends the program after the saving screen has written every file (or, at the end of a session, before
// the records were loaded, when there is nothing to write).
[[noreturn]] void EndProgram();

// Shows the message (critical icon unless told otherwise) and ends the program at once, unsaved.
[[noreturn]] void StopProgram(const std::string& message, const std::string& title = "Error!",
                              MsgIcon icon = MsgIcon::Critical);

// Shows a message that the program ends after, unsaved and unsuccessfully: a stop's, or a refusal to
// start whose caller then ends. While it waits for its answer a stop is under way.
void ShowStopMessage(const std::string& message, const std::string& title = "Error!",
                     MsgIcon icon = MsgIcon::Critical);
bool StopUnderWay();
// Ends the stop under way as its message's OK would, when nobody is left to answer it: unsaved and
// unsuccessfully.
[[noreturn]] void FinishStop();

// Ends the program at once after a failure at the end of a session, where no box would be answered:
// the message goes to the standard error stream, and the exit status says that the program failed.
[[noreturn]] void StopProgramUnattended(const std::string& message);

// What to save when a library ends the process through exit() (Qt does when the display's connection
// breaks): it runs once, from exit, and never after one of the program's own ends above has begun.
// Exit has by then torn down whatever was first built after the first save was set here: the save may
// use only what was built before, or what is never torn down. An empty function takes it back.
void SetForeignExitSave(std::function<void()> save);

} // namespace mk
