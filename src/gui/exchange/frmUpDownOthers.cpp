#include "gui/exchange/frmUpDownOthers.h"

#include "core/records/Words.h"
#include "core/records/World.h"
#include "gui/exchange/UpDownLook.h"
#include "gui/help/OpenHelp.h"
#include "gui/widgets/Controls.h"
#include "gui/widgets/Screens.h"

namespace mk {
namespace {

constexpr int ScreenWidth = 6360;
constexpr int ScreenHeight = 5280;

} // namespace

frmUpDownOthers::frmUpDownOthers(World& world, Screens& screens)
    : Form("frmUpDownOthers", " Upload/Download With Others", ScreenWidth, ScreenHeight), world_(world),
      screens_(screens) {
    CommonDialog1.owner = this;
    // The wait labels lie in the load area, below its links.
    wait_ = new UpDownWait(*this);
    PlaceTwips(wait_, 240, 1380, 3000, 555);
    load_ = new UpDownLoadPanel(this, world_, CommonDialog1, *wait_);
    PlaceTwips(load_, 240, 120, 5880, 1545);
    Frame1 = new QFrame(this);
    Frame1->setObjectName("Frame1");
    Frame1->setFrameShape(QFrame::HLine);
    PlaceTwips(Frame1, 120, 2100, ScreenWidth - 240, 30);
    save_ = new UpDownSavePanel(this, world_, CommonDialog1, *wait_);
    PlaceTwips(save_, 240, 2280, 3000, 2685);
    send_ = new UpDownSendPanel(*this, world_, CommonDialog1);
    PlaceTwips(send_, 3480, 2340, 2640, 1380);
    lblHelp = NewLinkLabel(this, "lblHelp", "Help", {5520, 4800, 600, LinkHeight});
    ConnectHelp(lblHelp, screens_, HelpCaller::UpDownOthers, true);
    ConnectHandlers();
}

void frmUpDownOthers::ConnectHandlers() {
    const QComboBox* lists[] = {load_->PlayerBox(), save_->PlayerBox()};
    for (int i = 0; i <= 1; ++i)
        connect(lists[i], &QComboBox::currentIndexChanged, this,
                [this, i] { WithErrorStop([&] { cboPlayer_Click(i); }); });
}

// ---- Opening and closing -------------------------------------------------------------------------

void frmUpDownOthers::Form_Load() {
    load_->ShowNothingLoaded();
    save_->optSaveOption_Click(1);
    send_->ShowRememberedAddresses();
}

void frmUpDownOthers::Form_Unload(bool&) {
    world_.CurrentForm = ScreenKey::Main;
    screens_.RefreshMainMenu();
}

// ---- The player lists ----------------------------------------------------------------------------

void frmUpDownOthers::cboPlayer_Click(int index) {
    cboPlayer_Change(index);
}

void frmUpDownOthers::cboPlayer_Change(int) {
    // Both kinds stay available whoever is shown: "<Everybody>", shown after every change of kind,
    // has no records of his own, and a kind offered only for the shown player's records would lock
    // the kind until a single player was chosen.
    save_->OfferBothKinds();
}

} // namespace mk
