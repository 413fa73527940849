/*
 * Opens the help screen for a caller and wires help labels to do so. The caller's key reaches the
 * help screen through CurrentForm, which the help screen's load reads.
 */
#include "gui/help/OpenHelp.h"

#include "core/records/World.h"
#include "gui/help/frmCommonText.h"
#include "gui/widgets/Screens.h"

namespace mk {

void OpenHelp(Screens& screens, HelpCaller caller, bool modal) {
    if (frmCommonText* open = screens.find<frmCommonText>())
        open->Unload();
    screens.world().CurrentForm = HelpKey(caller);
    if (modal)
        screens.showModal<frmCommonText>();
    else
        screens.show<frmCommonText>();
}

void ConnectHelp(ClickLabel* label, Screens& screens, HelpCaller caller, bool modal) {
    // The lambda holds screens by reference, so the Screens object must outlive every connected
    // label.
    QObject::connect(label, &ClickLabel::clicked, label, [&screens, caller, modal] {
        Form::WithErrorStop([&] { OpenHelp(screens, caller, modal); });
    });
}

} // namespace mk
