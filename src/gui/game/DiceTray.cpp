/*
 * Builds five die frames of seven pips each, two roll buttons, the roll indicator and two timers,
 * all at board places shifted by Inside. DrawDice colours each die by its mark and then calls
 * DrawFaces, which turns each value into shown pips through PipsOfFace. Clicks on dice and buttons
 * and the timers' timeouts leave only as signals carrying the die or button index. Slot 0 of the
 * die and pip arrays is never filled.
 */
#include "gui/game/DiceTray.h"

#include "gui/widgets/Controls.h"
#include "gui/widgets/Look.h"

namespace mk {
namespace {

// Indexed by die 1..5, with entry 0 unused; in board twips, so die 1 lands at 960 - 240 = 720
// inside the panel, and DieTop less the panel top 960 gives 0.
constexpr int DieLeft[6] = {0, 960, 2880, 4800, 6720, 8640};
constexpr int DieTop = 960;
// Pips Pos1..Pos7 as left, top inside a die frame.
constexpr int PipLeft[8] = {0, 240, 960, 600, 240, 960, 240, 960};
// Pos3 at 600,600 is the centre; Pos1, Pos2, Pos4 and Pos5 are the corners, and Pos6, Pos7 the
// middle left and right.
constexpr int PipTop[8] = {0, 120, 120, 600, 1080, 1080, 600, 600};

// A kept die shows white; a die marked to roll again shows ToRoll.
constexpr unsigned int Kept = VbWhite;
constexpr unsigned int ToRoll = 0x80FFFF;

// The pips Pos1..Pos7 each face shows; any other value shows none.
std::array<bool, 8> PipsOfFace(const std::string& value) {
    // For example, "5" shows Pos1, Pos2, Pos4 and Pos5, the corners, plus Pos3, the centre; index
    // 0 is always false.
    if (value == "1")
        return {false, false, false, true, false, false, false, false};
    if (value == "2")
        return {false, false, true, false, true, false, false, false};
    if (value == "3")
        return {false, false, true, true, true, false, false, false};
    if (value == "4")
        return {false, true, true, false, true, true, false, false};
    if (value == "5")
        return {false, true, true, true, true, true, false, false};
    if (value == "6")
        return {false, true, true, false, true, true, true, true};
    // Any other string, empty included, gives all false, so the die shows no pips.
    return {};
}

} // namespace

// The row of the dice, between the two roll buttons.
DiceTray::DiceTray(QWidget* board) : BoardPanel(board, "DiceTray", {240, DieTop, 10695, 1695}) {
    // The die number starts at 1 and is also the index dieClicked reports.
    for (int die = 1; die <= 5; ++die) {
        auto* frame = new ClickLabel(this, QStringLiteral("fraDie_%1").arg(die));
        frame->setFrameShape(QFrame::Box);
        PlaceTwips(frame, Inside({DieLeft[die], DieTop, 1575, 1695}));
        SetBackColor(frame, VbWhite);
        for (int pip = 1; pip <= 7; ++pip) {
            auto* dot = new QFrame(frame);
            dot->setObjectName(QStringLiteral("Pos%1_%2").arg(pip).arg(die));
            // Pip places are inside the die frame, their parent, so they need no Inside shift.
            PlaceTwips(dot, PipLeft[pip], PipTop[pip], 375, 495);
            dot->setStyleSheet("background-color: black; border-radius: 11px;");
            // Clicks pass through the pips, so a click anywhere on a die reaches its frame.
            dot->setAttribute(Qt::WA_TransparentForMouseEvents);
            dot->hide();
            pips[static_cast<std::size_t>(die)][static_cast<std::size_t>(pip)] = dot;
        }
        frame->hide();
        fraDie[static_cast<std::size_t>(die)] = frame;
        connect(frame, &ClickLabel::clicked, this, [this, die] { emit dieClicked(die); });
    }
    for (int index : {0, 1}) {
        // Button 1 stands left of the dice and button 0 right of them; each reports its own index.
        auto* button = NewButton(this, QStringLiteral("cmdRoll_%1").arg(index), "Roll",
                                 Inside({index == 1 ? 240 : 10320, DieTop, 615, 1695}));
        SetBackColor(button, 0xC0C0FF);
        button->setAutoDefault(false);
        cmdRoll[static_cast<std::size_t>(index)] = button;
        connect(button, &QPushButton::clicked, this, [this, index] { emit rollClicked(index); });
    }
    lblRollIndicator = NewLabel(this, "lblRollIndicator", {}, Inside({960, 1560, 9255, 495}),
                                {.align = Qt::AlignCenter, .pointSize = 18, .bold = true});

    // Only the tick timer gets an interval here, 100; both timers just forward their timeouts.
    tmrDieChange = new FormTimer(this, "tmrDieChange", 100);
    tmrDieStop = new FormTimer(this, "tmrDieStop");
    connect(tmrDieChange, &FormTimer::timeout, this, &DiceTray::shakeTicked);
    connect(tmrDieStop, &FormTimer::timeout, this, &DiceTray::shakeStopped);
}

// The indicator shows exactly when the dice do not.
void DiceTray::ShowTurn(bool diceOnBoard, bool rollOpen, bool shaking) {
    for (int die = 1; die <= 5; ++die)
        fraDie[static_cast<std::size_t>(die)]->setVisible(diceOnBoard);
    lblRollIndicator->setVisible(!diceOnBoard);
    for (QPushButton* button : cmdRoll)
        button->setEnabled(rollOpen);
    tmrDieChange->setEnabled(shaking);
    tmrDieStop->setEnabled(shaking);
}

void DiceTray::DrawDice(const GameState& game) {
    for (int die = 1; die <= 5; ++die)
        SetBackColor(fraDie[static_cast<std::size_t>(die)], game.Marked(die) ? ToRoll : Kept);
    DrawFaces(game.DieValue());
}

void DiceTray::DrawFaces(const Dice& values) {
    for (int die = 1; die <= 5; ++die) {
        // Dice values are indexed from 0 while dice run 1..5, hence die - 1.
        const std::array<bool, 8> face = PipsOfFace(values[static_cast<std::size_t>(die - 1)]);
        for (int pip = 1; pip <= 7; ++pip)
            pips[static_cast<std::size_t>(die)][static_cast<std::size_t>(pip)]->setVisible(
                face[static_cast<std::size_t>(pip)]);
    }
}

void DiceTray::SetIndicator(const QString& text) {
    lblRollIndicator->setText(text);
}

} // namespace mk
