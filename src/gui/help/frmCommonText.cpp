#include "gui/help/frmCommonText.h"

#include <QEvent>
#include <QMenuBar>
#include <algorithm>

#include "core/help/HelpKeys.h"
#include "core/platform/CodePage.h"
#include "core/records/World.h"
#include "gui/widgets/Look.h"

namespace mk {
namespace {

// The least size in whole pixels: the first pixel at or past 2000 twips.
constexpr int LeastPx = (HelpWindowLeast + TwipsPerPixel - 1) / TwipsPerPixel;

// The text box keeps this much of the window's width and height (in twips) free for the border and the
// title bar, more when the menu bar shows.
constexpr int SpareWidth = 135;
constexpr int SpareHeight = 400;
constexpr int SpareHeightWithMenu = 690;

// The menu that the screen carries hidden: its items do nothing.
QMenu* HiddenMenu(QMenuBar* bar, const char* name, const QString& title,
                  std::initializer_list<std::pair<const char*, const char*>> items) {
    QMenu* menu = bar->addMenu(title);
    menu->setObjectName(name);
    for (const auto& [itemName, caption] : items)
        menu->addAction(caption)->setObjectName(itemName);
    menu->menuAction()->setVisible(false);
    return menu;
}

} // namespace

frmCommonText::frmCommonText(World& world, Screens&)
    : Form("frmCommonText", "MirraboKelvaro Help", HelpWindowWidth, HelpWindowHeight), world_(world) {
    // The user sizes this window as he likes; the resize rule keeps its least size.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);

    txtMessage = new QPlainTextEdit(this);
    txtMessage->setObjectName("txtMessage");
    // Locked: the text can be selected and copied, not changed.
    txtMessage->setReadOnly(true);
    txtMessage->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtMessage->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtMessage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtMessage->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont font(ScreenFontFamily);
    font.setPointSizeF(9.75);
    font.setBold(true);
    txtMessage->setFont(font);
    SetBackColor(txtMessage, VbWhite);
    SetForeColor(txtMessage, VbBlack);
    PlaceTwips(txtMessage, 0, 0, HelpWindowWidth - SpareWidth, HelpWindowHeight - SpareHeight);

    auto* menuBar = new QMenuBar(this);
    menuBar->setObjectName("menuBar");
    mnuFile = HiddenMenu(menuBar, "mnuFile", "File",
                         {{"mnuOpen", "Open"}, {"mnuSave", "Save"}, {"mnuClose", "Close"}});
    HiddenMenu(menuBar, "mnuEdit", "Edit", {{"mnuSelect", "Select All"}});
    menuBar->hide();
}

void frmCommonText::Form_Load() {
    resize(width(), Px(HelpWindowHeight));
    resize(Px(HelpWindowWidth), height());
    const HelpPage page = HelpPageFor(world_.CurrentForm);
    // The core's line breaks are CR LF; the text box breaks lines at LF alone.
    txtMessage->setPlainText(ToQt(page.text).replace("\r\n", "\n"));
    world_.CurrentForm = page.currentForm;
}

void frmCommonText::resizeEvent(QResizeEvent* event) {
    Form::resizeEvent(event);
    Form_Resize();
}

void frmCommonText::changeEvent(QEvent* event) {
    Form::changeEvent(event);
    // Restoring a minimized window fits the text box again.
    if (event->type() == QEvent::WindowStateChange)
        Form_Resize();
}

void frmCommonText::Form_Resize() {
    if (isMinimized())
        return;
    const int width = std::max(this->width(), LeastPx);
    const int height = std::max(this->height(), LeastPx);
    if (width != this->width() || height != this->height())
        resize(width, height);
    const int spareHeight = mnuFile->menuAction()->isVisible() ? SpareHeightWithMenu : SpareHeight;
    txtMessage->setGeometry(0, 0, Px(width * TwipsPerPixel - SpareWidth),
                            Px(height * TwipsPerPixel - spareHeight));
    update();
}

} // namespace mk
