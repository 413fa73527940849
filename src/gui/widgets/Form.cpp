#include "gui/widgets/Form.h"

#include <QCloseEvent>

#include "gui/widgets/Look.h"
#include "gui/widgets/Screens.h"

namespace mk {

Form::Form(const QString& name, const QString& caption, int width, int height) {
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setObjectName(name);
    setWindowTitle(caption);
    // Set before any control is made, so that every control takes it.
    setFont(QFont(ScreenFontFamily, ScreenFontPointSize));
    setFixedSize(Px(width), Px(height));
}

void Form::SetMousePointer(int pointer) {
    mousePointer_ = pointer;
    if (pointer == PointerHourglass)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

void Form::ShutdownAfterError() {
    if (PrepareErrorExit())
        mk::ShutdownAfterError(*hub_, *this);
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
