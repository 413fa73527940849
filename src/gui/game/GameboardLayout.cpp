#include "core/game/GameDelays.h"
#include "gui/game/DiceTray.h"
#include "gui/game/InfoPanel.h"
#include "gui/game/ScoreSheets.h"
#include "gui/game/ShadowSeat.h"
#include "gui/game/TurnHeading.h"
#include "gui/game/TypedDice.h"
#include "gui/game/frmGameSettings.h"
#include "gui/game/frmGameboard.h"
#include "gui/game/frmGameboardChoice.h"
#include "gui/help/OpenHelp.h"
#include "gui/stats/frmGameStats.h"
#include "gui/widgets/Controls.h"
#include "gui/widgets/Screens.h"

// The board's parts, the screen's own links, and what their events call.
namespace mk {

frmGameboard::frmGameboard(World& world, Screens& screens)
    : Form("frmGameboard", " MirraboKelvaro", 11520 + InfoPanel::ExtraWidth(), 7080), world_(world),
      screens_(screens) {
    BuildControls();
    ConnectParts();
}

// Made in the order the player reads the board, which is also the order of the focus.
void frmGameboard::BuildControls() {
    heading_ = new TurnHeading(this);
    dice_ = new DiceTray(this);
    sheets_ = new ScoreSheets(this);
    info_ = new InfoPanel(this);
    typed_ = new TypedDice(this);

    ClickLabel* lblSettings = NewLinkLabel(this, "lblSettings", "Settings", {7920, 6480, 1200, 285});
    connect(lblSettings, &ClickLabel::clicked, this, [this] { WithErrorStop([&] { lblSettings_Click(); }); });
    ClickLabel* lblGameStats = NewLinkLabel(this, "lblGameStats", "GameStats", {9180, 6480, 1140, 285});
    connect(lblGameStats, &ClickLabel::clicked, this,
            [this] { WithErrorStop([&] { lblGameStats_Click(); }); });
    ClickLabel* lblHelp = NewLinkLabel(this, "lblHelp", "Help", {10440, 6480, 720, 285});
    ConnectHelp(lblHelp, screens_, HelpCaller::Gameboard, false);

    shadow_ = new ShadowSeat(this, world_, game_);
    tmrEndGame = new FormTimer(this, "tmrEndGame");
    connect(tmrEndGame, &FormTimer::timeout, this, [this] { WithErrorExit([&] { tmrEndGame_Timer(); }); });
}

// The parts report; the board acts. The player's clicks count only while the seat on turn is his.
void frmGameboard::ConnectParts() {
    connect(dice_, &DiceTray::dieClicked, this, [this](int die) {
        if (!ShadowSeatOnTurn())
            WithErrorExit([&] { fraDie_Click(die); });
    });
    connect(dice_, &DiceTray::rollClicked, this, [this](int index) {
        if (!ShadowSeatOnTurn())
            WithErrorExit([&] { cmdRoll_Click(index); });
    });
    connect(dice_, &DiceTray::shakeTicked, this, [this] { WithErrorExit([&] { tmrDieChange_Timer(); }); });
    connect(dice_, &DiceTray::shakeStopped, this, [this] { WithErrorExit([&] { tmrDieStop_Timer(); }); });

    connect(sheets_, &ScoreSheets::cashOutClicked, this, [this] {
        if (!ShadowSeatOnTurn())
            WithErrorExit([&] { cmdCashOut_Click(); });
    });
    connect(sheets_, &ScoreSheets::lineSelected, this,
            [this](Sheet sheet) { WithErrorExit([&] { ChooseLine(sheet); }); });
    connect(info_, &InfoPanel::scoreSelected, this,
            [this] { WithErrorStop([&] { msfScore_SelectionEvent(); }); });
    connect(info_, &InfoPanel::choiceClicked, this, [this] { WithErrorStop([&] { lblChoice_Click(); }); });
    connect(typed_, &TypedDice::dieTyped, this,
            [this](int die) { WithErrorStop([&] { txtDie_Change(die); }); });

    connect(shadow_, &ShadowSeat::rollDue, this, [this] { WithErrorExit([&] { tmrRollDelay_Timer(); }); });
    connect(shadow_, &ShadowSeat::pickDue, this, [this] { WithErrorExit([&] { tmrPickDelay_Timer(); }); });
    connect(shadow_, &ShadowSeat::chooseDue, this,
            [this] { WithErrorExit([&] { tmrChooseDelay_Timer(); }); });
}

// Headings and widths of the three grids: seats 1 to 4 across, the lines down.
void frmGameboard::LayOutSheets() {
    sheets_->LayOut();
    info_->LayOut();
}

// The timing settings over the game in play; the board takes the new waits at once.
void frmGameboard::lblSettings_Click() {
    ShowModalOver<frmGameSettings>();
    ApplyDelays();
}

// The game statistics over the game in play, with the board's timers held; CurrentForm stays as it
// is, so the board keeps refusing its close box.
void frmGameboard::lblGameStats_Click() {
    ShowModalOver<frmGameStats>();
}

std::array<FormTimer*, 6> frmGameboard::Timers() const {
    const std::array<FormTimer*, 2> shake = dice_->Timers();
    const std::array<FormTimer*, 3> seat = shadow_->Timers();
    return {shake[0], shake[1], seat[0], seat[1], seat[2], tmrEndGame};
}

std::vector<FormTimer*> frmGameboard::HoldTimers() {
    std::vector<FormTimer*> held;
    for (FormTimer* timer : Timers())
        if (timer->isEnabled()) {
            timer->setEnabled(false);
            held.push_back(timer);
        }
    return held;
}

// The five waits from the vitals, in their order: every timer of the board but the shake's tick.
void frmGameboard::ApplyDelays() {
    const std::array<FormTimer*, 6> timers = Timers();
    for (std::size_t i = 0; i < GameDelayCount; ++i)
        timers[i + 1]->setInterval(DelayInterval(world_.store, GameDelays[i]));
}

} // namespace mk
