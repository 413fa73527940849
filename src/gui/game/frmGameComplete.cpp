#include "gui/game/frmGameComplete.h"

#include <cctype>

#include "core/platform/CodePage.h"
#include "core/platform/ProgramEnd.h"
#include "core/records/Words.h"
#include "gui/game/frmGameboard.h"
#include "gui/widgets/Look.h"
#include "gui/widgets/Screens.h"

namespace mk {
namespace {

std::string Capitals(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// What each choice asks of the gameboard, in list order.
struct Choice {
    int playAgain;
    int sameType;
};
constexpr Choice Choices[] = {{1, 1}, {1, 0}, {0, 0}};

} // namespace

frmGameComplete::frmGameComplete(World&, Screens& screens) : screens_(screens) {
    setObjectName("frmGameComplete");
    setWindowTitle("Game Complete");
    setFixedSize(Px(5400), Px(3120));

    Label1 = new QLabel("   Game Complete", this);
    Label1->setObjectName("Label1");
    QFont title("Arial", 14);
    title.setBold(true);
    Label1->setFont(title);
    PlaceTwips(Label1, 120, 120, 5160, 375);

    lblDetail = new QLabel(this);
    lblDetail->setObjectName("lblDetail");
    lblDetail->setWordWrap(true);
    PlaceTwips(lblDetail, 240, 600, 4920, 1320);

    cboGC = new QComboBox(this);
    cboGC->setObjectName("cboGC");
    // Wide enough for the longest choice, "Play another SHADOW-PLAY-COMPLETE game".
    PlaceTwips(cboGC, 240, 2040, 4920, 315);

    cmdOK = new QPushButton("OK", this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    PlaceTwips(cmdOK, 2100, 2520, 1200, 375);
    connect(cmdOK, &QPushButton::clicked, this, [this] { Guarded([this] { cmdOK_Click(); }); });
}

void frmGameComplete::SetGameType(const std::string& gameType) {
    cboGC->clear();
    cboGC->addItem(gameType == GameKind::ShadowCreate ? QString("Create another SHADOW game")
                                                      : ToQt("Play another " + Capitals(gameType) + " game"));
    cboGC->addItem("Play a different game");
    cboGC->addItem("Don't want to play anymore");
    cboGC->setCurrentIndex(0);
}

void frmGameComplete::SetDetailMessage(const std::string& message) {
    detailMessage_ = message;
    lblDetail->setText(ToQt(detailMessage_));
}

void frmGameComplete::cmdOK_Click() {
    const int index = cboGC->currentIndex();
    if (index >= 0 && index < static_cast<int>(std::size(Choices))) {
        if (auto* board = screens_.find<frmGameboard>()) {
            board->PlayAgain = Choices[index].playAgain;
            board->SameType = Choices[index].sameType;
        }
    }
    Unload();
}

} // namespace mk
