#include "gui/widgets/Form.h"

#include <QCloseEvent>

namespace mk {

Form::Form(QWidget* parent) : QDialog(parent) {
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

void Form::SetMousePointer(int pointer) {
    mousePointer_ = pointer;
    if (pointer == PointerHourglass)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

void Form::closeEvent(QCloseEvent* event) {
    if (unloaded_) {
        event->accept();
        return;
    }
    bool cancel = false;
    Form_Unload(cancel);
    if (cancel) {
        event->ignore();
        return;
    }
    unloaded_ = true;
    event->accept();
    done(QDialog::Rejected); // leaves a modal exec() and hides the screen
    emit unloaded();
}

} // namespace mk
