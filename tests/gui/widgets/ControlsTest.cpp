/*
 * Tests that the control factories and Form turn twip positions and sizes into pixels, give each
 * control the screen's font with its own style on top, and set captions, tooltips, length limits
 * and echo modes. Every control is parented to the fixture's Form. The tests that click or grab
 * pixels show the form first.
 */
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "gui/widgets/Controls.h"
#include "gui/widgets/Form.h"

namespace mk {
namespace {

// A screen of 4200 by 3000 twips: 280 by 200 pixels.
class ControlsTest : public ::testing::Test {
  protected:
    // The size works out to fifteen twips per pixel, the same ratio every geometry check in these
    // tests uses.
    Form form{"frmSample", " Sample", 4200, 3000};
};

TEST_F(ControlsTest, AScreenTakesItsNameTitleFixedSizeAndTheScreensFont) {
    EXPECT_EQ(form.objectName(), "frmSample");
    EXPECT_EQ(form.windowTitle(), " Sample");
    // Equal minimum and maximum sizes are what make the screen fixed in size.
    EXPECT_EQ(form.minimumSize(), QSize(280, 200));
    EXPECT_EQ(form.maximumSize(), QSize(280, 200));
    EXPECT_EQ(form.font().family(), "DejaVu Sans");
    EXPECT_EQ(form.font().pointSize(), 9);
    EXPECT_FALSE(form.font().bold());
}

TEST_F(ControlsTest, ALabelSetsOutItsCaptionInTheScreensFontAtItsOwnSizeAndWeight) {
    // The style handed to both factories, with the font size, weight, alignment and wrapping the
    // label must end up with.
    struct Case {
        const char* name;
        LabelStyle style;
        int pointSize;
        bool bold;
        Qt::Alignment align;
        bool wrap;
    };
    // The alignment every label gets when its style leaves alignment unset.
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    // The designated initializers leave each unnamed style field at its default, so each case
    // changes only what it names; the "heading" case sets all four fields.
    const std::vector<Case> cases = {
        {"plain", {}, 9, false, left, false},
        {"larger", {.pointSize = 14}, 14, false, left, false},
        {"bold", {.bold = true}, 9, true, left, false},
        {"heading",
         {.align = Qt::AlignCenter, .pointSize = 20, .bold = true, .wordWrap = true},
         20,
         true,
         Qt::AlignCenter,
         true},
        {"wrapped", {.wordWrap = true}, 9, false, left, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both factories get the same arguments, so a ClickLabel must lay out exactly as a plain
        // label; the cast gives the braced list one element type.
        for (QLabel* label : {NewLabel(&form, "lblPlain", "Caption", {240, 120, 1500, 285}, c.style, "Tip"),
                              static_cast<QLabel*>(NewClickLabel(&form, "lblClick", "Caption",
                                                                 {240, 120, 1500, 285}, c.style, "Tip"))}) {
            EXPECT_EQ(label->text(), "Caption");
            EXPECT_EQ(label->toolTip(), "Tip");
            // Twips divided by fifteen: 240, 120, 1500 and 285 become 16, 8, 100 and 19.
            EXPECT_EQ(label->geometry(), QRect(16, 8, 100, 19));
            EXPECT_EQ(label->font().family(), "DejaVu Sans");
            EXPECT_EQ(label->font().pointSize(), c.pointSize);
            EXPECT_EQ(label->font().bold(), c.bold);
            EXPECT_EQ(label->alignment(), c.align);
            EXPECT_EQ(label->wordWrap(), c.wrap);
            // Deleted each round so the labels of one case never sit beside those of the next
            // under the same object names.
            delete label;
        }
    }
}

TEST_F(ControlsTest, ALinkLabelLooksLikeALinkAndReportsItsClick) {
    ClickLabel* link = NewLinkLabel(&form, "lblHelp", "Help", {3360, 2400, 600, 285}, {.pointSize = 12});
    EXPECT_EQ(form.findChild<ClickLabel*>("lblHelp"), link);
    EXPECT_TRUE(link->font().underline());
    EXPECT_EQ(link->font().pointSize(), 12);
    EXPECT_EQ(ForeColor(link), VbBlue);
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    QSignalSpy clicks(link, &ClickLabel::clicked);
    // The form is shown so the label can receive the simulated mouse press and release.
    form.show();
    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(ControlsTest, ADisabledClickLabelIsDrawnGrayAsADisabledLabelWhateverItsColour) {
    struct Case {
        const char* what;
        std::function<ClickLabel*()> make;
        unsigned int colour;
    };
    const Case cases[] = {
        {"a link",
         [&] {
             return NewLinkLabel(&form, "lblLink", "Read from Saved Location", {240, 120, 3000, 285});
         },
         VbBlue},
        {"a coloured click label, disabled before its colour is set",
         [&] {
             ClickLabel* label =
                 NewClickLabel(&form, "lblRed", "Read from Saved Location", {240, 120, 3000, 285});
             // Disabling first checks that a colour set while disabled still gives way to the
             // disabled gray.
             label->setEnabled(false);
             SetForeColor(label, VbDarkRed);
             return label;
         },
         VbDarkRed},
    };
    form.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClickLabel* label = c.make();
        // The same caption in the same font on a plain label.
        QLabel plain(label->text(), &form);
        plain.setFont(label->font());
        plain.setGeometry(label->geometry());
        plain.show();
        // The enabled comparison must differ, which proves the colour is really drawn; without it
        // the disabled match below would prove nothing.
        label->setEnabled(true);
        EXPECT_EQ(ForeColor(label), c.colour);
        EXPECT_NE(label->grab().toImage(), plain.grab().toImage()); // in its colour while enabled
        label->setEnabled(false);
        plain.setEnabled(false);
        // Disabled, the coloured label must be pixel for pixel the same as a disabled plain label.
        EXPECT_EQ(label->grab().toImage(), plain.grab().toImage());
        delete label;
    }
}

TEST_F(ControlsTest, BoxesTakeTheirMostCharactersAndAPasswordBoxShowsStars) {
    // No limit is given, and all forty typed characters are kept.
    QLineEdit* free = NewTextBox(&form, "txtFree", {240, 120, 1500, 315});
    // A limit of 8 keeps "abcdefgh" of the ten letters typed.
    QLineEdit* name = NewTextBox(&form, "txtName", {240, 480, 1500, 315}, 8, "Name");
    // No limit is passed here, yet the password box also stops at eight characters.
    QLineEdit* password = NewPasswordBox(&form, "txtPassword", {240, 840, 1500, 315}, "Password");
    QTest::keyClicks(free, QString(40, 'a'));
    QTest::keyClicks(name, "abcdefghij");
    QTest::keyClicks(password, "abcdefghij");
    EXPECT_EQ(free->text().size(), 40);
    EXPECT_EQ(name->text(), "abcdefgh");
    EXPECT_EQ(name->toolTip(), "Name");
    // The second box's 480 twips down become 32 pixels, and its 315 twips high become 21.
    EXPECT_EQ(name->geometry(), QRect(16, 32, 100, 21));
    EXPECT_EQ(password->text(), "abcdefgh");
    EXPECT_EQ(password->toolTip(), "Password");
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    // The style hint returns the echo character as an int, which is compared with '*'.
    EXPECT_EQ(password->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, password), '*');
}

} // namespace
} // namespace mk
