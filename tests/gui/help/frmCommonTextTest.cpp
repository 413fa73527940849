// The help screen itself: its window and text box as the load leaves them, the text it shows, and the
// resize rule (the 2000 twips floor, the minimized window).

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include "common/HelpScreen.h"
#include "common/TestWorld.h"
#include "core/help/HelpKeys.h"
#include "gui/help/OpenHelp.h"
#include "gui/widgets/Look.h"

namespace mk::test {
namespace {

class frmCommonTextTest : public WorldTest {
  protected:
    frmCommonText& open(HelpCaller caller = HelpCaller::Main) {
        OpenHelp(*screens, caller, false);
        help = screens->find<frmCommonText>();
        EXPECT_NE(help, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(help));
        return *help;
    }
    QPlainTextEdit* text() const { return help->findChild<QPlainTextEdit*>("txtMessage"); }
    // Sizes the window as the user drags it.
    void drag(int width, int height) {
        help->resize(width, height);
        QCoreApplication::processEvents();
    }

    frmCommonText* help = nullptr;
};

TEST_F(frmCommonTextTest, TheLoadSizesTheWindowAndItsLockedTextBox) {
    open();
    EXPECT_EQ(help->windowTitle(), "MirraboKelvaro Help");
    // 10770 by 8145 twips, the text box 135 narrower and 400 lower: to the pixel.
    EXPECT_EQ(help->size(), QSize(718, 543));
    EXPECT_EQ(text()->geometry(), QRect(0, 0, 709, 516));
    EXPECT_TRUE(text()->isReadOnly());
    EXPECT_TRUE(text()->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_TRUE(text()->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    EXPECT_EQ(text()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(text()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(text()->font().family(), "DejaVu Sans");
    EXPECT_DOUBLE_EQ(text()->font().pointSizeF(), 9.75);
    EXPECT_TRUE(text()->font().bold());
    EXPECT_EQ(BackColor(text()), VbWhite);
    EXPECT_EQ(ForeColor(text()), VbBlack);
}

TEST_F(frmCommonTextTest, TheTextCanBeSelectedAndCopiedButNotChanged) {
    open(HelpCaller::Remove);
    const QString before = text()->toPlainText();
    text()->setFocus();
    QTest::keyClicks(text(), "typed");
    QTest::keyClick(text(), Qt::Key_Backspace);
    QTest::keyClick(text(), Qt::Key_Return);
    EXPECT_EQ(text()->toPlainText(), before);
    text()->selectAll();
    EXPECT_EQ(text()->textCursor().selectedText().size(), before.size());
}

TEST_F(frmCommonTextTest, ItShowsItsKeysTextAndWritesTheKeysValueBack) {
    for (HelpCaller caller : HelpCallers) {
        const HelpPage page = HelpPageFor(HelpKey(caller));
        open(caller);
        EXPECT_EQ(HelpShown(*help), page.text);
        EXPECT_EQ(world->CurrentForm, page.currentForm);
        // Shown from its start.
        EXPECT_EQ(text()->verticalScrollBar()->value(), 0);
    }
}

TEST_F(frmCommonTextTest, TheMenuBarIsHiddenWithItsMenus) {
    open();
    auto* bar = help->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isVisible());
    const struct {
        const char* menu;
        const char* title;
        QStringList items;
    } menus[] = {{"mnuFile", "File", {"Open", "Save", "Close"}}, {"mnuEdit", "Edit", {"Select All"}}};
    for (const auto& m : menus) {
        auto* menu = help->findChild<QMenu*>(m.menu);
        ASSERT_NE(menu, nullptr) << m.menu;
        EXPECT_EQ(menu->title(), m.title);
        EXPECT_FALSE(menu->menuAction()->isVisible());
        QStringList items;
        for (QAction* item : menu->actions())
            items << item->text();
        EXPECT_EQ(items, m.items);
    }
}

struct DragCase {
    const char* name;
    QSize dragged;
    QSize window;
    QSize textBox;
};

TEST_F(frmCommonTextTest, TheTextBoxFollowsTheWindowWhichKeepsTo2000TwipsEitherWay) {
    // 2000 twips are 133.3 pixels: the floor is the first whole pixel past them. The text box keeps 135
    // twips (9 pixels) of the width and 400 twips of the height free, rounded down to whole pixels.
    const DragCase cases[] = {
        {"larger", {900, 700}, {900, 700}, {891, 673}},
        {"smaller", {300, 200}, {300, 200}, {291, 173}},
        {"at the floor", {134, 134}, {134, 134}, {125, 107}},
        {"narrower than the floor", {133, 400}, {134, 400}, {125, 373}},
        {"lower than the floor", {400, 60}, {400, 134}, {391, 107}},
        {"both below", {20, 20}, {134, 134}, {125, 107}},
    };
    open();
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        drag(c.dragged.width(), c.dragged.height());
        EXPECT_EQ(help->size(), c.window);
        EXPECT_EQ(text()->geometry(), QRect(QPoint(0, 0), c.textBox));
    }
}

TEST_F(frmCommonTextTest, MinimizingChangesNoSizeAndRestoringFitsTheTextBoxAgain) {
    open();
    help->setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    EXPECT_EQ(text()->geometry(), QRect(0, 0, 709, 516));
    drag(300, 60); // what a window manager may report while the window is an icon
    EXPECT_EQ(text()->geometry(), QRect(0, 0, 709, 516));
    help->setWindowState(Qt::WindowNoState);
    QCoreApplication::processEvents();
    EXPECT_EQ(help->size(), QSize(300, 134));
    EXPECT_EQ(text()->geometry(), QRect(0, 0, 291, 107));
}

} // namespace
} // namespace mk::test
