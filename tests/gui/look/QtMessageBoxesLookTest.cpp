// The program's message boxes as a player sees them: each at least as wide as its title bar needs, its
// text and buttons whole.

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include "CaptionFit.h"
#include "gui/widgets/QtMessageBoxes.h"

namespace mk::test {
namespace {

struct Box {
    const char* text;
    const char* title;
    MsgIcon icon;
    MsgButtons buttons;
};

// Short texts under longer titles, long texts under short ones, each kind of buttons.
const Box Boxes[] = {
    {"You have won!! 300 - 250", "And The Winner Is...", MsgIcon::Information, MsgButtons::OK},
    {"You have lost!! 300 - 250", "Unfortunately...", MsgIcon::Information, MsgButtons::OK},
    {"Your password has been updated!", "Password Change Complete!", MsgIcon::Information, MsgButtons::OK},
    {"Unable to save KVPL settings!", "Error!", MsgIcon::Critical, MsgButtons::OK},
    {"Record Saved!", "Saved!", MsgIcon::Critical, MsgButtons::OK},
    {"Are you sure you want to retire this player? His game records will be deleted and his name stays "
     "taken.",
     "Delete?", MsgIcon::Question, MsgButtons::YesNo},
    {"Send it now?", "E-mail Message", MsgIcon::Exclamation, MsgButtons::YesNoCancel},
    {"A save did not occur!", "Did Not Save!", MsgIcon::None, MsgButtons::OKCancel},
};

TEST(MessageBoxLook, EveryBoxIsAsWideAsItsTitleAndShowsItsTextAndButtonsWhole) {
    for (const Box& b : Boxes) {
        SCOPED_TRACE(b.title);
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            seen = true;
            const std::vector<ClippedCaption> clipped = ClippedCaptions(*box);
            EXPECT_TRUE(clipped.empty()) << Describe(clipped);
            box->done(QMessageBox::Cancel);
        });
        QtMessageBoxes().show(b.text, b.title, b.icon, b.buttons);
        EXPECT_TRUE(seen);
    }
}

} // namespace
} // namespace mk::test
