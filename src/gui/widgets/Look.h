#pragma once
// Geometry and colours in the units the screens are laid out in: twips (15 to a pixel) and colour
// values written &HBBGGRR (blue byte highest).

#include <QColor>
#include <QFont>
#include <QWidget>

namespace mk {

constexpr int TwipsPerPixel = 15;
constexpr int Px(int twips) {
    return twips / TwipsPerPixel;
}

// The screens' font: DejaVu Sans stands in for Verdana, which a Linux desktop seldom has, at the
// same size.
constexpr const char* ScreenFontFamily = "DejaVu Sans";
constexpr int ScreenFontPointSize = 9;

// The width a window needs for its title bar to show the title whole. The window manager draws the
// title in a font of its own, on the usual desktops no wider than the screens' font in bold at 10
// points, beside the window's icon and its buttons.
int TitleBarWidth(const QString& title);

// The width, in twips of whole pixels, that a line of text needs in the font.
int TextTwips(const QFont& font, const QString& text);

// A control's place on its screen (or in its frame) in twips.
struct Twips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Places a control from its left, top, width and height in twips.
void PlaceTwips(QWidget* widget, int left, int top, int width, int height);
void PlaceTwips(QWidget* widget, Twips at);

// A colour value &HBBGGRR; the system colours (&H8000000x) come from the palette.
QColor VbColor(unsigned int value);
unsigned int VbValue(const QColor& colour);

// Colours the screens name.
constexpr unsigned int VbBlue = 0xFF0000;
constexpr unsigned int VbOrange = 0x0080FF;
constexpr unsigned int VbWhite = 0xFFFFFF;
constexpr unsigned int VbGray = 0x808080;
constexpr unsigned int VbDarkRed = 0x0000C0;
constexpr unsigned int VbMaroon = 0x000080; // dark red, red 128
constexpr unsigned int VbNavy = 0x800000;   // dark blue, blue 128
constexpr unsigned int VbBlack = 0x000000;
constexpr unsigned int VbActiveBorder = 0x8000000A;

// Text and background colours of a label or other control, and reading them back (for tests and
// for code that compares before writing).
void SetForeColor(QWidget* widget, unsigned int value);
void SetBackColor(QWidget* widget, unsigned int value);
unsigned int ForeColor(const QWidget* widget);
unsigned int BackColor(const QWidget* widget);

// A label that looks like a link: underlined, blue while enabled, gray when disabled.
void MakeLinkLabel(QWidget* label);

} // namespace mk
