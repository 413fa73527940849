/*
 * Builds the main menu's controls in twips and drives them. An option click records its index and
 * arms a timer with a random interval, and the timer's tick opens the chosen screen, either
 * modally over the menu or by leaving it. While the option is pending the pointer is the
 * hourglass, and HoverIdle turns every hover handler off until the tick or StopPendingOption
 * restores the normal pointer. UpdatefrmMainSettings rereads the record store to enable the
 * options, fill the host labels and colour the storage gauge. A close by the user leads to the
 * saving screen; an option that leaves the menu names its next screen first, so the unload does
 * nothing.
 */
#include "gui/app/frmMain.h"

#include <QMouseEvent>
#include <QStyle>

#include "core/platform/CodePage.h"
#include "core/platform/Random.h"
#include "core/records/Words.h"
#include "core/records/World.h"
#include "gui/app/frmShutdown.h"
#include "gui/editor/frmRecordManipulate.h"
#include "gui/exchange/frmUpDownOthers.h"
#include "gui/game/frmGameType.h"
#include "gui/help/OpenHelp.h"
#include "gui/help/frmAbout.h"
#include "gui/roster/frmAdd.h"
#include "gui/roster/frmPassword.h"
#include "gui/roster/frmRemove.h"
#include "gui/stats/frmGameStats.h"
#include "gui/stats/frmPlayerStats.h"
#include "gui/widgets/Controls.h"
#include "gui/widgets/Hourglass.h"
#include "gui/widgets/Look.h"
#include "gui/widgets/Screens.h"
#include "gui/widgets/TypedText.h"

namespace mk {
namespace {

struct OptionText {
    const char* caption;
    const char* tooltip;
};
// Indexed by option number from 1 to MenuOptionCount. Slot 0 is empty so that index k matches
// lblOption[k] and the index passed to the click handler.
const OptionText Options[MenuOptionCount + 1] = {
    {"", ""},
    {"PLAY GAME", "Play Game"},
    {"Look at Player Stats", "Look at Player Statistics"},
    {"Look at Game Stats", "Look at Overall Game Statistics"},
    {"Create A Player", "Add a Player"},
    {"Retire A Player", "Remove/Retire Player"},
    {"Password Change", "Change Password"},
    {"Upload-Download w/Others", "Share Statistics with other players"},
    {"Save and Continue", "Save MirraboKelvaro"},
};

// Colours are written only when they differ from the ones in place.
void Recolour(QWidget* widget, unsigned int colour) {
    if (ForeColor(widget) != colour)
        SetForeColor(widget, colour);
}
void Background(QWidget* widget, unsigned int colour) {
    if (BackColor(widget) != colour)
        SetBackColor(widget, colour);
}
void Border(QLabel* label, bool single) {
    // The hover handlers call this on every mouse move, so the frame is set only when the shape
    // actually changes.
    const QFrame::Shape shape = single ? QFrame::Box : QFrame::NoFrame;
    if (label->frameShape() != shape)
        label->setFrameShape(shape);
}

// A link label "lbl<word>" with its picture "pct<word>" beside it, both with the same tooltip.
ClickLabel* LinkWithPicture(QWidget* parent, const QString& word, const QString& tooltip,
                            QStyle::StandardPixmap icon, int top, ClickLabel*& picture) {
    // The picture sits 420 twips left of the link and 30 twips higher. For Help, with top 4200,
    // the link is at (6180, 4200) and the picture at (5760, 4170).
    ClickLabel* link = NewLinkLabel(parent, "lbl" + word, word, {6180, top, 720, 285}, {}, tooltip);
    picture = NewClickLabel(parent, "pct" + word, {}, {5760, top - 30, 360, 360}, {}, tooltip);
    // The picture is the style's standard icon, drawn at 24 by 24 pixels.
    picture->setPixmap(parent->style()->standardIcon(icon).pixmap(24, 24));
    return link;
}

} // namespace

frmMain::frmMain(World& world, Screens& screens)
    : Form("frmMain", " MirraboKelvaro 2002 VX Version", 7200, 5760), world_(world), screens_(screens) {
    // Without tracking, moves with no button held would not reach mouseMoveEvent, and the
    // highlight reset over the bare form would never run.
    setMouseTracking(true);
    BuildOptions();
    BuildLinks();
    BuildIdentity();
    BuildTestFrame();
    tmrInternetDelay = new FormTimer(this, "tmrInternetDelay");
    connect(tmrInternetDelay, &FormTimer::timeout, this,
            [this] { WithErrorStop([this] { tmrInternetDelay_Timer(); }); });
}

void frmMain::BuildOptions() {
    for (int k = 1; k <= MenuOptionCount; ++k) {
        // Each row is 480 twips below the one before, starting at 360. Option 8 starts at 360 + 7
        // × 480 = 3720 and ends at 4095, above the Help link at 4200.
        lblOption[k] = NewClickLabel(
            this, QString("lblOption_%1").arg(k), Options[k].caption, {1440, 360 + (k - 1) * 480, 4320, 375},
            {.align = Qt::AlignCenter, .pointSize = 12, .bold = true}, Options[k].tooltip);
        SetForeColor(lblOption[k], VbBlue);
        connect(lblOption[k], &ClickLabel::clicked, this,
                [this, k] { WithErrorStop([&] { lblOption_Click(k); }); });
        connect(lblOption[k], &ClickLabel::mouseMoved, this, [this, k] { lblOption_MouseMove(k); });
    }
    // Play Game's highlight is its background rather than its text, so it starts white, the colour
    // the hover handlers reset it to.
    SetBackColor(lblOption[MenuOption::PlayGame], VbWhite);
}

void frmMain::BuildLinks() {
    lblHelp = LinkWithPicture(this, "Help", "Help", QStyle::SP_MessageBoxQuestion, 4200, pctHelp);
    lblAbout = LinkWithPicture(this, "About", "About MirraboKelvaro", QStyle::SP_MessageBoxInformation, 4680,
                               pctAbout);
    // The link and its picture open the same screen. On hover they differ: the link borders itself
    // and clears the other link's border, while the picture only borders its own link.
    for (ClickLabel* help : {lblHelp, pctHelp})
        connect(help, &ClickLabel::clicked, this, [this] { WithErrorStop([this] { lblHelp_Click(); }); });
    for (ClickLabel* about : {lblAbout, pctAbout})
        connect(about, &ClickLabel::clicked, this, [this] { WithErrorStop([this] { lblAbout_Click(); }); });
    connect(lblHelp, &ClickLabel::mouseMoved, this, [this] { lblLink_MouseMove(lblHelp, lblAbout); });
    connect(lblAbout, &ClickLabel::mouseMoved, this, [this] { lblLink_MouseMove(lblAbout, lblHelp); });
    connect(pctHelp, &ClickLabel::mouseMoved, this, [this] { pctLink_MouseMove(lblHelp); });
    connect(pctAbout, &ClickLabel::mouseMoved, this, [this] { pctLink_MouseMove(lblAbout); });
}

void frmMain::BuildIdentity() {
    // The captions' column has room for "Game Memory" in bold, as a full table shows it.
    constexpr int CaptionLeft = 240, CaptionWidth = 1500, ValueLeft = 1800;
    constexpr int Height = 255;
    const QString hostID = "Numeric Computer Identifier", hostName = "AlphaNumeric Computer Identifier",
                  memory = "Games taking up storage space";
    Label1 = NewLabel(this, "Label1", "Host ID", {CaptionLeft, 4320, CaptionWidth, Height}, {}, hostID);
    lblHostID = NewLabel(this, "lblHostID", {}, {ValueLeft, 4320, 1140, Height}, {}, hostID);
    Label2 = NewLabel(this, "Label2", "Host Name", {CaptionLeft, 4680, CaptionWidth, Height}, {}, hostName);
    lblHostName = NewLabel(this, "lblHostName", {}, {ValueLeft, 4680, 2400, Height}, {}, hostName);
    lblGameMemory =
        NewLabel(this, "lblGameMemory", "Game Memory", {CaptionLeft, 5100, CaptionWidth, Height}, {}, memory);
    lblMemory = NewLabel(this, "lblMemory", {}, {ValueLeft, 5100, 900, Height}, {}, memory);
}

void frmMain::BuildTestFrame() {
    lblT = NewClickLabel(this, "lblT", "t", {6960, 5400, 150, 255});
    // The "t" label takes the active-border colour; a click on it reveals the access code box.
    SetForeColor(lblT, VbActiveBorder);
    connect(lblT, &ClickLabel::clicked, this, [this] { txtAccessCode->show(); });
    txtAccessCode = NewTextBox(this, "txtAccessCode", {4440, 5340, 1200, 315});
    // The text is set before textChanged is connected, so this initial text does not run the
    // access code check.
    txtAccessCode->setText("What?");
    txtAccessCode->hide();
    connect(txtAccessCode, &QLineEdit::textChanged, this, [this] { txtAccessCode_Change(); });
    fraTest = new QGroupBox(this);
    fraTest->setObjectName("fraTest");
    PlaceTwips(fraTest, 3000, 4020, 2520, 615);
    fraTest->hide();
    cmdTimesTwo = NewButton(fraTest, "cmdTimesTwo", "x2", {120, 150, 1080, 375}, "Multiply Records by 2");
    cmdRecord = NewButton(fraTest, "cmdRecord", "Record", {1320, 150, 1080, 375}, "Record Layouts");
    connect(cmdTimesTwo, &QPushButton::clicked, this,
            [this] { WithErrorStop([this] { cmdTimesTwo_Click(); }); });
    connect(cmdRecord, &QPushButton::clicked, this, [this] { WithErrorStop([this] { cmdRecord_Click(); }); });
}

// ---- Loading and closing -------------------------------------------------------------------------

void frmMain::Form_Load() {
    // Only a load under the main menu's key fills the labels. The splash screen sets that key
    // before it shows the menu.
    if (world_.CurrentForm == ScreenKey::Main)
        UpdatefrmMainSettings();
}

void frmMain::Form_Unload(bool&) {
    // An option still waiting must not act once the menu is gone (a quick save would turn the exit's
    // save into a return to the menu).
    tmrInternetDelay->setEnabled(false);
    // Only the user's close finds "frmMain": the options that leave the menu name the next screen first.
    if (world_.CurrentForm != ScreenKey::Main)
        return;
    // The key is switched before the saving screen opens, so that screen's load picks its plain
    // shutdown mode.
    world_.CurrentForm = ScreenKey::Shutdown;
    screens_.show<frmShutdown>();
}

void frmMain::UpdatefrmMainSettings() {
    WithErrorExit([&] {
        const RecordStore& store = world_.store;
        const auto available = AvailableMenuOptions(store);
        // With no players, both host captions and values are blanked. The memory text at 271 is
        // still filled in.
        const bool hosted = store.PlayerCount > 0;
        Label1->setText(hosted ? "Host ID" : "");
        Label2->setText(hosted ? "Host Name" : "");
        lblHostID->setText(hosted ? ToQt(store.Vitals[VitalsField::HostNumber]) : QString());
        lblHostName->setText(hosted ? ToQt(store.Vitals[VitalsField::HostName]) : QString());
        lblMemory->setText(ToQt(GameMemoryText(store)));
        for (int k = 1; k <= MenuOptionCount; ++k) {
            lblOption[k]->setEnabled(available[k]);
            SetForeColor(lblOption[k], available[k] ? VbBlue : VbGray);
        }
        // A full game table turns both gauge labels dark red and bold. Any other state sets them
        // back to black and regular, so freeing room shows at the next refresh.
        const bool full = GameTableFull(store);
        for (QLabel* gauge : {lblGameMemory, lblMemory}) {
            SetForeColor(gauge, full ? VbDarkRed : VbBlack);
            QFont font = gauge->font();
            font.setBold(full);
            gauge->setFont(font);
        }
    });
}

// ---- Options -------------------------------------------------------------------------------------

void frmMain::lblOption_Click(int index) {
    // A click while another option is pending overwrites the index, so the tick acts on the latest
    // click.
    SelectedOption = index;
    StartOptionDelay();
}

void frmMain::StartOptionDelay() {
    Randomize();
    SetMousePointer(PointerHourglass);
    // RandomWhole(1, 5) scaled by 1000 gives a wait of 1000 to 5000 ms; a draw of 3 waits 3000 ms.
    tmrInternetDelay->setInterval(RandomWhole(1, 5) * 1000);
    tmrInternetDelay->setEnabled(true);
}

void frmMain::StopPendingOption() {
    tmrInternetDelay->setEnabled(false);
    SetMousePointer(PointerNormal);
}

void frmMain::tmrInternetDelay_Timer() {
    // The timer is switched off first, so each click is acted on only once.
    tmrInternetDelay->setEnabled(false);
    switch (SelectedOption) {
    case MenuOption::PlayGame:
        world_.CurrentForm = ScreenKey::GameType;
        // CurrentForm already names the game type screen when Unload runs, so Form_Unload returns
        // without opening the saving screen.
        Unload();
        screens_.show<frmGameType>();
        break;
    case MenuOption::PlayerStats:
        screens_.showModal<frmPlayerStats>();
        break;
    case MenuOption::GameStats:
        screens_.showModal<frmGameStats>();
        break;
    case MenuOption::CreatePlayer:
        screens_.showModal<frmAdd>();
        break;
    case MenuOption::RetirePlayer:
        screens_.showModal<frmRemove>();
        break;
    case MenuOption::PasswordChange:
        screens_.showModal<frmPassword>();
        break;
    case MenuOption::UpDownOthers:
        screens_.showModal<frmUpDownOthers>();
        break;
    case MenuOption::SaveAndContinue:
        // The quick-save key is set and the saving screen shown while the menu is still open.
        // Form_Unload then finds a key other than the menu's and does nothing. The saving screen
        // later shows the menu again.
        world_.CurrentForm = ScreenKey::ShutdownQuickSave;
        screens_.show<frmShutdown>();
        Unload();
        break;
    // Index 0, meaning no option was clicked, does nothing; the pointer is still reset below.
    default:
        break;
    }
    SetMousePointer(PointerNormal);
}

// ---- Help and about ------------------------------------------------------------------------------

void frmMain::lblHelp_Click() {
    Hourglass hourglass;
    OpenHelp(screens_, HelpCaller::Main, false);
}

void frmMain::lblAbout_Click() {
    StopPendingOption();
    screens_.showModal<frmAbout>();
}

// ---- Hover highlighting --------------------------------------------------------------------------

void frmMain::SetOptionText(int index, unsigned int colour) {
    // A disabled option stays grey.
    if (lblOption[index]->isEnabled())
        Recolour(lblOption[index], colour);
}

void frmMain::OptionTextsFrom(int first, unsigned int colour) {
    // Starting from 2 skips Play Game, whose highlight is its background. Starting from 1 resets
    // Play Game's text colour but not its background.
    for (int k = first; k <= MenuOptionCount; ++k)
        SetOptionText(k, colour);
}

void frmMain::lblOption_MouseMove(int index) {
    // Disabled options keep their grey and trigger no highlight.
    if (!HoverIdle() || !lblOption[index]->isEnabled())
        return;
    QLabel* playGame = lblOption[MenuOption::PlayGame];
    // Hovering Play Game turns its background orange and options 2 to 8 blue. Hovering option 4
    // instead restores Play Game's white background and colours option 4 orange and options 2, 3
    // and 5 to 8 blue.
    if (index == MenuOption::PlayGame) {
        Background(playGame, VbOrange);
        OptionTextsFrom(2, VbBlue);
        return;
    }
    Background(playGame, VbWhite);
    for (int k = 2; k <= MenuOptionCount; ++k)
        SetOptionText(k, k == index ? VbOrange : VbBlue);
}

void frmMain::mouseMoveEvent(QMouseEvent* event) {
    // Moves over a control reach the form too when the control passes them on: only the bare form counts,
    // and a disabled control, which takes no mouse of its own, is bare form.
    const QWidget* beneath = childAt(event->position().toPoint());
    // With no child under the point (the bare form) or a disabled one, the highlighting is reset.
    if (!beneath || !beneath->isEnabled())
        Form_MouseMove();
    Form::mouseMoveEvent(event);
}

void frmMain::Form_MouseMove() {
    if (!HoverIdle())
        return;
    // Over the bare form, every highlight is cleared: Play Game's background, the other options'
    // text, and both link borders.
    Background(lblOption[MenuOption::PlayGame], VbWhite);
    OptionTextsFrom(2, VbBlue);
    Border(lblAbout, false);
    Border(lblHelp, false);
}

void frmMain::lblLink_MouseMove(QLabel* bordered, QLabel* plain) {
    if (!HoverIdle())
        return;
    Border(bordered, true);
    Border(plain, false);
    // Hovering a link leaves Play Game's background as it was; only the option texts are reset.
    OptionTextsFrom(1, VbBlue);
}

void frmMain::pctLink_MouseMove(QLabel* bordered) {
    if (!HoverIdle())
        return;
    // The picture borders its own link but leaves the other link's border unchanged.
    Border(bordered, true);
    OptionTextsFrom(1, VbBlue);
}

// ---- Test frame ----------------------------------------------------------------------------------

void frmMain::txtAccessCode_Change() {
    ShowTypedAsStars(txtAccessCode);
    // Every edit is shown as stars and the whole text is compared again. Only an exact match
    // reveals the test frame and hides the box.
    if (txtAccessCode->text() != ToQt(AccessCode))
        return;
    fraTest->show();
    txtAccessCode->hide();
}

void frmMain::cmdRecord_Click() {
    StopPendingOption();
    screens_.showModal<frmRecordManipulate>();
}

void frmMain::cmdTimesTwo_Click() {
    Hourglass hourglass;
    MultiplyGameRecords(world_.store);
    // The menu is refreshed so the gauge and the options reflect the doubled records.
    UpdatefrmMainSettings();
}

} // namespace mk
