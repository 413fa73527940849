#include "gui/widgets/QtMessageBoxes.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>

#include "core/platform/CodePage.h"
#include "gui/widgets/Look.h"

namespace mk {
namespace {

class QtMessageHandler : public MessageHandler {
  public:
    MsgAnswer show(const std::string& text, const std::string& title, MsgIcon icon,
                   MsgButtons buttons) override {
        // Over the active window while it is shown: a screen just closed may still count as active, and
        // its deferred deletion, run by the box's own loop, takes its children with it. The box is the
        // window's child for that loop only if the window lasts.
        QWidget* over = QApplication::activeWindow();
        const QPointer<QMessageBox> box =
            new QMessageBox(qtIcon(icon), ToQt(title), ToQt(text), qtButtons(buttons),
                            over && over->isVisible() ? over : nullptr);
        // The text may quote a name from another computer: shown as written, never as markup.
        box->setTextFormat(Qt::PlainText);
        WidenToTitle(*box);
        const int answer = box->exec();
        delete box.data();
        switch (answer) {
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
    // A box sized to its text alone is narrower than a long title, which the window manager then cuts
    // short ("And The... ner Is..."): a row as wide as the title bar needs holds the box open.
    static void WidenToTitle(QMessageBox& box) {
        auto* grid = qobject_cast<QGridLayout*>(box.layout());
        if (!grid)
            return;
        const QMargins margins = grid->contentsMargins();
        const int width = TitleBarWidth(box.windowTitle()) - margins.left() - margins.right();
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(),
                      0, 1, grid->columnCount());
    }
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
