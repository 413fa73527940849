#pragma once
// The program's message boxes and beep: Qt's message box over the active window. main() installs
// them as the message handler; the tests install a recorder instead.

#include "core/platform/Messages.h"

namespace mk {

MessageHandler& QtMessageBoxes();

} // namespace mk
