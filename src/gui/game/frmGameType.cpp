/*
 * Runs the game-setup screen: four type rows, each with count buttons or shadow steps, and four
 * seats, each with a player list and a password box. Form_Load fills the lists and presets the
 * choice and seats from the remembered game. Every type, count or step click goes through
 * UpdateGameTypeControls, which asks ChooseGame for the number of seats and enables that many.
 * Passwords carry from seat to seat through PasswordGiver and PasswordTakers, and "Let's Play!"
 * hands the seats to LetsPlay, then opens the next screen or shows the refusal.
 */
#include "gui/game/frmGameType.h"

#include <QButtonGroup>
#include <QEvent>
#include <QKeyEvent>

#include "core/platform/CodePage.h"
#include "core/platform/Messages.h"
#include "core/records/Words.h"
#include "core/records/World.h"
#include "core/shadow/ShadowSetup.h"
#include "core/util/Text.h"
#include "gui/game/frmGameboard.h"
#include "gui/game/shadow/frmShadowComplete.h"
#include "gui/game/shadow/frmShadowCreate.h"
#include "gui/game/shadow/frmShadowPlay.h"
#include "gui/help/OpenHelp.h"
#include "gui/widgets/Controls.h"
#include "gui/widgets/Look.h"
#include "gui/widgets/Screens.h"

namespace mk {
namespace {

// The row index matches optGame's index, so entry 0 is blank and rows run 1 to 4.
struct TypeRow {
    std::string caption;
    const char* description;
};
const TypeRow TypeRows[5] = {
    {"", ""},
    {GameKind::Practice,
     "This is a good way to learn how to play by experimenting and not being penalized for it. "
     "Statistics will not be recorded while you play in Practice mode. You also won't gain any "
     "experience or skill levels."},
    {GameKind::SelfChallenge,
     "This is a way to challenge yourself. Statistics, experience, and skill levels will be recorded."},
    {GameKind::Competition,
     "Play against others to boost your competition record. Statistics, experience, and "
     "skill levels will be recorded."},
    {"Shadow Opponent", "Play against others from any location via e-mail. Statistics, experience, and skill "
                        "levels will be recorded."},
};

constexpr unsigned int LightYellow = 0xC0FFFF;
constexpr unsigned int ButtonFace = 0x8000000F;

// The frame sits 60 above its row's top, right of the type captions; tops 180, 780, 1380 and 1980
// match the type rows.
QGroupBox* CountFrame(QWidget* parent, const char* name, int top) {
    auto* frame = new QGroupBox(parent);
    frame->setObjectName(name);
    PlaceTwips(frame, 3000, top - 60, 3660, 540);
    return frame;
}

// Slots are 840 apart: slot 0 at 180, slot 3 at 180 + 3 × 840 = 2700.
OptionButton* CountButton(QGroupBox* frame, const QString& name, const QString& caption, int slot) {
    auto* button = new OptionButton(frame, name, caption);
    PlaceTwips(button, 180 + slot * 840, 150, 780, 285);
    return button;
}

} // namespace

frmGameType::frmGameType(World& world, Screens& screens)
    : Form("frmGameType", " Play MirraboKelavro", 6840, 5610), world_(world), screens_(screens) {
    BuildTypeRows();
    BuildSeatRows();
    BuildButtons();
    ConnectHandlers();
}

void frmGameType::BuildTypeRows() {
    // Qt takes every radio button anywhere below the screen for one set with the type buttons, the
    // count buttons in the frames too: a click on the selected type would then clear it. A group of
    // their own keeps one type selected.
    auto* types = new QButtonGroup(this);
    // Rows are 600 apart: row 4 starts at 180 + 3 × 600 = 1980.
    for (int i = 1; i <= 4; ++i) {
        const int top = 180 + (i - 1) * 600;
        optGame[i] = new OptionButton(this, QString("optGame_%1").arg(i));
        types->addButton(optGame[i]);
        PlaceTwips(optGame[i], 240, top + 60, 300, 255);
        lblGame[i] = NewLinkLabel(this, QString("lblGame_%1").arg(i), ToQt(TypeRows[i].caption),
                                  {600, top, 2280, 375}, {.pointSize = 12}, "Click for more info");
    }
    fraPractice = CountFrame(this, "fraPractice", 180);
    fraSelfChallenge = CountFrame(this, "fraSelfChallenge", 780);
    fraCompetition = CountFrame(this, "fraCompetition", 1380);
    Frame2 = CountFrame(this, "Frame2", 1980);
    // optPra and optSel use indexes 1 to 4 in slots 0 to 3; optCom uses indexes 2 to 4 in slots 0
    // to 2, so its lower slots stay null.
    for (int n = 1; n <= 4; ++n) {
        optPra[n] = CountButton(fraPractice, QString("optPra_%1").arg(n), QString::number(n), n - 1);
        optSel[n] = CountButton(fraSelfChallenge, QString("optSel_%1").arg(n), QString::number(n), n - 1);
    }
    for (int n = 2; n <= 4; ++n)
        optCom[n] = CountButton(fraCompetition, QString("optCom_%1").arg(n), QString::number(n), n - 2);
    // The shadow steps have words for captions: three wider slots across the frame.
    optCreate = CountButton(Frame2, "optCreate", "Create", 0);
    optPlay = CountButton(Frame2, "optPlay", "Play", 1);
    optComplete = CountButton(Frame2, "optComplete", "Complete", 2);
    // The steps are placed again, 1170 wide from 120: Create at 120, Play at 1290, Complete at
    // 2460.
    int slot = 0;
    for (OptionButton* step : {optCreate, optPlay, optComplete})
        PlaceTwips(step, 120 + 1170 * slot++, 150, 1170, 285);

    // The state every opening starts from; set before the handlers listen.
    optGame[2]->setChecked(true);
    optPra[1]->setChecked(true);
    optSel[1]->setChecked(true);
    optCom[2]->setChecked(true);
    optCreate->setChecked(true);

    Frame1 = new QFrame(this);
    Frame1->setObjectName("Frame1");
    Frame1->setFrameShape(QFrame::HLine);
    PlaceTwips(Frame1, 120, 2640, 6600, 30);
}

void frmGameType::BuildSeatRows() {
    // Seat rows are 450 apart, below the divider at 2640: seat 4 starts at 2820 + 3 × 450 = 4170.
    for (int k = 1; k <= 4; ++k) {
        const int top = 2820 + (k - 1) * 450;
        NewLabel(this, {}, QString("Player %1").arg(k), {240, top + 45, 900, 255});
        cboPlayer[k] = NewDropDownList(this, QString("cboPlayer_%1").arg(k), {1200, top, 2400, 315});
        NewLabel(this, {}, "Password", {3840, top + 45, 900, 255});
        txtPassword[k] =
            NewPasswordBox(this, QString("txtPassword_%1").arg(k), {4800, top, 1560, 315}, "Password");
        // The filter watches key presses so that a password typed by the player can be told from
        // one copied in by code.
        txtPassword[k]->installEventFilter(this);
        // Only seat 1 is open until UpdateGameTypeControls sets the number of seats.
        const bool first = k == 1;
        cboPlayer[k]->setEnabled(first);
        txtPassword[k]->setEnabled(first);
    }
    SetBackColor(cboPlayer[1], LightYellow);
    SetBackColor(txtPassword[1], LightYellow);
}

void frmGameType::BuildButtons() {
    cmdOK = NewButton(this, "cmdOK", "Let's Play!", {1320, 4800, 1680, 495}, "Let's Play");
    cmdOK->setDefault(true);
    cmdBack = NewButton(this, "cmdBack", "Go Back", {3240, 4800, 1680, 495}, "Go Back To Menu");
    lblHelp = NewLinkLabel(this, "lblHelp", "Help", {5520, 4920, 600, 285});
}

void frmGameType::ConnectHandlers() {
    for (int i = 1; i <= 4; ++i) {
        connect(optGame[i], &OptionButton::Click, this,
                [this, i] { WithErrorStop([&] { optGame_Click(i); }); });
        connect(lblGame[i], &ClickLabel::clicked, this,
                [this, i] { WithErrorStop([&] { lblGame_Click(i); }); });
        // No count is passed; SelectedButtons later reads which count button is checked.
        connect(optPra[i], &OptionButton::Click, this, [this] { WithErrorStop([&] { optPra_Click(); }); });
        connect(optSel[i], &OptionButton::Click, this,
                [this, i] { WithErrorStop([&] { optSel_Click(i); }); });
        connect(cboPlayer[i], &QComboBox::currentIndexChanged, this,
                [this, i] { WithErrorStop([&] { cboPlayer_Click(i); }); });
        connect(txtPassword[i], &QLineEdit::textChanged, this, [this, i] { txtPassword_Change(i); });
    }
    for (int n = 2; n <= 4; ++n)
        connect(optCom[n], &OptionButton::Click, this, [this] { WithErrorStop([&] { optCom_Click(); }); });
    for (OptionButton* shadow : {optCreate, optPlay, optComplete})
        connect(shadow, &OptionButton::Click, this, [this] { WithErrorStop([&] { optShadow_Click(); }); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdBack, &QPushButton::clicked, this, [this] { Unload(); });
    ConnectHelp(lblHelp, screens_, HelpCaller::GameType, false);
}

// ---- Loading -------------------------------------------------------------------------------------

void frmGameType::Form_Load() {
    // Setup runs only when the screen was opened under its own key. Because CurrentForm is then
    // set to Main, a later load skips this and does not add the list items a second time.
    if (world_.CurrentForm != ScreenKey::GameType)
        return;
    const std::vector<std::string> choices = SeatChoices(world_.store);
    for (int k = 1; k <= 4; ++k) {
        for (const std::string& choice : choices)
            cboPlayer[k]->addItem(ToQt(choice), ToQt(choice));
        // Index -1 leaves each list with no selection until SetSeat picks one.
        cboPlayer[k]->setCurrentIndex(-1);
    }
    world_.CurrentForm = ScreenKey::Main; // closing the window from now on returns to the main menu
    std::optional<std::string> rememberedNumber;
    if (PresetGame(world_)) {
        PresetTypeAndNumber();
        rememberedNumber = world_.NumberOfPlayers;
    }
    const SeatPreset preset = PresetSeats(world_.store, rememberedNumber);
    // SetSeat throws when a preset name is missing from the list.
    for (int k = 1; k <= 4; ++k)
        SetSeat(k, preset.players[static_cast<std::size_t>(k)]);
    if (preset.passwordFirst)
        txtPassword[1]->setFocus();
}

void frmGameType::PresetTypeAndNumber() {
    // Selecting a button rewrites GameType and NumberOfPlayers, so every button is known before any
    // is set.
    const SetupButtons buttons = ButtonsForGame(world_.GameType, world_.NumberOfPlayers);
    // Row 0 means ButtonsForGame matched no row.
    if (buttons.row == 0) {
        // A type this screen does not know: the game in hand follows the choice the screen shows.
        UpdateGameTypeControls();
        return;
    }
    optGame[buttons.row]->setChecked(true);
    // The shadow row takes a step rather than a count, and a count of 0 leaves the count buttons
    // as they are.
    if (buttons.row == SetupRow::Shadow)
        ShadowSteps()[buttons.step]->setChecked(true);
    else if (buttons.count != 0)
        CountButtons(buttons.row)[buttons.count]->setChecked(true);
}

void frmGameType::Form_Unload(bool&) {
    // The help screen names the setup's help key while it loads; a close that finds it still there
    // is the player's close all the same.
    if (world_.CurrentForm != ScreenKey::Main &&
        world_.CurrentForm != ScreenKey::HelpOver(ScreenKey::GameType))
        return;
    screens_.ShowMainMenu(true);
}

// ---- Type, number and seats ----------------------------------------------------------------------

void frmGameType::optGame_Click(int index) {
    UpdateGameTypeControls();
    // Only one caption stays orange: any earlier one turns back to blue.
    for (int i = 1; i <= 4; ++i)
        if (ForeColor(lblGame[i]) == VbOrange)
            SetForeColor(lblGame[i], VbBlue);
    SetForeColor(lblGame[index], VbOrange);
}

void frmGameType::optPra_Click() {
    // The count buttons sit outside the type buttons' group, so their row's type button is checked
    // here directly.
    optGame[1]->setChecked(true);
    UpdateGameTypeControls();
}

void frmGameType::optSel_Click(int index) {
    optGame[2]->setChecked(true);
    // With seat 1 named, seats 2 up to the chosen count get the same player; for example, count 3
    // fills seats 2 and 3. This happens before UpdateGameTypeControls, so the password carry-over
    // there sees them.
    const std::string first = SeatText(1);
    if (!IsBlank(first))
        for (int k = 2; k <= index; ++k)
            SetSeat(k, first);
    UpdateGameTypeControls();
}

void frmGameType::optCom_Click() {
    optGame[3]->setChecked(true);
    UpdateGameTypeControls();
}

void frmGameType::optShadow_Click() {
    optGame[4]->setChecked(true);
    UpdateGameTypeControls();
}

void frmGameType::lblGame_Click(int index) {
    MsgBox(TypeRows[index].description, TypeRows[index].caption, MsgIcon::Information);
}

void frmGameType::UpdateGameTypeControls() {
    WithErrorExit([&] {
        // ChooseGame gives the number of seats; 0 ends the update and leaves the controls as they
        // were.
        const int n = ChooseGame(world_, SelectedButtons());
        if (n == 0)
            return;
        for (int k = 1; k <= 4; ++k) {
            const bool inPlay = k <= n;
            cboPlayer[k]->setEnabled(inPlay);
            txtPassword[k]->setEnabled(inPlay);
            SetBackColor(txtPassword[k], inPlay ? VbWhite : ButtonFace);
        }
        for (int k = 1; k <= 4; ++k)
            if (PasswordForgotten(n, k))
                txtPassword[k]->clear();
        // Seats 2 to n run the carry-over again, since the seats in play have changed.
        for (int k = 2; k <= n; ++k)
            cboPlayer_Click(k);
    });
}

SetupButtons frmGameType::SelectedButtons() const {
    // Gives the first checked index from 1 upwards, skipping null slots, or 0 when nothing is
    // checked.
    auto first = [](const auto& buttons) {
        for (int i = 1; i < static_cast<int>(buttons.size()); ++i)
            if (buttons[i] && buttons[i]->isChecked())
                return i;
        return 0;
    };
    SetupButtons buttons;
    buttons.row = first(optGame);
    // A count is read only for the three counting rows; the shadow step is read for any row.
    if (buttons.row >= SetupRow::Practice && buttons.row <= SetupRow::Competition)
        buttons.count = first(CountButtons(buttons.row));
    buttons.step = first(ShadowSteps());
    return buttons;
}

const std::array<OptionButton*, 5>& frmGameType::CountButtons(int row) const {
    // Any row other than Practice or Self Challenge gives optCom; the callers ask only for
    // counting rows.
    return row == SetupRow::Practice ? optPra : row == SetupRow::SelfChallenge ? optSel : optCom;
}

// ---- Password carry-over -------------------------------------------------------------------------

void frmGameType::cboPlayer_Click(int index) {
    // PasswordGiver gives 0 when no seat passes its password on.
    if (const int giver = PasswordGiver(Seats(), index))
        txtPassword[index]->setText(txtPassword[giver]->text());
}

bool frmGameType::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        // Enter presses "Let's Play!" and Tab moves on: neither is typed into the box.
        const auto* press = static_cast<QKeyEvent*>(event);
        const int key = press->key();
        // Only a key that produces text and is not Enter or Tab counts as typing.
        const bool typed = !press->text().isEmpty() && key != Qt::Key_Return && key != Qt::Key_Enter &&
                           key != Qt::Key_Tab && key != Qt::Key_Backtab;
        // The filter sees the press before the box handles it, so the flag is set before that
        // box's textChanged runs.
        for (int k = 1; k <= 4; ++k)
            if (watched == txtPassword[k] && typed)
                PasswordTyped = true;
    }
    return Form::eventFilter(watched, event);
}

void frmGameType::txtPassword_Change(int index) {
    WithErrorExit([&] {
        if (!PasswordTyped)
            return;
        // Cleared before copying, so the copies made here pass nothing on themselves.
        PasswordTyped = false;
        // Each setText fires textChanged on the receiving box, which then returns at once because
        // the flag has already been cleared.
        for (int i : PasswordTakers(Seats(), index))
            txtPassword[i]->setText(txtPassword[index]->text());
    });
}

// ---- Let's Play! ---------------------------------------------------------------------------------

void frmGameType::cmdOK_Click() {
    WithErrorExit([&] {
        SetupStart start = LetsPlay(world_, Seats());
        // The shadow check runs only when LetsPlay raised no refusal.
        if (!start.refusal)
            start.refusal = RefusedShadowPlayer(world_);
        if (start.refusal) {
            Refuse(*start.refusal);
            return;
        }
        switch (start.next) {
        // Stay keeps this screen open without unloading it.
        case SetupNext::Stay:
            return;
        case SetupNext::Gameboard:
            OpenNext<frmGameboard>(ScreenKey::Gameboard);
            break;
        case SetupNext::ShadowCreate:
            OpenNext<frmShadowCreate>(ScreenKey::ShadowCreate);
            break;
        case SetupNext::ShadowPlay:
            OpenNext<frmShadowPlay>(ScreenKey::ShadowPlay);
            break;
        case SetupNext::ShadowComplete:
            OpenNext<frmShadowComplete>(ScreenKey::ShadowComplete);
            break;
        }
    });
}

template <class Next> void frmGameType::OpenNext(const std::string& key) {
    // The key is set before the next screen shows, and before Unload so that Form_Unload does not
    // return to the main menu.
    world_.CurrentForm = key;
    screens_.show<Next>();
    Unload();
}

void frmGameType::Refuse(const SetupRefusal& refusal) {
    if (!refusal.text.empty())
        MsgBox(refusal.text, refusal.title, refusal.icon);
    // Focus goes to the control named by the refusal; a password's text is selected so it can be
    // typed over.
    if (refusal.control == SetupControl::Password) {
        txtPassword[refusal.seat]->setFocus();
        txtPassword[refusal.seat]->selectAll();
    } else if (refusal.control == SetupControl::PlayerList) {
        cboPlayer[refusal.seat]->setFocus();
    }
}

// ---- Seats ---------------------------------------------------------------------------------------

std::string frmGameType::SeatText(int seat) const {
    const int index = cboPlayer[seat]->currentIndex();
    // A seat with no selection gives an empty name.
    if (index < 0)
        return {};
    // The item's data is read, which Form_Load stored as the same string as its caption.
    return FromQt(cboPlayer[seat]->itemData(index).toString()).value_or(std::string());
}

void frmGameType::SetSeat(int seat, const std::string& text) {
    const int index = cboPlayer[seat]->findData(ToQt(text));
    // A name missing from the list raises a run-time error instead of leaving the seat unchanged.
    if (index < 0)
        throw RunTimeError("Invalid property value");
    cboPlayer[seat]->setCurrentIndex(index);
}

SetupSeats frmGameType::Seats() const {
    SetupSeats seats;
    for (int k = 1; k <= 4; ++k)
        seats[static_cast<std::size_t>(k)] = {SeatText(k), FromQt(txtPassword[k]->text()), SeatInPlay(k)};
    return seats;
}

} // namespace mk
