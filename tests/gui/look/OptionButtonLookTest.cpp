// On every screen a click on the selected option button leaves it selected. Qt takes radio buttons
// anywhere below one parent for one set, so a set beside frames of other buttons could lose its choice.

#include <QTest>

#include "EveryScreen.h"
#include "gui/widgets/OptionButton.h"

namespace mk::test {
namespace {

using OptionButtonLookTest = EveryScreenTest;

TEST_F(OptionButtonLookTest, AClickOnTheSelectedButtonKeepsItSelected) {
    onEveryScreen([](Form& screen) {
        for (OptionButton* button : screen.findChildren<OptionButton*>()) {
            if (!button->isChecked() || !button->isEnabled() || !button->isVisible())
                continue;
            QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
            EXPECT_TRUE(button->isChecked()) << button->objectName().toStdString();
        }
    });
}

} // namespace
} // namespace mk::test
