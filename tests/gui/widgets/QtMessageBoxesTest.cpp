#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "gui/widgets/Form.h"
#include "gui/widgets/QtMessageBoxes.h"

namespace mk {
namespace {

// Runs the step on the message box as soon as it is up; false when none came up.
bool OnTheBox(const std::function<void(QMessageBox&)>& step, const std::function<void()>& show) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            seen = true;
            step(*box);
        }
    });
    show();
    return seen;
}

TEST(QtMessageBoxesTest, ABoxRightAfterAModalScreenClosedOutlivesTheScreensDeletion) {
    // A modal screen closes itself and is deleted later, as the screen hub deletes an unloaded screen:
    // the deletion waits for the next loop, the box's own, while the screen may still be the active
    // window.
    auto* screen = new Form("frmGone", "Gone", 3000, 2000);
    QTimer::singleShot(0, [screen] {
        QApplication::setActiveWindow(screen);
        screen->close();
        screen->deleteLater();
    });
    screen->exec();
    const QPointer<Form> gone = screen;
    MsgAnswer answer = MsgAnswer::Cancel;
    EXPECT_TRUE(OnTheBox(
        [](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); },
        [&] { answer = QtMessageBoxes().show("Go on?", "Question", MsgIcon::Question, MsgButtons::YesNo); }));
    EXPECT_EQ(answer, MsgAnswer::Yes);
    EXPECT_TRUE(gone.isNull());
}

TEST(QtMessageBoxesTest, TheButtonClickedIsTheAnswer) {
    struct Case {
        MsgButtons buttons;
        QMessageBox::StandardButton clicked;
        MsgAnswer answer;
    };
    const Case cases[] = {
        {MsgButtons::OK, QMessageBox::Ok, MsgAnswer::OK},
        {MsgButtons::OKCancel, QMessageBox::Cancel, MsgAnswer::Cancel},
        {MsgButtons::YesNo, QMessageBox::No, MsgAnswer::No},
        {MsgButtons::YesNoCancel, QMessageBox::Yes, MsgAnswer::Yes},
    };
    Form screen("frmOver", "Over", 3000, 2000);
    screen.show();
    for (const Case& c : cases) {
        QApplication::setActiveWindow(&screen);
        MsgAnswer answer{};
        EXPECT_TRUE(OnTheBox(
            [&](QMessageBox& box) {
                EXPECT_EQ(box.parentWidget(), &screen);
                box.button(c.clicked)->click();
            },
            [&] { answer = QtMessageBoxes().show("Text", "Title", MsgIcon::Information, c.buttons); }));
        EXPECT_EQ(answer, c.answer);
    }
}

// A box quoting a name from another computer shows it as written: "<u>Annie" is not an underlined
// "Annie", "<hr>" no rule across the box.
TEST(QtMessageBoxesTest, TextThatLooksLikeMarkupIsShownAsWritten) {
    const std::string text = "\"<u>Annie\" and <hr> cannot be saved!";
    EXPECT_TRUE(OnTheBox(
        [&](QMessageBox& box) {
            const auto* label = box.findChild<QLabel*>("qt_msgbox_label");
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
            EXPECT_EQ(label->text().toStdString(), text);
            box.button(QMessageBox::Ok)->click();
        },
        [&] { QtMessageBoxes().show(text, "Error!", MsgIcon::Critical, MsgButtons::OK); }));
}

} // namespace
} // namespace mk
