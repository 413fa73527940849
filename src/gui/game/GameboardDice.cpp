#include "core/platform/CodePage.h"
#include "core/platform/Messages.h"
#include "core/records/Words.h"
#include "core/util/Numbers.h"
#include "gui/game/frmGameboard.h"

// The dice: rolling, marking dice to roll again, the shake and its stop, the typed dice.
namespace mk {

void frmGameboard::cmdRoll_Click(int) {
    if (!Done(game_.Roll()))
        return;
    DrawTurn();
    RefreshInfo();
    HighlightColumn();
}

void frmGameboard::fraDie_Click(int index) {
    game_.ToggleMark(index);
    DrawDice();
}

void frmGameboard::tmrDieChange_Timer() {
    RollDice("");
}

void frmGameboard::tmrDieStop_Timer() {
    const bool shadowRoll = game_.Shaking() && ShadowSeatOnTurn();
    game_.StopRoll();
    if (shadowRoll)
        ShowRecordedRoll();
    DrawTurn();
}

// "ASSIGN" shows the dice as they are; anything else is a shake tick that draws the rolling dice anew.
void frmGameboard::RollDice(const std::string& mode) {
    if (mode != "ASSIGN")
        game_.ShakeDice();
    DrawFaces();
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
    if (!game_.DiceOnBoard() || SuppressDieTextEvents || ShadowSeatOnTurn())
        return;
    QLineEdit* box = txtDie[static_cast<std::size_t>(index)];
    // Each correction raises the change again, which then finds a valid value.
    // A character outside the code page is no digit either.
    const TypedDie corrected = CorrectTypedDie(FromQt(box->text()).value_or(std::string()));
    if (corrected.beep)
        Beep();
    if (!corrected.shown.empty())
        box->setText(ToQt(corrected.shown));
    game_.TypeDie(index, FromQt(box->text()).value_or(std::string()));
    DrawFaces();
}

} // namespace mk
