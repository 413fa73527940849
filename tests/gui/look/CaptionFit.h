#pragma once
// Whether a window shows each of its captions whole: its title in its title bar, every label's text inside
// the label (no line cut off at the top, bottom or either side), not covered by a control stacked over it and
// not cut by its frame; every button's, option's and frame's caption inside its control; every cell of a grid
// as wide and high as its text needs, so that nothing is elided; every item of a list to choose from whole in
// its box once chosen, and every item of a list in the list; every text box's text whole, unscrolled.
// Measured with the controls' own fonts and the style that draws them.

#include <QSize>
#include <QWidget>
#include <string>
#include <vector>

namespace mk::test {

struct ClippedCaption {
    std::string control; // the control's object name (a grid cell adds "(row, col)")
    std::string text;
    std::string fault; // "clipped", "elided", "covered by <name>", "cut by <frame>"
    QSize needed;      // what the text needs
    QSize has;         // what the control gives it
};

// Every caption of the screen's controls that is not shown whole; none when all fit.
std::vector<ClippedCaption> ClippedCaptions(const QWidget& screen);

// One line per fault, for a test's message.
std::string Describe(const std::vector<ClippedCaption>& clipped);

} // namespace mk::test
