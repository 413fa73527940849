#include "ui/ShowNow.h"

#include "ui/CodePage.h"

namespace mk {

// Repaints the label right before and right after setting its text.
void ShowCaptionNow(QLabel* label, const std::string& caption) {
    label->repaint();
    label->setText(ToQt(caption));
    label->repaint();
}

} // namespace mk
