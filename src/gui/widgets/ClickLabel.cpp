#include "gui/widgets/ClickLabel.h"

#include <QApplication>
#include <QMouseEvent>

namespace mk {

ClickLabel::ClickLabel(QWidget* parent, const QString& name, const QString& caption) : QLabel(parent) {
    // Shown as written, as every label is (NewLabel).
    setTextFormat(Qt::PlainText);
    setText(caption);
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

// A colour set for the label (a link's blue) is set for every state; the disabled text goes back to the
// palette's, so that a click label out of use never looks like one in use.
void ClickLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        const QColor gray = QApplication::palette(this).color(QPalette::Disabled, QPalette::WindowText);
        if (palette().color(QPalette::Disabled, QPalette::WindowText) != gray) {
            QPalette own = palette();
            own.setColor(QPalette::Disabled, QPalette::WindowText, gray);
            setPalette(own);
        }
    }
    QLabel::changeEvent(event);
}

} // namespace mk
