/*
 * Collects the two addresses of a shadow duel before the board opens: the opponent's in box 1 and
 * the player's own in box 2. Form_Load fills both lists with the remembered addresses and puts the
 * last ones used in the boxes. "Let's Play!" checks each box, stores both addresses in the world
 * and the memory record, adds them to the remembered list, sets the creator's game type and
 * address in the shadow record, and opens the board. Form_Unload returns to the game setup unless
 * the board or the shutdown screen comes next.
 */
#include "gui/game/shadow/frmShadowCreate.h"

#include <QLineEdit>

#include "core/platform/CodePage.h"
#include "core/platform/Messages.h"
#include "core/records/RememberedAddresses.h"
#include "core/records/Words.h"
#include "core/records/World.h"
#include "core/util/Text.h"
#include "gui/game/frmGameType.h"
#include "gui/game/frmGameboard.h"
#include "gui/game/shadow/ShadowAddress.h"
#include "gui/widgets/Controls.h"
#include "gui/widgets/Screens.h"

namespace mk {
namespace {

const char* const Explanation =
    "Your game will be recorded. After you complete your game it will be sent to the opponent of your "
    "choice (e-mail destination). Your opponent will then play against your recorded game. Once your "
    "opponent has completed the game their competitive record will reflect if they won or lost. The game "
    "will be automatically sent back to you (your e-mail address). You will be required to upload the "
    "results to view how your opponent fared. Your competitive record will be updated and the game will "
    "be complete.";

constexpr unsigned int PaleRed = 0xC0C0FF;

} // namespace

frmShadowCreate::frmShadowCreate(World& world, Screens& screens)
    : Form("frmShadowCreate", "Shadow Player - Create - Configuration", 6060, 4500), world_(world),
      screens_(screens) {
    NewLabel(this, "Label1", "E-mail Destination", {240, 285, 1800, 285});
    NewLabel(this, "Label2", "Your E-mail Address", {240, 705, 1800, 285});
    // The boxes are numbered 1 and 2 and stacked 420 twips apart.
    for (int k = 1; k <= 2; ++k)
        cboEmail[k] =
            NewAddressBox(this, QString("cboEmail_%1").arg(k), {2160, 240 + (k - 1) * 420, 3600, 315});
    Label3 = NewLabel(this, "Label3", Explanation, {240, 1140, 5520, 1920}, {.wordWrap = true});
    Label3->setAutoFillBackground(true);
    SetBackColor(Label3, VbWhite);
    Label4 =
        NewLabel(this, "Label4", "Both computers must be able to send e-mail or game data will not be sent.",
                 {240, 3180, 5520, 435}, {.align = Qt::AlignCenter, .wordWrap = true});
    Label4->setAutoFillBackground(true);
    SetBackColor(Label4, PaleRed);
    cmdOK = NewButton(this, "cmdOK", "Let's Play!", {1140, 3780, 1680, 495}, "Let's Play");
    cmdBack = NewButton(this, "cmdBack", "Go Back", {3060, 3780, 1680, 495}, "Go Back To Menu");

    connect(cmdOK, &QPushButton::clicked, this, [this] { WithErrorStop([this] { cmdOK_Click(); }); });
    // "Go Back" only unloads; Form_Unload then returns to the game setup.
    connect(cmdBack, &QPushButton::clicked, this, [this] { Unload(); });
}

void frmShadowCreate::Form_Load() {
    // The boxes are filled only while this screen is the current one.
    if (world_.CurrentForm != ScreenKey::ShadowCreate)
        return;
    const MemoryRecord& memory = world_.store.Memory;
    for (int k = 1; k <= 2; ++k) {
        // The seven recent slots fill each list in slot order, skipping blanks, so both boxes get
        // the same list.
        for (std::size_t slot = MemoryField::RecentEmail1; slot <= MemoryField::RecentEmail7; ++slot)
            if (!IsBlank(memory[slot]))
                cboEmail[k]->addItem(ToQt(memory[slot]));
        // With no entry selected, a box stays empty unless a last-used address is set below.
        cboEmail[k]->setCurrentIndex(-1);
    }
    if (!IsBlank(memory[MemoryField::LastOpponentEmail]))
        cboEmail[1]->setEditText(ToQt(memory[MemoryField::LastOpponentEmail]));
    if (!IsBlank(memory[MemoryField::LastOwnEmail]))
        cboEmail[2]->setEditText(ToQt(memory[MemoryField::LastOwnEmail]));
}

void frmShadowCreate::cmdOK_Click() {
    // Slot 0 is unused, so that the slots match the box numbers.
    std::array<std::string, 3> address;
    // Box 1 is checked first; the first refusal stops here with nothing stored.
    for (int k = 1; k <= 2; ++k) {
        const std::optional<std::string> typed = TypedAddress(cboEmail[k]);
        if (!typed)
            return;
        address[static_cast<std::size_t>(k)] = *typed;
    }
    MemoryRecord& memory = world_.store.Memory;
    world_.OpponentEmail = address[1];
    world_.OwnEmail = address[2];
    memory[MemoryField::LastOpponentEmail] = address[1];
    memory[MemoryField::LastOwnEmail] = address[2];
    // When WithErrorExit reports false, the board does not open, although the addresses set above
    // stay stored.
    if (!WithErrorExit([this] { RememberShadowEmailAddress(); }))
        return;
    // This comes after the addresses are set, since CreatorEmail is taken from the OwnEmail just
    // stored.
    world_.store.Shadow.CreatorGameType = world_.GameType;
    world_.store.Shadow.CreatorEmail = world_.OwnEmail;
    // Naming the board before Unload keeps Form_Unload from reopening the game setup.
    world_.CurrentForm = ScreenKey::Gameboard;
    screens_.show<frmGameboard>();
    Unload();
}

void frmShadowCreate::RememberShadowEmailAddress() {
    MemoryRecord& memory = world_.store.Memory;
    RememberAddress(memory, memory[MemoryField::LastOpponentEmail]);
    RememberAddress(memory, memory[MemoryField::LastOwnEmail]);
}

void frmShadowCreate::Form_Unload(bool&) {
    // The board or the saving screen is on its way: the setup is not shown again.
    if (world_.CurrentForm == ScreenKey::Gameboard || world_.CurrentForm == ScreenKey::ShutdownError)
        return;
    // CurrentForm names the game setup while that screen is shown, and Main once the show returns.
    world_.CurrentForm = ScreenKey::GameType;
    screens_.show<frmGameType>();
    world_.CurrentForm = ScreenKey::Main;
}

} // namespace mk
