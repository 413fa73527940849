#pragma once
// The two ways the program ends: the ordinary end after the saving screen, and the fatal stop after a
// failure (the message is shown, nothing is saved). Both go through a replaceable handler: the game
// leaves the process, a test records the end and unwinds through the exceptions below.

#include <functional>
#include <string>

#include "core/platform/Messages.h"

namespace mk {

struct ProgramEnded {}; // thrown after the end handler returns (tests only)
struct ProgramStopped { // thrown after the stop handler returns (tests only)
    std::string message;
};

// exitCode 0 for the ordinary end, 1 for a fatal stop.
using EndHandler = std::function<void(int exitCode)>;
EndHandler SetEndHandler(EndHandler handler);

// Ends the program after the saving screen has written every file.
[[noreturn]] void EndProgram();

// Shows the message (critical icon unless told otherwise) and ends the program at once, unsaved.
[[noreturn]] void StopProgram(const std::string& message, const std::string& title = "Error!",
                              MsgIcon icon = MsgIcon::Critical);

} // namespace mk
