#include "gui/exchange/UpDownLook.h"

#include "core/platform/CodePage.h"
#include "gui/widgets/Look.h"

namespace mk {

void SetLinkEnabled(QWidget* link, bool enabled) {
    link->setEnabled(enabled);
    SetForeColor(link, enabled ? VbBlue : VbGray);
}

std::string ListText(const QComboBox* list) {
    // Every entry came from the code page, so its text goes back whole.
    return FromQt(list->currentText()).value_or(std::string());
}

} // namespace mk
