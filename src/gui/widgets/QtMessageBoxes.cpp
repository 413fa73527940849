#include "gui/widgets/QtMessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

#include "core/platform/CodePage.h"

namespace mk {
namespace {

class QtMessageHandler : public MessageHandler {
  public:
    MsgAnswer show(const std::string& text, const std::string& title, MsgIcon icon,
                   MsgButtons buttons) override {
        QMessageBox box(qtIcon(icon), ToQt(title), ToQt(text), qtButtons(buttons),
                        QApplication::activeWindow());
        switch (box.exec()) {
        case QMessageBox::Yes:
            return MsgAnswer::Yes;
        case QMessageBox::No:
            return MsgAnswer::No;
        case QMessageBox::Cancel:
            return MsgAnswer::Cancel;
        default:
            return MsgAnswer::OK;
        }
    }
    void beep() override { QApplication::beep(); }

  private:
    static QMessageBox::Icon qtIcon(MsgIcon icon) {
        switch (icon) {
        case MsgIcon::Critical:
            return QMessageBox::Critical;
        case MsgIcon::Question:
            return QMessageBox::Question;
        case MsgIcon::Exclamation:
            return QMessageBox::Warning;
        case MsgIcon::Information:
            return QMessageBox::Information;
        case MsgIcon::None:
            break;
        }
        return QMessageBox::NoIcon;
    }
    static QMessageBox::StandardButtons qtButtons(MsgButtons buttons) {
        switch (buttons) {
        case MsgButtons::OKCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case MsgButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case MsgButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case MsgButtons::OK:
            break;
        }
        return QMessageBox::Ok;
    }
};

} // namespace

MessageHandler& QtMessageBoxes() {
    static QtMessageHandler handler;
    return handler;
}

} // namespace mk
