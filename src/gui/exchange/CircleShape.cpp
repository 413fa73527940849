/*
 * Paints an outlined circle centred in the widget. SetFillColor stores the colour and asks for a
 * repaint, and paintEvent fills the circle with that colour through VbColor, outlined in the
 * palette's text colour.
 */
#include "gui/exchange/CircleShape.h"

#include <QPainter>
#include <algorithm>

#include "gui/widgets/Look.h"

namespace mk {

CircleShape::CircleShape(QWidget* parent, const QString& name) : QWidget(parent) {
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CircleShape::SetFillColor(unsigned int value) {
    fillColor_ = value;
    update();
}

void CircleShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A widget 41 wide and 30 high gets a diameter of 29 at x 6, y 0; the pixel taken off keeps
    // the outline inside the widget.
    const int diameter = std::min(width(), height()) - 1;
    const QRect circle((width() - diameter) / 2, (height() - diameter) / 2, diameter, diameter);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setBrush(VbColor(fillColor_));
    painter.drawEllipse(circle);
}

} // namespace mk
