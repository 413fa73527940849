#include "gui/game/frmGameboardChoice.h"

#include <QLabel>

#include "core/platform/CodePage.h"
#include "core/platform/ProgramEnd.h"
#include "core/records/Words.h"
#include "core/records/World.h"
#include "gui/game/frmGameboard.h"
#include "gui/widgets/Look.h"
#include "gui/widgets/Screens.h"

namespace mk {

frmGameboardChoice::frmGameboardChoice(World& world, Screens& screens) : world_(world), screens_(screens) {
    setObjectName("frmGameboardChoice");
    setWindowTitle(QString());
    setFixedSize(Px(4200), Px(4080));
    auto* label = new QLabel("Choose Player Rank and Average You Would Like To See", this);
    label->setObjectName("Label1");
    label->setWordWrap(true);
    PlaceTwips(label, 240, 120, 3720, 600);
    lstPlayer = new QListWidget(this);
    lstPlayer->setObjectName("lstPlayer");
    PlaceTwips(lstPlayer, 240, 840, 3720, 2520);
    lblSave = new ClickLabel(this, "lblSave", "Save");
    PlaceTwips(lblSave, 1800, 3540, 720, 285);
    MakeLinkLabel(lblSave);
    lblSave->setToolTip("Personal Statistics");
    connect(lblSave, &ClickLabel::clicked, this, [this] { Guarded([this] { lblSave_Click(); }); });
}

void frmGameboardChoice::Form_Load() {
    lstPlayer->addItem(ToQt(OverallChoice));
    const RecordStore& store = world_.store;
    for (int i = 1; i <= store.PlayerCount; ++i)
        lstPlayer->addItem(ToQt(store.PlayerList[i][PlayerField::Name]));
    const auto chosen = lstPlayer->findItems(ToQt(world_.SidePanelPlayer), Qt::MatchExactly);
    if (!chosen.isEmpty())
        lstPlayer->setCurrentItem(chosen.front());
}

void frmGameboardChoice::lblSave_Click() {
    const QListWidgetItem* item = lstPlayer->currentItem();
    frmGameboard* board = screens_.find<frmGameboard>();
    if (item && board) {
        const std::string player = FromQt(item->text()).value_or(std::string());
        world_.SidePanelPlayer = player;
        world_.store.Memory[MemoryField::LastSidePanelPlayer] = player;
        board->ShowSidePanelPlayer();
        board->CalculateOverallAverage();
        board->UpdateScreenInfo();
    }
    Unload();
}

} // namespace mk
