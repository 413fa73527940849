/*
 * Repaints at once, because the caller does not return to the event loop.
 */
#include "gui/widgets/ShowNow.h"

#include "core/platform/CodePage.h"

namespace mk {

void ShowCaptionNow(QLabel* label, const std::string& caption) {
    label->repaint();
    label->setText(ToQt(caption));
    label->repaint();
}

} // namespace mk
