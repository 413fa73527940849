/*
 * Creates a player from four boxes: the name, the computer, the password and the password again.
 * Keys typed into the name and computer boxes are checked as they arrive. OK then checks the
 * roster's room, the name, the computer and the password in that order and stops at the first
 * refusal; only after that is the player written. Loading fills and locks the computer box once
 * the store holds a host name, and unloading returns CurrentForm to the main menu.
 */
#include "gui/roster/frmAdd.h"

#include <QKeyEvent>
#include <algorithm>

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

const std::string InvalidCharacterMessage =
    "You have entered an invalid character! The character range available to you is: " + NewLines(1) +
    "0 to 9, a to z, A to Z, [backspace], [underscore], [dash]";

constexpr int Rows = 4;

// Keys that move the focus, delete or leave the screen rather than type a character.
bool IsEditingKey(int key) {
    // These keys can carry text of their own, such as a tab or carriage-return character, which
    // the character check would otherwise refuse.
    return key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Return || key == Qt::Key_Enter ||
           key == Qt::Key_Escape || key == Qt::Key_Delete;
}

// The code-page text of a box whose text has passed StorableText.
std::string Typed(const QLineEdit* box) {
    return FromQt(box->text()).value_or(std::string());
}

} // namespace

frmAdd::frmAdd(World& world, Screens& screens)
    : Form("frmAdd", " Add A Player", RosterScreenWidth, RosterScreenHeight(Rows)), world_(world),
      screens_(screens) {
    txtPlayer = NewTextBox(this, "txtPlayer", RosterRow(this, 0, "New Player"), MostNameCharacters);
    txtComputer = NewTextBox(this, "txtComputer", RosterRow(this, 1, "Computer"), 10);
    // Only slots 1 and 2 are used, so slot 0 stays null.
    txtPassword[1] = NewPasswordBox(this, "txtPassword_1", RosterRow(this, 2, "Password"));
    txtPassword[2] = NewPasswordBox(this, "txtPassword_2", RosterRow(this, 3, "Password Again"));
    cmdOK = NewRosterButton(this, "cmdOK", "OK", Rows, 0);
    cmdOK->setDefault(true); // Enter in a box presses OK
    cmdClear = NewRosterButton(this, "cmdClear", "Clear", Rows, 1);
    ConnectHelp(NewHelpLink(this, Rows), screens_, HelpCaller::Add, true);

    // Only these two boxes get the character filter; the password boxes take any key.
    txtPlayer->installEventFilter(this);
    txtComputer->installEventFilter(this);
    connect(cmdOK, &QPushButton::clicked, this, [this] { WithErrorStop([this] { cmdOK_Click(); }); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    txtPlayer->setFocus();
}

void frmAdd::Form_Load() {
    const std::string& hostName = world_.store.Vitals[VitalsField::HostName];
    // Once the store holds a host name, the computer box shows it and can't be changed, so
    // RefusedComputer checks that stored name.
    if (!IsBlank(hostName)) {
        txtComputer->setText(ToQt(hostName));
        txtComputer->setEnabled(false);
    }
}

void frmAdd::Form_Unload(bool&) {
    world_.CurrentForm = ScreenKey::Main;
}

bool frmAdd::eventFilter(QObject* watched, QEvent* event) {
    // The check looks at each key's text, so a paste gets past it; that is why RefusedName checks
    // the characters again.
    if ((watched == txtPlayer || watched == txtComputer) && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // A key passes when it has no text, when it is an editing key, or when every character of
        // its text is a name character. For example, a letter passes, while a character outside
        // the listed range brings the beeps and the message.
        if (!text.isEmpty() && !IsEditingKey(key->key()) &&
            !std::all_of(text.begin(), text.end(), [](QChar ch) { return IsNameCharacter(ch.unicode()); })) {
            Beep();
            Beep();
            MsgBox(InvalidCharacterMessage, "Error!", MsgIcon::Critical);
            return true; // the key is dropped
        }
    }
    return Form::eventFilter(watched, event);
}

void frmAdd::cmdClear_Click() {
    txtPlayer->clear();
    txtPassword[1]->clear();
    txtPassword[2]->clear();
    txtPlayer->setFocus();
}

void frmAdd::cmdOK_Click() {
    // The roster's room is checked before any box, so no entry is refused when nothing could be
    // added anyway.
    if (RosterFull(world_.store)) {
        MsgBox(RosterFullMessage, "Error!", MsgIcon::Critical);
        return;
    }
    // The || stops at the first refusal, so only one message shows, for the first box in the order
    // name, computer, password.
    if (RefusedName() || RefusedComputer() || RefusedPassword())
        return;
    // He is in the roster before the box tells him so: a session that ends while it is up saves him.
    const bool administrator = NextPlayerIsAdministrator(world_.store);
    if (administrator)
        MakeAdministrator(world_.store, Typed(txtPlayer), Typed(txtPassword[1]), Typed(txtComputer));
    AddPlayer(world_.store, Typed(txtPlayer), Typed(txtPassword[1]));
    Welcome(administrator);
    screens_.RefreshMainMenu();
    world_.CurrentForm = ScreenKey::Main;
    Unload();
}

bool frmAdd::RefusedName() {
    // The order decides the message. An unstorable name is refused first, then a name already in
    // the roster, then a blank one, and then one with characters a new name may not use.
    const std::optional<std::string> name = StorableText(txtPlayer->text());
    if (!name)
        RefuseEntry(UnstorableTextMessage, txtPlayer);
    else if (NameTaken(world_.store, *name))
        RefuseEntry("That name has already been used. Please enter another one!", txtPlayer);
    else if (IsBlank(*name))
        RefuseEntry("Please enter a valid player name!", txtPlayer);
    else if (!IsCreatableName(*name)) // pasted past the key filter: held to the same characters
        RefuseEntry(InvalidCharacterMessage, txtPlayer);
    else
        return false;
    // Reached only after a refusal; the else branch above has already returned false.
    return true;
}

bool frmAdd::RefusedComputer() {
    // When the box is locked, this checks the stored host name that Form_Load put there.
    const std::optional<std::string> computer = StorableText(txtComputer->text());
    if (!computer)
        RefuseEntry(UnstorableTextMessage, txtComputer);
    else if (IsBlank(*computer))
        RefuseEntry("Please enter a valid computer name!", txtComputer);
    else
        return false;
    return true;
}

bool frmAdd::RefusedPassword() {
    // AcceptedNewPassword shows its own message, so this only turns its result into a refusal
    // flag.
    return !AcceptedNewPassword(world_.store, txtPassword[1], txtPassword[2]);
}

void frmAdd::Welcome(bool administrator) {
    // A player just made administrator gets the first message; any other player gets the second,
    // which names the administrator stored in Vitals.
    if (administrator) {
        MsgBox("You will be designated as the administrator/owner of this application." + NewLines(1) +
                   "Therefore you can delete any player you want and delete any file you want!",
               "Administrator", MsgIcon::Information);
    } else {
        MsgBox("You have been added to the roster. It is important to remember your password. " +
                   NewLines(1) +
                   "The password is used therefore no other player can play under your name, unless you give "
                   "them your password!" +
                   NewLines(1) + "In addition no other player can delete you besides yourself and " +
                   world_.store.Vitals[VitalsField::AdminName] + ".",
               "New Player Added, GO PLAY!", MsgIcon::Information);
    }
}

} // namespace mk
