#include "gui/roster/frmPassword.h"

#include "core/platform/CodePage.h"
#include "core/platform/Messages.h"
#include "core/records/Roster.h"
#include "core/records/Words.h"
#include "gui/help/OpenHelp.h"
#include "gui/roster/RosterControls.h"
#include "gui/widgets/Screens.h"
#include "gui/widgets/TypedText.h"

namespace mk {
namespace {

constexpr int Rows = 4;

} // namespace

frmPassword::frmPassword(World& world, Screens& screens)
    : Form("frmPassword", " Change Password", RosterScreenWidth, RosterScreenHeight(Rows)), world_(world),
      screens_(screens) {
    cboPlayer = NewDropDownList(this, "cboPlayer", RosterRow(this, 0, "Player"));
    txtPassword[0] = NewPasswordBox(this, "txtPassword_0", RosterRow(this, 1, "Old"), "Old Password");
    txtPassword[1] = NewPasswordBox(this, "txtPassword_1", RosterRow(this, 2, "New"), "New Password");
    txtPassword[2] = NewPasswordBox(this, "txtPassword_2", RosterRow(this, 3, "New Again"),
                                    "Type New Password again to verify");
    cmdSave = NewRosterButton(this, "cmdSave", "Save", Rows, 0);
    // The screen has no default button, and Enter in a box saves nothing: an auto-default button would
    // become the default when the screen opens.
    cmdSave->setAutoDefault(false);
    ConnectHelp(NewHelpLink(this, Rows), screens_, HelpCaller::Password, true);

    connect(cmdSave, &QPushButton::clicked, this, [this] { WithErrorStop([this] { cmdSave_Click(); }); });
}

void frmPassword::Form_Load() {
    FillPlayerChoice(cboPlayer, world_.store);
}

void frmPassword::Form_Unload(bool&) {
    world_.CurrentForm = ScreenKey::Main;
}

void frmPassword::cmdSave_Click() {
    if (!PlayerChosen(cboPlayer)) {
        cboPlayer->setFocus();
        return;
    }
    RecordStore& store = world_.store;
    const std::string name = ChosenPlayer(cboPlayer);
    PlayerRecord& player = store.PlayerList[FindPlayer(store, name)]; // none: a run-time error
    // Only the player's own password opens the change, never the administrator's.
    if (FromQt(txtPassword[0]->text()) != player[PlayerField::Password]) {
        RefuseEntry("You have entered an invalid password!", txtPassword[0]);
        return;
    }
    const std::optional<std::string> password = AcceptedNewPassword(store, txtPassword[1], txtPassword[2]);
    if (!password)
        return;
    if (name == store.Vitals[VitalsField::AdminName])
        store.Vitals[VitalsField::AdminPass] = *password; // the administrator's two passwords stay equal
    player[PlayerField::Password] = *password;
    MsgBox("Your password has been updated!", "Password Change Complete!", MsgIcon::Information);
    world_.CurrentForm = ScreenKey::Main;
    Unload();
}

} // namespace mk
