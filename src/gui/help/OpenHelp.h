#pragma once
// The one way a screen opens the help screen: its help key into CurrentForm, then the help screen
// shown beside the caller (modeless) or over it (modal).

#include "core/help/HelpKeys.h"
#include "gui/widgets/ClickLabel.h"

namespace mk {

class Screens;

// A help screen that is still open is unloaded first, so every request loads the help anew for its
// own key: CurrentForm never stays on a help key, and a modal request never meets a modeless help
// screen blocked behind its modal caller.
void OpenHelp(Screens& screens, HelpCaller caller, bool modal);

// A screen's help label: a click opens the help for the caller.
void ConnectHelp(ClickLabel* label, Screens& screens, HelpCaller caller, bool modal);

} // namespace mk
