#include "gui/widgets/ClickLabel.h"

#include <QMouseEvent>

namespace mk {

ClickLabel::ClickLabel(QWidget* parent, const QString& name, const QString& caption)
    : QLabel(caption, parent) {
    setObjectName(name);
    setMouseTracking(true);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (isEnabled() && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (isEnabled() && event->button() == Qt::LeftButton)
        emit doubleClicked();
}

void ClickLabel::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved();
    QLabel::mouseMoveEvent(event);
}

void ClickLabel::enterEvent(QEnterEvent* event) {
    emit mouseMoved();
    QLabel::enterEvent(event);
}

} // namespace mk
