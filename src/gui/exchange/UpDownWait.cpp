/*
 * Builds the two wait labels hidden, and brackets long work with Start and End: Start shows the
 * hourglass, repaints, then disables the screen, and End undoes each step and hides the labels.
 * Progress gives the work two callbacks, one showing both labels and one captioning the second.
 */
#include "gui/exchange/UpDownWait.h"

#include "gui/widgets/Controls.h"
#include "gui/widgets/ShowNow.h"

namespace mk {

UpDownWait::UpDownWait(Form& screen) : QWidget(&screen), screen_(screen) {
    lblSaveDisplay[0] = NewLabel(this, "lblSaveDisplay_0", "PLEASE WAIT!!!", {0, 0, 3000, 255});
    lblSaveDisplay[1] = NewLabel(this, "lblSaveDisplay_1", "Part 1- 50% Complete", {0, 300, 3000, 255});
    HideLabels();
}

void UpDownWait::Start() {
    screen_.SetMousePointer(PointerHourglass);
    // repaint() paints at once, so the hourglass screen is drawn before input closes.
    screen_.repaint();
    screen_.setEnabled(false);
}

void UpDownWait::End() {
    screen_.setEnabled(true);
    HideLabels();
    screen_.SetMousePointer(PointerNormal);
}

void UpDownWait::ShowLabels() {
    for (QLabel* label : lblSaveDisplay)
        label->show();
}

void UpDownWait::HideLabels() {
    for (QLabel* label : lblSaveDisplay)
        label->hide();
}

ExchangeProgress UpDownWait::Progress() {
    return {[this] { ShowLabels(); },
            [this](const std::string& caption) { ShowCaptionNow(lblSaveDisplay[1], caption); }};
}

} // namespace mk
