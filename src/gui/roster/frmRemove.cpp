/*
 * Retires a chosen active player once the typed password passes and the user confirms.
 * RetireQuestion makes the check: an empty result refuses the password, and any other result is
 * the question to ask. Retiring the administrator needs the administrator's password and adds a
 * warning to the question. Every unload refreshes the main menu and returns CurrentForm to it.
 */
#include "gui/roster/frmRemove.h"

#include "core/platform/CodePage.h"
#include "core/platform/Messages.h"
#include "core/records/Roster.h"
#include "core/records/Words.h"
#include "core/util/Text.h"
#include "gui/help/OpenHelp.h"
#include "gui/roster/RosterControls.h"
#include "gui/widgets/Screens.h"
#include "gui/widgets/TypedText.h"

namespace mk {
namespace {

constexpr int Rows = 2;

const std::string DeleteQuestion = "Are you sure you would like to delete this player?";

} // namespace

frmRemove::frmRemove(World& world, Screens& screens)
    : Form("frmRemove", " Retire A Player", RosterScreenWidth, RosterScreenHeight(Rows)), world_(world),
      screens_(screens) {
    cboPlayer = NewDropDownList(this, "cboPlayer", RosterRow(this, 0, "Retire Player"));
    txtPassword = NewPasswordBox(this, "txtPassword", RosterRow(this, 1, "Password"),
                                 "Enter password of player or admin password");
    cmdDelete = NewRosterButton(this, "cmdDelete", "Retire", Rows, 0);
    cmdDelete->setDefault(true); // Enter in the list or the box presses Retire
    cmdClear = NewRosterButton(this, "cmdClear", "Clear", Rows, 1);
    ConnectHelp(NewHelpLink(this, Rows), screens_, HelpCaller::Remove, true);

    // The click needs no wrapper here, because cmdDelete_Click puts its whole body inside
    // WithErrorExit.
    connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    // Clear empties only the password box; the chosen player stays selected.
    connect(cmdClear, &QPushButton::clicked, txtPassword, &QLineEdit::clear);
}

void frmRemove::Form_Load() {
    FillPlayerChoice(cboPlayer, world_.store);
}

void frmRemove::Form_Unload(bool&) {
    world_.CurrentForm = ScreenKey::Main;
    // The menu is refreshed on every unload, whether or not a player was retired.
    screens_.RefreshMainMenu();
}

void frmRemove::cmdDelete_Click() {
    // This button's errors go through WithErrorExit, where the other roster screens' buttons use
    // WithErrorStop.
    WithErrorExit([&] {
        if (!PlayerChosen(cboPlayer)) {
            cboPlayer->setFocus();
            return;
        }
        const std::string name = ChosenPlayer(cboPlayer);
        // A password that can't be converted is compared as empty text.
        const std::string question =
            RetireQuestion(name, FromQt(txtPassword->text()).value_or(std::string()));
        if (question.empty()) {
            RefuseEntry("You have entered an invalid password!", txtPassword);
            return;
        }
        // Any answer but Yes leaves the player as he is and puts the focus back on the list.
        if (MsgBox(question, "Delete?", MsgIcon::Question, MsgButtons::YesNo) != MsgAnswer::Yes) {
            cboPlayer->setFocus();
            return;
        }
        // CurrentForm is set and the screen unloaded only after the player has been retired.
        RetirePlayer(world_.store, name);
        MsgBox("Player has been deleted. A delete is translated as an early RETIREMENT!", "Player Deleted!",
               MsgIcon::Information);
        world_.CurrentForm = ScreenKey::Main;
        Unload();
    });
}

// A worked case: the administrator's password is "a", and player B's own password is "b". For B,
// either "b" or "a" gives DeleteQuestion and anything else gives "". For the administrator's own
// name, only "a" works.
std::string frmRemove::RetireQuestion(const std::string& name, const std::string& password) const {
    const RecordStore& store = world_.store;
    const std::string& adminName = store.Vitals[VitalsField::AdminName];
    const std::string& adminPass = store.Vitals[VitalsField::AdminPass];
    const PlayerRecord& player = store.PlayerList[FindPlayer(store, name)]; // none: a run-time error
    // A blank administrator's password is no administrator: it must not let a blank box retire anyone.
    const bool byAdministrator = !IsBlank(adminPass) && password == adminPass;
    // A player who is not the administrator may be retired with his own password or the
    // administrator's.
    if (name != adminName)
        return byAdministrator || password == player[PlayerField::Password] ? DeleteQuestion : std::string();
    // The administrator can't be retired with his player password alone, and with no
    // administrator's password stored he can't be retired at all.
    if (!byAdministrator)
        return {};
    return "You have admin access. If you decide to delete this player the admin password would be saved "
           "however in the future you will not be able to change it. Therefore it is imperitive that you "
           "remember the password if you do decide to delete this player!" +
           NewLines(1) + DeleteQuestion;
}

} // namespace mk
