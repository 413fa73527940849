#include "gui/widgets/OptionButton.h"

namespace mk {

OptionButton::OptionButton(QWidget* parent, const QString& name, const QString& caption)
    : QRadioButton(caption, parent) {
    setObjectName(name);
    connect(this, &QAbstractButton::toggled, this, [this](bool selected) {
        if (selected)
            emit Click();
    });
    // A click on the selected button changes nothing and so raises no toggle of its own.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (!selectedByClick_)
            emit Click();
        selectedByClick_ = false;
    });
}

void OptionButton::nextCheckState() {
    selectedByClick_ = true;
    QRadioButton::nextCheckState();
}

} // namespace mk
