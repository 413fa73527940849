#pragma once
// The program's message boxes and beep: Qt's message box over the active window, at least as wide as its
// title bar needs. main() installs them as the message handler; the tests install a recorder instead.

#include "core/platform/Messages.h"

namespace mk {

MessageHandler& QtMessageBoxes();

} // namespace mk
