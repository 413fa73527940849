#include <cmath>

#include "core/platform/CodePage.h"
#include "core/platform/Messages.h"
#include "core/platform/Random.h"
#include "core/records/Words.h"
#include "core/records/World.h"
#include "core/util/Numbers.h"
#include "gui/game/frmGameboard.h"
#include "gui/widgets/Look.h"

// The dice: rolling, marking dice to roll again, the shake and its stop, the faces, the typed dice.
namespace mk {
namespace {

constexpr unsigned int Kept = VbWhite;
constexpr unsigned int ToRoll = 0x80FFFF;

// The pips Pos1..Pos7 each face shows; any other value shows none.
std::array<bool, 8> PipsOfFace(const std::string& value) {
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
    return {};
}

} // namespace

bool frmGameboard::IsMarked(int die) const {
    return BackColor(fraDie[static_cast<std::size_t>(die)]) == ToRoll;
}

void frmGameboard::SetMarked(int die, bool marked) {
    SetBackColor(fraDie[static_cast<std::size_t>(die)], marked ? ToRoll : Kept);
}

bool frmGameboard::IsShaking() const {
    return tmrDieChange->isEnabled() || tmrDieStop->isEnabled();
}

void frmGameboard::cmdRoll_Click(int) {
    if (RollNumber > 0) {
        bool anyMarked = false;
        for (int die = 1; die <= 5; ++die)
            anyMarked = anyMarked || IsMarked(die);
        if (!anyMarked) {
            MsgBox("Please pick the die you would like to roll!", "Error!", MsgIcon::Critical);
            return;
        }
    }
    tmrDieChange->setEnabled(true);
    tmrDieStop->setEnabled(true);
    drawsThisRoll_ = 0;
    if (RollNumber == 0) {
        for (int die = 1; die <= 5; ++die) {
            SetMarked(die, false);
            fraDie[static_cast<std::size_t>(die)]->show();
        }
        lblRollIndicator->hide();
        cmdCashOut->setEnabled(true);
    }
    ++RollNumber;
    RefreshInfo();
    HighlightColumn();
    if (RollNumber == 3)
        for (QPushButton* button : cmdRoll)
            button->setEnabled(false);
}

void frmGameboard::fraDie_Click(int index) {
    if (RollNumber < 3)
        SetMarked(index, !IsMarked(index));
}

void frmGameboard::tmrDieChange_Timer() {
    RollDice("");
}

void frmGameboard::tmrDieStop_Timer() {
    tmrDieChange->setEnabled(false);
    tmrDieStop->setEnabled(false);
    // A stop that came before any shake tick still ends the roll with dice of this roll.
    if (drawsThisRoll_ == 0)
        RollDice("");
    if (RollNumber == 3)
        for (int die = 1; die <= 5; ++die)
            SetMarked(die, false);
    if (world_.GameType == GameKind::ShadowCreate) {
        ShadowRecord& shadow = world_.store.Shadow;
        if (shadow.ShadowRollCount >= ShadowRollCapacity)
            throw RunTimeError("Subscript out of range");
        ShadowRoll& roll = shadow.Rolls[static_cast<std::size_t>(++shadow.ShadowRollCount)];
        roll.Die = DieValue;
        roll.Choice.clear();
    }
}

void frmGameboard::RollDice(const std::string& mode) {
    if (mode == "ASSIGN") {
        for (int die = 1; die <= 5; ++die)
            DrawFace(die);
        return;
    }
    ++drawsThisRoll_;
    Randomize();
    for (int die = 1; die <= 5; ++die) {
        if (RollNumber > 1 && !IsMarked(die))
            continue;
        DieValue[static_cast<std::size_t>(die - 1)] =
            IntText(static_cast<long long>(std::floor(Rnd() * 6 + 1)));
        DrawFace(die);
    }
}

void frmGameboard::DrawFace(int die) {
    const std::array<bool, 8> face = PipsOfFace(DieValue[static_cast<std::size_t>(die - 1)]);
    for (int pip = 1; pip <= 7; ++pip)
        pips[static_cast<std::size_t>(die)][static_cast<std::size_t>(pip)]->setVisible(
            face[static_cast<std::size_t>(pip)]);
}

void frmGameboard::lblCheat_DblClick() {
    txtCheat->show();
    txtCheat->setFocus();
}

void frmGameboard::txtCheat_Change() {
    if (txtCheat->text() != ToQt(AccessCode))
        return;
    txtCheat->hide();
    lblCheat->setEnabled(false);
    for (int die = 1; die <= 5; ++die)
        txtDie[static_cast<std::size_t>(die)]->show();
}

void frmGameboard::txtDie_Change(int index) {
    if (!lblRollIndicator->isHidden() || SuppressDieTextEvents || ShadowSeatOnTurn())
        return;
    QLineEdit* box = txtDie[static_cast<std::size_t>(index)];
    // Each correction raises the change again, which then finds a valid value.
    // A character outside the code page is no digit either.
    const auto typed = TryVal(FromQt(box->text()).value_or(std::string()));
    if (!typed) {
        Beep();
        box->setText("1");
    } else if (*typed > 6) {
        box->setText("6");
    } else if (*typed < 1) {
        box->setText("1");
    }
    DieValue[static_cast<std::size_t>(index - 1)] = FromQt(box->text()).value_or(std::string());
    ShadowRecord& shadow = world_.store.Shadow;
    if (world_.GameType == GameKind::ShadowCreate && shadow.ShadowRollCount >= 1)
        shadow.Rolls[static_cast<std::size_t>(shadow.ShadowRollCount)].Die = DieValue;
    DrawFace(index);
}

} // namespace mk
