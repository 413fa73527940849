/*
 * Lists "Overall" and every stored player, preselects the side panel's current choice, and on
 * "Save" stores the picked name as the side-panel player in both the world and the memory record.
 * It then has an open gameboard redraw its side panel.
 */
#include "gui/game/frmGameboardChoice.h"

#include "core/platform/CodePage.h"
#include "core/records/Words.h"
#include "core/records/World.h"
#include "gui/game/frmGameboard.h"
#include "gui/widgets/Controls.h"
#include "gui/widgets/Screens.h"

namespace mk {

frmGameboardChoice::frmGameboardChoice(World& world, Screens& screens)
    : Form("frmGameboardChoice", {}, 4200, 4080), world_(world), screens_(screens) {
    NewLabel(this, "Label1", "Choose Player Rank and Average You Would Like To See", {240, 120, 3720, 600},
             {.wordWrap = true});
    lstPlayer = new QListWidget(this);
    lstPlayer->setObjectName("lstPlayer");
    PlaceTwips(lstPlayer, 240, 840, 3720, 2520);
    lblSave = NewLinkLabel(this, "lblSave", "Save", {1800, 3540, 720, 285}, {}, "Personal Statistics");
    connect(lblSave, &ClickLabel::clicked, this, [this] { WithErrorStop([this] { lblSave_Click(); }); });
}

void frmGameboardChoice::Form_Load() {
    lstPlayer->addItem(ToQt(OverallChoice));
    const RecordStore& store = world_.store;
    // Players are numbered from 1 up to PlayerCount; with none stored, only "Overall" is listed.
    for (int i = 1; i <= store.PlayerCount; ++i)
        lstPlayer->addItem(ToQt(store.PlayerList[i][PlayerField::Name]));
    const auto chosen = lstPlayer->findItems(ToQt(world_.SidePanelPlayer), Qt::MatchExactly);
    // A remembered name that is no longer in the list leaves no row selected.
    if (!chosen.isEmpty())
        lstPlayer->setCurrentItem(chosen.front());
}

void frmGameboardChoice::lblSave_Click() {
    const QListWidgetItem* item = lstPlayer->currentItem();
    frmGameboard* board = screens_.find<frmGameboard>();
    // With no row selected or no board open, nothing is stored and the screen just closes.
    if (item && board) {
        // Text that FromQt cannot convert is stored as an empty name.
        const std::string player = FromQt(item->text()).value_or(std::string());
        world_.SidePanelPlayer = player;
        world_.store.Memory[MemoryField::LastSidePanelPlayer] = player;
        // Captions first, then the averages for the new choice, then the panel that shows them.
        board->ShowSidePanelPlayer();
        board->CalculateOverallAverage();
        board->UpdateScreenInfo();
    }
    Unload();
}

} // namespace mk
