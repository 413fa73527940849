/*
 * Converts the screens' twip geometry and &HBBGGRR colour values into Qt pixels and QColors, and
 * back again. SetForeColor and SetBackColor store the value as a widget property as well as in the
 * palette. ForeColor and BackColor therefore return exactly what was set, system colour included.
 * A widget never set falls back to its palette colour, converted by VbValue. Text widths are
 * rounded up to whole pixels before they become twips.
 */
#include "gui/widgets/Look.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPalette>
#include <cmath>

namespace mk {

namespace {
constexpr int TitleFontPointSize = 10;
constexpr int TitleBarButtonsWidth = 96; // the icon, minimize, maximize and close: about 24 pixels each
} // namespace

int TitleBarWidth(const QString& title) {
    QFont font(ScreenFontFamily, TitleFontPointSize);
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + TitleBarButtonsWidth;
}

int TextTwips(const QFont& font, const QString& text) {
    // Rounding up before scaling keeps the result a whole number of pixels. For example, 40.3 px
    // becomes 41 px, which is 615 twips, and Px(615) gives back 41.
    return static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(text))) * TwipsPerPixel;
}

void PlaceTwips(QWidget* widget, int left, int top, int width, int height) {
    // Px truncates, so 100 twips places as 6 pixels and the remainder of 10 twips is dropped.
    widget->setGeometry(Px(left), Px(top), Px(width), Px(height));
}

void PlaceTwips(QWidget* widget, Twips at) {
    PlaceTwips(widget, at.left, at.top, at.width, at.height);
}

QColor VbColor(unsigned int value) {
    // The high bit marks a system colour. Any such value gives the same shade: the palette's
    // window colour, darkened by factor 110.
    if (value & 0x80000000u) {
        // System colours: only the active border is named by the screens.
        return QApplication::palette().color(QPalette::Window).darker(110);
    }
    // Red is the lowest byte, so VbOrange 0x0080FF gives red 255, green 128, blue 0.
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

unsigned int VbValue(const QColor& colour) {
    // No high bit is ever set here, so a palette colour never reads back as a system value.
    return static_cast<unsigned int>(colour.red()) | (static_cast<unsigned int>(colour.green()) << 8) |
           (static_cast<unsigned int>(colour.blue()) << 16);
}

namespace {
const char* foreKey = "mkForeColor";
const char* backKey = "mkBackColor";
} // namespace

void SetForeColor(QWidget* widget, unsigned int value) {
    // The property keeps the value as given, so VbActiveBorder reads back as 0x8000000A rather
    // than as the shade it was drawn in.
    widget->setProperty(foreKey, value);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, VbColor(value));
    palette.setColor(QPalette::Text, VbColor(value));
    palette.setColor(QPalette::ButtonText, VbColor(value));
    widget->setPalette(palette);
}

void SetBackColor(QWidget* widget, unsigned int value) {
    widget->setProperty(backKey, value);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, VbColor(value));
    palette.setColor(QPalette::Base, VbColor(value));
    palette.setColor(QPalette::Button, VbColor(value));
    // Without this the widget's Window colour is not painted behind it, and the background change
    // would not show.
    widget->setAutoFillBackground(true);
    widget->setPalette(palette);
}

unsigned int ForeColor(const QWidget* widget) {
    QVariant v = widget->property(foreKey);
    return v.isValid() ? v.toUInt() : VbValue(widget->palette().color(QPalette::WindowText));
}

unsigned int BackColor(const QWidget* widget) {
    QVariant v = widget->property(backKey);
    return v.isValid() ? v.toUInt() : VbValue(widget->palette().color(QPalette::Window));
}

void MakeLinkLabel(QWidget* label) {
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    label->setCursor(Qt::PointingHandCursor);
    SetForeColor(label, VbBlue);
}

} // namespace mk
