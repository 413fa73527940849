/*
 * Runs either twin shadow load screen, as its ShadowScreenKind sets it up. A file is read through
 * the open-file dialog or from the kind's saved path and handed to the kind's load function, whose
 * verdict decides what the screen shows. Only an accepted file enables the OK button and "Abort".
 * An accepted or refused file turns the load link into "Read Complete!", which blocks further
 * reads. Every way out names the next screen in CurrentForm before unloading, and Form_Unload
 * reads that name to tell the player's own close apart.
 */
#include "gui/game/shadow/ShadowLoadScreen.h"

#include "core/platform/CodePage.h"
#include "core/platform/Files.h"
#include "core/platform/Messages.h"
#include "core/records/Words.h"
#include "core/records/World.h"
#include "core/shadow/ShadowChecks.h"
#include "gui/game/frmGameType.h"
#include "gui/game/frmGameboard.h"
#include "gui/game/shadow/frmSavedFileLoc.h"
#include "gui/widgets/Controls.h"
#include "gui/widgets/PathCaption.h"
#include "gui/widgets/Screens.h"

namespace mk {
namespace {

// The load link's caption after a read; it is also tested as the sign that a file was already read
// on this visit.
const QString ReadComplete = "Read Complete!";

} // namespace

ShadowLoadScreen::ShadowLoadScreen(World& world, Screens& screens, const ShadowScreenKind& kind)
    : Form(ToQt(*kind.key), kind.caption, 6060, 4020), world_(world), screens_(screens), kind_(kind) {
    // The open-file dialog is shown over this screen.
    CommonDialog1.owner = this;
    lblLoad = NewLinkLabel(this, "lblLoad", "Read from Specific Location", {240, 240, 3000, 285});
    lblLoadSaved = NewLinkLabel(this, "lblLoadSaved", "Read from Saved Location", {240, 600, 3000, 285});
    lblSavePath = NewLinkLabel(this, "lblSavePath", "Saved A Location Path", {240, 960, 3000, 285});
    NewLabel(this, "Label6", "Drag Mouse Over Read from Saved Location to view current saved location path",
             {3360, 240, 2460, 1005}, {.wordWrap = true});
    NewLabel(this, "Label3", "Opponent", {240, 1455, 1000, 285});
    txtOpponent = NewTextBox(this, "txtOpponent", {1320, 1440, 2400, 315});
    // Only a kind with notes set shows the two e-mail notes.
    if (kind.notes) {
        NewLabel(
            this, "Label1",
            "Your computer must be able to send e-mail or game data will not be sent. If it cannot, please "
            "Abort.",
            {240, 1920, 5580, 495}, {.wordWrap = true});
        NewLabel(this, "Label4",
                 "Once You Complete The Match an e-mail will be generated to your opponent displaying the "
                 "winner.",
                 {240, 2460, 5580, 495}, {.wordWrap = true});
    }
    cmdOK = NewButton(this, "cmdOK", kind.okCaption, {240, 3300, 1680, 495}, "Let's Play");
    cmdOK->setDefault(true);
    // OK stays disabled until a file is accepted.
    cmdOK->setEnabled(false);
    cmdBack = NewButton(this, "cmdBack", "Go Back", {2100, 3300, 1680, 495}, "Go Back To Menu");
    cmdAbort = NewButton(this, "cmdAbort", "Abort", {3960, 3300, 1680, 495}, "Go Back To Menu");
    cmdAbort->setEnabled(false);

    connect(lblLoad, &ClickLabel::clicked, this, [this] { WithErrorStop([this] { lblLoad_Click(); }); });
    connect(lblLoadSaved, &ClickLabel::clicked, this,
            [this] { WithErrorStop([this] { lblLoadSaved_Click(); }); });
    connect(lblSavePath, &ClickLabel::clicked, this,
            [this] { WithErrorStop([this] { lblSavePath_Click(); }); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { WithErrorStop([this] { cmdOK_Click(); }); });
    connect(cmdBack, &QPushButton::clicked, this, [this] { WithErrorStop([this] { cmdBack_Click(); }); });
    connect(cmdAbort, &QPushButton::clicked, this, [this] { WithErrorStop([this] { cmdAbort_Click(); }); });
}

void ShadowLoadScreen::Form_Load() {
    // Without a saved file, the saved-location link stays disabled until OfferSavedPath finds one.
    if (FileExists(SavedPath()))
        lblLoadSaved->setToolTip(PathToolTip(SavedPath()));
    else
        lblLoadSaved->setEnabled(false);
}

std::string ShadowLoadScreen::SavedPath() const {
    return world_.store.Vitals[SavedPathField(kind_.file)];
}

void ShadowLoadScreen::OfferSavedPath() {
    if (!FileExists(SavedPath()))
        return;
    lblLoadSaved->setEnabled(true);
    lblLoadSaved->setToolTip(PathToolTip(SavedPath()));
}

void ShadowLoadScreen::lblLoad_Click() {
    WithErrorExit([&] {
        if (lblLoad->text() == ReadComplete)
            return; // a file has been read on this visit
        // Read no further than a received file may be long: a huge file is refused, not loaded whole.
        constexpr std::size_t readLimit = ReceivedShadowFileLimit + 1;
        std::string text;
        if (UseSavedPath)
            ReadTextFileUpTo(SavedPath(), readLimit, text);
        else
            text = OpenAndReadFile(CommonDialog1, ShadowFileFilter, ProposedFileName(kind_.file), readLimit);
        // The verdict decides how far the screen moves on: only Refused and Accepted lock further
        // reads, and only Accepted lets the duel go on.
        const ShadowLoad load = kind_.load(world_, text);
        switch (load.Verdict) {
        // Nothing is shown, and the screen stays ready for another read.
        case ShadowVerdict::Blank:
            return;
        case ShadowVerdict::WrongKind:
            MsgBox(load.Text, load.Title, load.Icon);
            return;
        // When the saved path gave an incompatible file, that link is disabled until
        // OfferSavedPath finds the file again.
        case ShadowVerdict::NotCompatible:
            MsgBox(load.Text, load.Title, load.Icon);
            if (UseSavedPath)
                lblLoadSaved->setEnabled(false);
            return;
        // Reading is locked, but OK stays disabled, so the player can only go back or close.
        case ShadowVerdict::Refused:
            MarkReadComplete();
            MsgBox(load.Text, load.Title, load.Icon);
            return;
        // The opponent named by the file is shown, and the duel may start or be aborted.
        case ShadowVerdict::Accepted:
            MarkReadComplete();
            txtOpponent->setText(ToQt(load.Opponent));
            cmdOK->setEnabled(true);
            cmdAbort->setEnabled(true);
            return;
        }
    });
}

void ShadowLoadScreen::MarkReadComplete() {
    lblLoad->setText(ReadComplete);
    SetForeColor(lblLoad, VbBlack);
    QFont font = lblLoad->font();
    font.setBold(true);
    font.setUnderline(false);
    lblLoad->setFont(font);
}

void ShadowLoadScreen::lblLoadSaved_Click() {
    // The flag steers lblLoad_Click to the saved path for this one read; clearing it afterwards
    // sends the next plain click back to the dialog.
    UseSavedPath = true;
    lblLoad_Click();
    UseSavedPath = false;
}

void ShadowLoadScreen::lblSavePath_Click() {
    frmSavedFileLoc::Ask(screens_, kind_.file);
    // After the modal screen closes, a newly saved path that exists can be loaded at once.
    OfferSavedPath();
}

void ShadowLoadScreen::cmdOK_Click() {
    // Naming the board before Unload keeps Form_Unload from reopening the game setup.
    world_.CurrentForm = ScreenKey::Gameboard;
    screens_.show<frmGameboard>();
    Unload();
}

void ShadowLoadScreen::cmdBack_Click() {
    world_.CurrentForm = ScreenKey::GameType;
    screens_.show<frmGameType>();
    Unload();
}

// "Abort", as its tool tip says: back to the main menu.
void ShadowLoadScreen::cmdAbort_Click() {
    // Naming Main before Unload keeps Form_Unload from showing the game setup as well.
    world_.CurrentForm = ScreenKey::Main;
    Unload();
    screens_.ShowMainMenu(true);
}

void ShadowLoadScreen::Form_Unload(bool&) {
    // Only the player's close finds the screen's own name still current; every way on has named the
    // next screen.
    if (world_.CurrentForm != *kind_.key)
        return;
    // The player's close returns to the game setup.
    world_.CurrentForm = ScreenKey::GameType;
    screens_.show<frmGameType>();
}

} // namespace mk
