#include "gui/game/frmGameComplete.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

#include "core/platform/CodePage.h"
#include "core/records/Words.h"
#include "gui/game/frmGameboard.h"
#include "gui/widgets/Controls.h"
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

frmGameComplete::frmGameComplete(World&, Screens& screens)
    : Form("frmGameComplete", "Game Complete", 5400, 3120), screens_(screens) {
    Label1 =
        NewLabel(this, "Label1", "   Game Complete", {120, 120, 5160, 375}, {.pointSize = 14, .bold = true});
    lblDetail = NewLabel(this, "lblDetail", {}, {240, 600, 4920, 1320}, {.wordWrap = true});
    detailHeight_ = lblDetail->height();
    // Wide enough for the longest choice, "Play another SHADOW-PLAY-COMPLETE game".
    cboGC = NewDropDownList(this, "cboGC", {240, 2040, 4920, 315});
    cmdOK = NewButton(this, "cmdOK", "OK", {2100, 2520, 1200, 375});
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, [this] { WithErrorStop([this] { cmdOK_Click(); }); });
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
    FitDetail();
}

// A long message (a mail that failed, with the place its file was kept) gets the lines it needs: the
// label grows downwards, the choices and the dialog with it. A short one keeps the dialog's own size.
void frmGameComplete::FitDetail() {
    const int grow =
        std::max(detailHeight_, lblDetail->heightForWidth(lblDetail->width())) - lblDetail->height();
    if (grow == 0)
        return;
    lblDetail->resize(lblDetail->width(), lblDetail->height() + grow);
    for (QWidget* below : std::initializer_list<QWidget*>{cboGC, cmdOK})
        below->move(below->x(), below->y() + grow);
    setFixedSize(width(), height() + grow);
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
