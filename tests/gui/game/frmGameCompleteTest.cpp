/*
 * Drives the end-of-game dialog against a board that is fetched but never played. The dialog is
 * taken from the screen registry and given a game type, which fills its cboGC list. Tests then set
 * a choice and click cmdOK, and read the outcome from the board's PlayAgain and SameType fields.
 * Other tests check the detail and title labels, and that the dialog grows to fit a long detail
 * message and returns to its designed size for a short one.
 */
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

#include "common/TestWorld.h"
#include "gui/game/frmGameComplete.h"
#include "gui/game/frmGameboard.h"

namespace mk {
namespace {

class frmGameCompleteTest : public test::WorldTest {
  protected:
    // A board that is only touched, not played on: its load leaves it alone.
    frmGameboard& board() {
        world->CurrentForm = "frmMain";
        return screens->get<frmGameboard>();
    }
    // SetGameType is what fills the choice list, so every test calls this before reading or
    // clicking anything.
    frmGameComplete& dialog(const std::string& type) {
        auto& form = screens->get<frmGameComplete>();
        form.SetGameType(type);
        return form;
    }
    static QComboBox* choices(frmGameComplete& form) { return form.findChild<QComboBox*>("cboGC"); }
    static void clickOK(frmGameComplete& form) {
        QTest::mouseClick(form.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    }
};

TEST_F(frmGameCompleteTest, TheChoicesNameTheTypeInCapitalsAndTheFirstIsShown) {
    struct Case {
        const char* type;
        const char* first;
    } cases[] = {
        {"Self-Challenge", "Play another SELF-CHALLENGE game"},
        {"Competition", "Play another COMPETITION game"},
        {"Practice", "Play another PRACTICE game"},
        {"Shadow-Play", "Play another SHADOW-PLAY game"},
        {"Shadow-Play-Complete", "Play another SHADOW-PLAY-COMPLETE game"},
        {"Shadow-Create", "Create another SHADOW game"},
    };
    for (const auto& c : cases) {
        auto& form = dialog(c.type);
        form.SetGameType(c.type); // set again, the list still holds three choices
        QComboBox* list = choices(form);
        ASSERT_EQ(list->count(), 3) << c.type;
        EXPECT_EQ(list->itemText(0), c.first);
        EXPECT_EQ(list->itemText(1), "Play a different game");
        EXPECT_EQ(list->itemText(2), "Don't want to play anymore");
        EXPECT_EQ(list->currentText(), c.first);
        // The shown choice is read whole, not cut off at the list's edge.
        QStyleOptionComboBox box;
        // The style's edit-field rectangle is the room the shown text really gets, which is
        // smaller than the whole combo box.
        box.initFrom(list);
        const QRect field =
            list->style()->subControlRect(QStyle::CC_ComboBox, &box, QStyle::SC_ComboBoxEditField, list);
        // Compares the pixel width of the first choice with that field, so the longest type name,
        // SHADOW-PLAY-COMPLETE, must fit as well.
        EXPECT_LE(list->fontMetrics().horizontalAdvance(list->currentText()), field.width()) << c.type;
    }
}

TEST_F(frmGameCompleteTest, EachChoiceTellsTheBoardWhatComesNext) {
    struct Case {
        int choice;
        int playAgain;
        int sameType;
    } cases[] = {{0, 1, 1}, {1, 1, 0}, {2, 0, 0}};
    for (const auto& c : cases) {
        frmGameboard& gameboard = board();
        // Seeding 7 makes both a 0 and a 1 result prove that OK wrote the field, not that it kept
        // an earlier value.
        gameboard.PlayAgain = 7;
        gameboard.SameType = 7;
        auto& form = dialog("Competition");
        choices(form)->setCurrentIndex(c.choice);
        clickOK(form);
        EXPECT_EQ(gameboard.PlayAgain, c.playAgain) << c.choice;
        EXPECT_EQ(gameboard.SameType, c.sameType) << c.choice;
        // OK also unloads the dialog and drops it from the registry, so the next case's dialog
        // call starts from a new form.
        EXPECT_TRUE(form.IsUnloaded());
        EXPECT_EQ(screens->find<frmGameComplete>(), nullptr);
    }
}

// No index is set, so OK takes the list's first entry, the one the dialog shows after SetGameType.
TEST_F(frmGameCompleteTest, OkWithoutTouchingTheListPlaysTheSameTypeAgain) {
    frmGameboard& gameboard = board();
    auto& form = dialog("Self-Challenge");
    clickOK(form);
    EXPECT_EQ(gameboard.PlayAgain, 1);
    EXPECT_EQ(gameboard.SameType, 1);
}

TEST_F(frmGameCompleteTest, ClosingWithoutOkKeepsThePreviousChoice) {
    frmGameboard& gameboard = board();
    // The seeded 1 and 0 differ from the 0 and 0 that choice 2 would write, so any write on close
    // would show.
    gameboard.PlayAgain = 1;
    gameboard.SameType = 0;
    auto& form = dialog("Practice");
    choices(form)->setCurrentIndex(2);
    form.close();
    EXPECT_TRUE(form.IsUnloaded());
    EXPECT_EQ(gameboard.PlayAgain, 1);
    EXPECT_EQ(gameboard.SameType, 0);
}

TEST_F(frmGameCompleteTest, TheDetailMessageIsShown) {
    auto& form = dialog("Shadow-Create");
    form.SetDetailMessage("Game complete! Game has been sent to your opponent!");
    EXPECT_EQ(form.findChild<QLabel*>("lblDetail")->text(),
              "Game complete! Game has been sent to your opponent!");
    EXPECT_EQ(form.findChild<QLabel*>("Label1")->text(), "   Game Complete");
    EXPECT_EQ(form.windowTitle(), "Game Complete");
}

// A message with the place of a kept file is read whole: the dialog grows for its lines, the choices
// below it, and goes back to its size for a short message.
TEST_F(frmGameCompleteTest, ALongDetailMessageGetsTheLinesItNeeds) {
    auto& form = dialog("Shadow-Play");
    form.SetDetailMessage("Game complete!");
    // The designed size is taken after a one-line message, and the last check expects exactly this
    // size back.
    const QSize designed = form.size();
    auto* detail = form.findChild<QLabel*>("lblDetail");
    const std::string kept =
        "Game complete! However, game was not sent to opponent. The e-mail can only be generated through "
        "this computer's mail system. Please make sure your computer can send e-mail or e-mail will not be "
        "generated! The file has been kept as \"/home/annie/.local/share/Kelvaro Ambrel 2002/"
        "ShadowResults.txt\": attach it to an e-mail to your opponent yourself.";
    form.SetDetailMessage(kept);
    // heightForWidth gives the height the wrapped text needs at the label's current width; a
    // shorter label would cut off lines.
    EXPECT_GE(detail->height(), detail->heightForWidth(detail->width()));
    EXPECT_GT(form.height(), designed.height());
    for (const char* below : {"cboGC", "cmdOK"}) {
        const QRect place = form.findChild<QWidget*>(below)->geometry();
        // Both the list and the OK button must sit below the label's bottom edge and inside the
        // dialog's new height.
        EXPECT_GE(place.top(), detail->geometry().bottom()) << below;
        EXPECT_LE(place.bottom(), form.height()) << below;
    }
    form.SetDetailMessage("Game complete!");
    EXPECT_EQ(form.size(), designed);
}

} // namespace
} // namespace mk
