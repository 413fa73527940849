#include "core/game/GameDelays.h"
#include "core/platform/ProgramEnd.h"
#include "core/util/Numbers.h"
#include "gui/game/frmGameSettings.h"
#include "gui/game/frmGameboard.h"
#include "gui/game/frmGameboardChoice.h"
#include "gui/help/OpenHelp.h"
#include "gui/stats/frmGameStats.h"
#include "gui/widgets/Controls.h"
#include "gui/widgets/Look.h"
#include "gui/widgets/Screens.h"

// The board's controls, where they stand, and what their events call.
namespace mk {
namespace {

constexpr int DieLeft[6] = {0, 960, 2880, 4800, 6720, 8640};
constexpr int DieTop = 960;
// Pips Pos1..Pos7 as left, top inside a die frame.
constexpr int PipLeft[8] = {0, 240, 960, 600, 240, 960, 240, 960};
constexpr int PipTop[8] = {0, 120, 120, 600, 1080, 1080, 600, 600};

} // namespace

frmGameboard::frmGameboard(World& world, Screens& screens)
    : Form("frmGameboard", " MirraboKelvaro", 11520, 7080), world_(world), screens_(screens) {
    BuildControls();
}

void frmGameboard::BuildControls() {
    // The heading line: who plays, what and when.
    NewLabel(this, "Label1", "Player:", {240, 240, 700, 285});
    lblPlayer = NewLabel(this, "lblPlayer", {}, {960, 240, 2400, 285});
    NewLabel(this, "Label2", "Type:", {3480, 240, 600, 285});
    lblType = NewLabel(this, "lblType", {}, {4080, 240, 2040, 285});
    NewLabel(this, "Label3", "Round:", {6240, 240, 720, 285});
    lblRound = NewLabel(this, "lblRound", {}, {6960, 240, 400, 285});
    NewLabel(this, "Label4", "out of 12", {7380, 240, 1000, 285});
    NewLabel(this, "Label5", "Player:", {8520, 240, 700, 285});
    lblOrder = NewLabel(this, "lblOrder", {}, {9240, 240, 300, 285});
    NewLabel(this, "Label6", "out of", {9600, 240, 660, 285});
    lblTotalPlayer = NewLabel(this, "lblTotalPlayer", {}, {10320, 240, 300, 285});
    NewLabel(this, "Label7", "Status:", {240, 600, 700, 285});
    lblStatus = NewLabel(this, "lblStatus", {}, {960, 600, 4200, 285});

    // The dice with their pips, between the two roll buttons.
    for (int die = 1; die <= 5; ++die) {
        auto* frame = new ClickLabel(this, QStringLiteral("fraDie_%1").arg(die));
        frame->setFrameShape(QFrame::Box);
        PlaceTwips(frame, DieLeft[die], DieTop, 1575, 1695);
        SetBackColor(frame, VbWhite);
        for (int pip = 1; pip <= 7; ++pip) {
            auto* dot = new QFrame(frame);
            dot->setObjectName(QStringLiteral("Pos%1_%2").arg(pip).arg(die));
            PlaceTwips(dot, PipLeft[pip], PipTop[pip], 375, 495);
            dot->setStyleSheet("background-color: black; border-radius: 11px;");
            dot->setAttribute(Qt::WA_TransparentForMouseEvents);
            dot->hide();
            pips[static_cast<std::size_t>(die)][static_cast<std::size_t>(pip)] = dot;
        }
        frame->hide();
        fraDie[static_cast<std::size_t>(die)] = frame;
        connect(frame, &ClickLabel::clicked, this, [this, die] {
            if (!ShadowSeatOnTurn())
                WithErrorExit([&] { fraDie_Click(die); });
        });
    }
    for (int index : {0, 1}) {
        auto* button = NewButton(this, QStringLiteral("cmdRoll_%1").arg(index), "Roll",
                                 {index == 1 ? 240 : 10320, DieTop, 615, 1695});
        SetBackColor(button, 0xC0C0FF);
        button->setAutoDefault(false);
        cmdRoll[static_cast<std::size_t>(index)] = button;
        connect(button, &QPushButton::clicked, this, [this, index] {
            if (!ShadowSeatOnTurn())
                WithErrorExit([&] { cmdRoll_Click(index); });
        });
    }
    lblRollIndicator = NewLabel(this, "lblRollIndicator", {}, {960, 1560, 9255, 495},
                                {.align = Qt::AlignCenter, .pointSize = 18, .bold = true});

    // The chosen line and the cash-out.
    lblChoice = NewLabel(this, "lblChoice", {}, {960, 2820, 3600, 285});
    cmdCashOut = NewButton(this, "cmdCashOut", "Cash Out", {4800, 2760, 1575, 495});
    cmdCashOut->setAutoDefault(false);
    connect(cmdCashOut, &QPushButton::clicked, this, [this] {
        if (!ShadowSeatOnTurn())
            WithErrorExit([&] { cmdCashOut_Click(); });
    });

    // The two score sheets and the score grid.
    msfNumbers = new FlexGrid(this, "msfNumbers");
    PlaceTwips(msfNumbers, 240, 3480, 3480, 2640);
    msfBlackjack = new FlexGrid(this, "msfBlackjack");
    PlaceTwips(msfBlackjack, 3840, 3480, 3960, 2640);
    msfScore = new FlexGrid(this, "msfScore");
    PlaceTwips(msfScore, 7920, 3480, 3480, 960);
    msfNumbers->SetRows(8);
    msfNumbers->SetCols(5);
    msfBlackjack->SetRows(8);
    msfBlackjack->SetCols(5);
    msfScore->SetRows(3);
    msfScore->SetCols(5);
    msfScore->SetColWidth(0, 1000);
    connect(msfNumbers, &FlexGrid::SelectionEvent, this,
            [this] { WithErrorExit([&] { ChooseLine(*msfNumbers, false); }); });
    connect(msfBlackjack, &FlexGrid::SelectionEvent, this,
            [this] { WithErrorExit([&] { ChooseLine(*msfBlackjack, true); }); });
    connect(msfScore, &FlexGrid::SelectionEvent, this,
            [this] { Guarded([&] { msfScore_SelectionEvent(); }); });

    // The figures of the game in play against the recorded games.
    NewLabel(this, "Label8", "Your Avg", {7920, 4560, 2000, 285});
    lblUrAvg = NewLabel(this, "lblUrAvg", {}, {9960, 4560, 1440, 285});
    lblChoiceAvg = NewLinkLabel(this, "lblChoiceAvg", "Overall Avg", {7920, 4860, 2000, 285});
    lblOverallAvg = NewLabel(this, "lblOverallAvg", {}, {9960, 4860, 1440, 285});
    NewLabel(this, "Label9", "Overall Rank:", {7920, 5160, 2000, 285});
    lblOverallRnk = NewLabel(this, "lblOverallRnk", {}, {9960, 5160, 1440, 285});
    NewLabel(this, "Label10", "Current Rank:", {7920, 5460, 2000, 285});
    lblCurrentRnk = NewLabel(this, "lblCurrentRnk", {}, {9960, 5460, 1440, 285});
    NewLabel(this, "Label11", "Personal Rank:", {7920, 5760, 2000, 285});
    lblPersonalRnk = NewLabel(this, "lblPersonalRnk", {}, {9960, 5760, 1440, 285});
    lblChoiceRank = NewLinkLabel(this, "lblChoiceRank", "Other Rank?", {7920, 6060, 2000, 285});
    lblChoiceRnk = NewLabel(this, "lblChoiceRnk", {}, {9960, 6060, 1440, 285});
    lblChoiceRnk->hide();
    for (ClickLabel* label : {lblChoiceAvg, lblChoiceRank})
        connect(label, &ClickLabel::clicked, this, [this] { Guarded([&] { lblChoice_Click(); }); });

    // The typed dice, hidden behind their access code.
    lblCheat = NewClickLabel(this, "lblCheat", "Type:", {240, 6480, 540, 285});
    txtCheat = NewTextBox(this, "txtCheat", {840, 6420, 1500, 345});
    txtCheat->hide();
    connect(lblCheat, &ClickLabel::doubleClicked, this, [this] { Guarded([&] { lblCheat_DblClick(); }); });
    connect(txtCheat, &QLineEdit::textChanged, this, [this] { Guarded([&] { txtCheat_Change(); }); });
    for (int die = 1; die <= 5; ++die) {
        auto* box = NewTextBox(this, QStringLiteral("txtDie_%1").arg(die),
                               {2400 + (die - 1) * 420, 6420, 360, 345}, 1);
        box->hide();
        txtDie[static_cast<std::size_t>(die)] = box;
        connect(box, &QLineEdit::textChanged, this, [this, die] { Guarded([&] { txtDie_Change(die); }); });
    }

    lblSettings = NewLinkLabel(this, "lblSettings", "Settings", {7920, 6480, 1200, 285});
    connect(lblSettings, &ClickLabel::clicked, this, [this] { Guarded([&] { lblSettings_Click(); }); });
    lblGameStats = NewLinkLabel(this, "lblGameStats", "GameStats", {9180, 6480, 1140, 285});
    connect(lblGameStats, &ClickLabel::clicked, this, [this] { Guarded([&] { lblGameStats_Click(); }); });
    lblHelp = NewLinkLabel(this, "lblHelp", "Help", {10440, 6480, 720, 285});
    ConnectHelp(lblHelp, screens_, HelpCaller::Gameboard, false);

    tmrDieChange = new FormTimer(this, "tmrDieChange", 100);
    tmrDieStop = new FormTimer(this, "tmrDieStop");
    tmrPickDelay = new FormTimer(this, "tmrPickDelay");
    tmrRollDelay = new FormTimer(this, "tmrRollDelay");
    tmrChooseDelay = new FormTimer(this, "tmrChooseDelay");
    tmrEndGame = new FormTimer(this, "tmrEndGame");
    connect(tmrDieChange, &FormTimer::timeout, this,
            [this] { WithErrorExit([&] { tmrDieChange_Timer(); }); });
    connect(tmrDieStop, &FormTimer::timeout, this, [this] { WithErrorExit([&] { tmrDieStop_Timer(); }); });
    connect(tmrRollDelay, &FormTimer::timeout, this,
            [this] { WithErrorExit([&] { tmrRollDelay_Timer(); }); });
    connect(tmrPickDelay, &FormTimer::timeout, this,
            [this] { WithErrorExit([&] { tmrPickDelay_Timer(); }); });
    connect(tmrChooseDelay, &FormTimer::timeout, this,
            [this] { WithErrorExit([&] { tmrChooseDelay_Timer(); }); });
    connect(tmrEndGame, &FormTimer::timeout, this, [this] { WithErrorExit([&] { tmrEndGame_Timer(); }); });
}

// Headings and widths of the three grids: seats 1 to 4 across, the lines down.
void frmGameboard::LayOutSheets() {
    static const char* scoreLines[] = {"SCORE", "Behind"};
    for (int seat = 1; seat <= 4; ++seat) {
        for (FlexGrid* grid : {msfNumbers, msfBlackjack, msfScore}) {
            grid->SetTextMatrix(0, seat, IntText(seat));
            grid->SetColWidth(seat, 600);
        }
    }
    for (int row = 1; row <= TotalRow; ++row) {
        msfNumbers->SetTextMatrix(row, 0, RowCaption(Sheet::Upper, row));
        msfBlackjack->SetTextMatrix(row, 0, RowCaption(Sheet::Lower, row));
    }
    for (int row = 1; row <= 2; ++row)
        msfScore->SetTextMatrix(row, 0, scoreLines[row - 1]);
    msfNumbers->SetColWidth(0, 1000);
    msfBlackjack->SetColWidth(0, 1500);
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
    return {tmrDieChange, tmrDieStop, tmrPickDelay, tmrRollDelay, tmrChooseDelay, tmrEndGame};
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

// The five timers' waits from the vitals.
void frmGameboard::ApplyDelays() {
    FormTimer* timers[] = {tmrDieStop, tmrPickDelay, tmrRollDelay, tmrChooseDelay, tmrEndGame};
    for (std::size_t i = 0; i < GameDelayCount; ++i)
        timers[i]->setInterval(DelayInterval(world_.store, GameDelays[i]));
}

} // namespace mk
