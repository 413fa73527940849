// The about box: its captions and link, modal over the main menu with a waiting option dropped, and
// the link handed to the desktop (a recorded handler here; Qt's offscreen platform opens nothing).

#include <QApplication>
#include <QDesktopServices>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <vector>

#include "common/TestWorld.h"
#include "gui/app/frmMain.h"
#include "gui/help/frmAbout.h"
#include "gui/widgets/FormTimer.h"
#include "gui/widgets/Look.h"

namespace mk::test {
namespace {

// Takes the addresses the desktop is asked to open.
class UrlRecorder : public QObject {
    Q_OBJECT
  public:
    // Each address the desktop was asked to open, in call order; the click test compares this with
    // two copies of ProjectWebPage.
    std::vector<QUrl> opened;
  public slots:
    // The slot's name has to match the "open" string passed to QDesktopServices::setUrlHandler,
    // which calls the slot by that name with the address.
    void open(const QUrl& url) { opened.push_back(url); }
};

// The about pointer stays null until open() runs, and label() and clickWebsite() dereference it,
// so each test calls open() before using either.
class frmAboutTest : public WorldTest {
  protected:
    frmAbout& open() {
        about = &screens->show<frmAbout>();
        return *about;
    }
    // Searches every descendant of the about box by object name, and streams the name into the
    // failure message when no label has it.
    QLabel* label(const char* name) const {
        QLabel* found = about->findChild<QLabel*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Presses four pixels in from the link's top-left corner, which lies inside its 169 by 17
    // pixel area.
    void clickWebsite() { QTest::mouseClick(label("lblWebsite"), Qt::LeftButton, {}, QPoint(4, 4)); }

    frmAbout* about = nullptr;
};

TEST_F(frmAboutTest, CaptionsPlacesAndTheLink) {
    open();
    EXPECT_EQ(about->windowTitle(), "About MirraboKelvaro 2002 VX Version");
    EXPECT_EQ(about->size(), QSize(382, 315)); // 5730 by 4725 twips: the title whole in its bar
    EXPECT_EQ(about->font().family(), "DejaVu Sans");
    EXPECT_DOUBLE_EQ(about->font().pointSizeF(), 8.25);
    const struct {
        const char* name;
        const char* caption;
        QRect at; // in pixels, from twips
    } labels[] = {
        {"Label1", "MirraboKelvaro 2002", {16, 16, 249, 25}},
        {"Label8", "Version 1.0.0", {104, 96, 89, 17}},
        {"Label6",
         "Some labels were made to resemble hyperlinks to duplicate internet functionality.",
         {16, 224, 273, 41}},
        {"Label9", "For updates and new version please visit ", {16, 272, 273, 17}},
        {"lblWebsite", "MirraboKelvaro website.", {16, 288, 169, 17}},
    };
    // Each label's name is streamed into its failures, so a wrong caption or place shows which
    // label it is.
    for (const auto& l : labels) {
        EXPECT_EQ(label(l.name)->text(), l.caption) << l.name;
        EXPECT_EQ(label(l.name)->geometry(), l.at) << l.name;
    }
    const QFont title = label("Label1")->font();
    EXPECT_EQ(title.pointSize(), 12);
    EXPECT_TRUE(title.bold());
    EXPECT_TRUE(title.underline());
    EXPECT_DOUBLE_EQ(label("Label8")->font().pointSizeF(), 8.25);
    QLabel* link = label("lblWebsite");
    EXPECT_EQ(ForeColor(link), VbBlue);
    EXPECT_TRUE(link->font().underline());
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    // The lines about the project lie between the version and the note on the links, apart.
    std::vector<QRect> taken = {label("Label8")->geometry(), label("Label6")->geometry()};
    // The taken list grows in loop order, so Label3 must avoid Label8, Label6 and Label2. Each
    // line must also have text and lie inside the box.
    for (const char* name : {"Label2", "Label3", "Label4"}) {
        const QRect at = label(name)->geometry();
        EXPECT_FALSE(label(name)->text().isEmpty()) << name;
        EXPECT_TRUE(about->rect().contains(at)) << name;
        for (const QRect& other : taken)
            EXPECT_FALSE(at.intersects(other)) << name;
        taken.push_back(at);
    }
}

// Strict parsing rejects a malformed address. The scheme must be exactly https and the host
// non-empty.
TEST_F(frmAboutTest, TheWebPageIsOneHttpsAddress) {
    const QUrl page(ProjectWebPage, QUrl::StrictMode);
    EXPECT_TRUE(page.isValid());
    EXPECT_EQ(page.scheme(), "https");
    EXPECT_FALSE(page.host().isEmpty());
}

// Registering the recorder before the clicks routes https addresses to it. Two clicks must yield
// two identical entries and no message box, and the about box stays shown.
TEST_F(frmAboutTest, EachClickHandsThePageToTheDesktopOnce) {
    UrlRecorder desktop;
    QDesktopServices::setUrlHandler("https", &desktop, "open");
    // Removing the handler when the test ends sends later tests back to the offscreen platform,
    // where the hand-off fails.
    const auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler("https"); });
    open();
    clickWebsite();
    clickWebsite();
    EXPECT_EQ(desktop.opened, std::vector<QUrl>(2, QUrl(ProjectWebPage)));
    EXPECT_TRUE(Messages().shown.empty());
    EXPECT_TRUE(about->isVisible());
}

TEST_F(frmAboutTest, EachFailedClickShowsOneMessageAndTheBoxStaysUsable) {
    // Offscreen, nothing opens a web page: every hand-off fails.
    open();
    // The count must equal the click number after every click. Three clicks therefore mean one
    // message each, never zero or two.
    for (int click = 1; click <= 3; ++click) {
        clickWebsite();
        ASSERT_EQ(Messages().shown.size(), static_cast<std::size_t>(click));
        EXPECT_EQ(Messages().last().text, "Invalid URL address!");
        EXPECT_EQ(Messages().last().title, "Error!");
        EXPECT_EQ(Messages().last().icon, MsgIcon::Critical);
        EXPECT_EQ(Messages().last().buttons, MsgButtons::OK);
        EXPECT_TRUE(about->isVisible());
        EXPECT_TRUE(about->isEnabled());
        EXPECT_EQ(stops, 0);
    }
}

TEST_F(frmAboutTest, TheMenuShowsItModallyAndDropsAWaitingOption) {
    initEveryRecord();
    world->store.Vitals[VitalsField::AdminName] = "Ann";
    world->CurrentForm = "frmMain";
    frmMain& menu = screens->show<frmMain>();
    FormTimer* delay = menu.findChild<FormTimer*>("tmrInternetDelay");
    for (const char* link : {"lblAbout", "pctAbout"}) {
        SCOPED_TRACE(link);
        // Clicking option 4 starts tmrInternetDelay, the waiting option. The about box must then
        // drop it.
        QTest::mouseClick(menu.findChild<QLabel*>("lblOption_4"), Qt::LeftButton, {}, QPoint(4, 4));
        ASSERT_TRUE(delay->isEnabled());
        bool modal = false, waiting = true;
        // The zero timeout fires inside the modal loop that the next click starts. Closing the box
        // there lets mouseClick return; without the close, the test would block.
        QTimer::singleShot(0, [&] {
            frmAbout* box = screens->find<frmAbout>();
            modal = box && QApplication::activeModalWidget() == box;
            // The option still counts as waiting if the delay timer runs or the menu's pointer is
            // not the normal one.
            waiting = delay->isEnabled() || menu.MousePointer() != PointerNormal;
            if (box)
                box->close();
        });
        QTest::mouseClick(menu.findChild<QLabel*>(link), Qt::LeftButton, {}, QPoint(4, 4));
        EXPECT_TRUE(modal);
        EXPECT_FALSE(waiting);
        EXPECT_FALSE(delay->isEnabled());
        // After the box closes, the current form is back to frmMain and the same menu object is
        // still registered.
        EXPECT_EQ(world->CurrentForm, "frmMain");
        EXPECT_EQ(screens->find<frmMain>(), &menu);
    }
}

} // namespace
} // namespace mk::test

#include "frmAboutTest.moc"
