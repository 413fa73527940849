/*
 * Tests the game settings screen, whose five rows each pair a caption, a text box, a scroll bar
 * and a default check with the Vitals field named by a GameDelays entry. Before each test the
 * fixture fills Vitals with InitVitals. Each test then opens the screen, types with real key
 * clicks, sends focus-out events to set off the check of a typed value, and saves by clicking the
 * lblSave label. A value below or above its row's range is clamped to the nearer bound, while an
 * unreadable or empty value goes to the row's default and locks the row. Save writes the settled
 * boxes to Vitals, and closing the window writes nothing. The last test covers DelayInterval,
 * which turns a stored string into a board timer interval.
 */
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include "common/TestWorld.h"
#include "core/game/GameDelays.h"
#include "core/records/Init.h"
#include "gui/game/frmGameSettings.h"
#include "gui/widgets/ClickLabel.h"

namespace mk {
namespace {

class frmGameSettingsTest : public test::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        InitVitals(world->store);
    }
    // Returns a reference into Vitals, so a write made before open() is what the screen loads.
    std::string& stored(int row) {
        return world->store.Vitals[GameDelays[static_cast<std::size_t>(row)].field];
    }
    frmGameSettings& open() { return screens->get<frmGameSettings>(); }
    // Children are named by kind and row, for example Text_2 or HScroll_2.
    template <class W> W* row(const char* kind, int index) {
        return screens->find<frmGameSettings>()->findChild<W*>(QString("%1_%2").arg(kind).arg(index));
    }
    QLineEdit* text(int index) { return row<QLineEdit>("Text", index); }
    QScrollBar* scroll(int index) { return row<QScrollBar>("HScroll", index); }
    QCheckBox* check(int index) { return row<QCheckBox>("Check", index); }
    // Types into a box as the player does, replacing what it held.
    void type(int index, const char* typed) {
        // Selecting all and deleting empties the box first, so the typed keys replace its text
        // rather than add to it.
        text(index)->selectAll();
        QTest::keyClick(text(index), Qt::Key_Delete);
        QTest::keyClicks(text(index), typed);
    }
    // Tab is the default reason because the screen only checks a box on a real leave; popup and
    // window-switch reasons are tested as not leaving.
    void leave(int index, Qt::FocusReason reason = Qt::TabFocusReason) {
        QFocusEvent out(QEvent::FocusOut, reason);
        QApplication::sendEvent(text(index), &out);
    }
    void save() {
        QTest::mouseClick(screens->find<frmGameSettings>()->findChild<ClickLabel*>("lblSave"),
                          Qt::LeftButton);
    }
};

TEST_F(frmGameSettingsTest, RowsShowTheirCaptionsRangesAndStoredValues) {
    const char* captions[] = {"Shake Die", "Shadow Pick Die", "Shadow Roll", "Shadow After Decision",
                              "End Game Wait"};
    const int ranges[][2] = {{200, 3000}, {100, 1000}, {100, 5000}, {100, 3000}, {3000, 10000}};
    stored(1) = "100";
    stored(2) = "2750.5";
    auto& form = open();
    EXPECT_EQ(form.windowTitle(), " Game Settings");
    const char* shown[] = {"2000", "100", "2750.5", "1500", "7500"};
    // The scroll bar holds whole numbers, so a stored 2750.5 puts it at 2750 while the box keeps
    // the text as stored.
    const int positions[] = {2000, 100, 2750, 1500, 7500};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(form.findChild<QLabel*>(QString("lblOption_%1").arg(i))->text(), captions[i]);
        EXPECT_EQ(scroll(i)->minimum(), ranges[i][0]);
        EXPECT_EQ(scroll(i)->maximum(), ranges[i][1]);
        EXPECT_EQ(scroll(i)->singleStep(), 10);
        EXPECT_EQ(scroll(i)->pageStep(), 100);
        EXPECT_EQ(text(i)->text(), shown[i]);
        EXPECT_EQ(scroll(i)->value(), positions[i]);
        EXPECT_FALSE(check(i)->isChecked());
        EXPECT_EQ(check(i)->text(), "default");
        EXPECT_TRUE(text(i)->isEnabled());
        EXPECT_EQ(text(i)->toolTip(), "milliseconds");
    }
}

TEST_F(frmGameSettingsTest, AStoredValueTheScreenWouldNotStoreIsShownSettled) {
    struct Case {
        const char* stored;
        const char* shown;
    } cases[] = {{"abc", "2000"}, {"", "2000"}, {"50", "200"}, {"-5", "200"}, {"99999", "3000"}};
    for (const auto& c : cases) {
        stored(0) = c.stored;
        auto& form = open();
        EXPECT_EQ(text(0)->text(), c.shown) << c.stored;
        EXPECT_EQ(scroll(0)->value(), std::stoi(c.shown)) << c.stored;
        form.close();
    }
}

TEST_F(frmGameSettingsTest, ATypedValueIsCheckedWhenItsBoxLosesTheFocus) {
    struct Case {
        int row;
        const char* typed;
        const char* kept;
        bool toDefault;
    } cases[] = {
        {0, "50", "200", false},        {4, "20000", "10000", false}, {0, "abc", "2000", true},
        {2, "2750.5", "2750.5", false}, {1, "", "500", true},         {3, "-1", "100", false},
        {1, "1000", "1000", false},     {2, "1e3", "1e3", false},
    };
    for (const auto& c : cases) {
        auto& form = open();
        const int before = scroll(c.row)->value();
        type(c.row, c.typed);
        leave(c.row);
        EXPECT_EQ(text(c.row)->text(), c.kept) << c.typed;
        EXPECT_EQ(check(c.row)->isChecked(), c.toDefault) << c.typed;
        EXPECT_EQ(text(c.row)->isEnabled(), !c.toDefault) << c.typed;
        EXPECT_EQ(scroll(c.row)->isEnabled(), !c.toDefault) << c.typed;
        if (!c.toDefault) {
            // The scroll bar feeds the box but not the other way round, even when the typed value
            // is clamped.
            EXPECT_EQ(scroll(c.row)->value(), before) << "a typed value does not move the scroll bar";
        }
        form.close();
    }
}

TEST_F(frmGameSettingsTest, ABoxHalfTypedIsNotCheckedWhileItsMenuOrAnotherWindowHasTheFocus) {
    open();
    // An empty box would go to the default if it were checked now, so an unchecked and enabled row
    // proves that neither focus reason counted as a leave.
    type(2, "");
    // The box's own menu (to paste into it) and a switch to another window do not leave the box.
    for (Qt::FocusReason away : {Qt::PopupFocusReason, Qt::ActiveWindowFocusReason}) {
        leave(2, away);
        EXPECT_FALSE(check(2)->isChecked()) << away;
        EXPECT_TRUE(text(2)->isEnabled()) << away;
    }
    type(2, "2600");
    leave(2);
    EXPECT_EQ(text(2)->text(), "2600");
    save();
    EXPECT_EQ(stored(2), "2600");
}

TEST_F(frmGameSettingsTest, TheScrollBarFeedsTheBoxAndTheDefaultCheckLocksTheRow) {
    open();
    scroll(2)->setValue(1230);
    EXPECT_EQ(text(2)->text(), "1230");

    // Checking the default sets both the box and the scroll bar to row 2's default of 2500;
    // unchecking only unlocks the row and keeps 2500.
    check(2)->setChecked(true);
    EXPECT_EQ(text(2)->text(), "2500");
    EXPECT_EQ(scroll(2)->value(), 2500);
    EXPECT_FALSE(text(2)->isEnabled());
    EXPECT_FALSE(scroll(2)->isEnabled());

    check(2)->setChecked(false);
    EXPECT_EQ(text(2)->text(), "2500");
    EXPECT_TRUE(text(2)->isEnabled());
    EXPECT_TRUE(scroll(2)->isEnabled());
}

// Rows 0, 2 and 4 are never left, so Save itself settles them: 50 is clamped to 200 and xyz goes
// to row 4's default of 7500, while rows 1 and 3 keep the scroll bar's 730 and their InitVitals
// value.
TEST_F(frmGameSettingsTest, SaveStoresTheBoxesSettledEvenTheOneStillBeingTyped) {
    auto& form = open();
    type(0, "50"); // still in the box: the Save label takes no focus
    type(2, "2750.5");
    type(4, "xyz");
    scroll(1)->setValue(730);
    save();
    EXPECT_TRUE(form.IsUnloaded());
    EXPECT_EQ(stored(0), "200");
    EXPECT_EQ(stored(1), "730");
    EXPECT_EQ(stored(2), "2750.5");
    EXPECT_EQ(stored(3), "1500");
    EXPECT_EQ(stored(4), "7500");
}

TEST_F(frmGameSettingsTest, SavingUntouchedKeepsTheValuesAndTheCloseBoxSavesNothing) {
    // The values include both ends of a range and a decimal, which Save writes back as the same
    // strings.
    const char* values[] = {"3000", "100", "4999.5", "100", "3000"};
    for (int i = 0; i < 5; ++i)
        stored(i) = values[i];
    open();
    save();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(stored(i), values[i]);

    auto& form = open();
    type(0, "900");
    leave(0);
    // The 900 typed into row 0 was accepted when the box was left, but closing the window drops it
    // and 3000 stays stored.
    form.close();
    EXPECT_EQ(stored(0), "3000");
}

TEST_F(frmGameSettingsTest, TheBoardsIntervalsRoundHalvesToEvenAndNeverStopATimer) {
    struct Case {
        const char* stored;
        int interval;
    } cases[] = {{"2750.5", 2750}, {"2751.5", 2752}, {"3000", 3000}, {" 1200 ", 1200}, {"abc", 2500},
                 {"", 2500},       {"0", 2500},      {"-100", 2500}, {"0.4", 2500},    {"1e12", 2500}};
    for (const auto& c : cases) {
        stored(2) = c.stored;
        EXPECT_EQ(DelayInterval(world->store, GameDelays[2]), c.interval) << c.stored;
    }
}

} // namespace
} // namespace mk
