/*
 * Builds the "Type:" label, a hidden code box and five hidden one-die boxes. A double-click on the
 * label shows the code box. Every edit of that box is compared with AccessCode, and a match hides
 * it and shows the die boxes. Every edit of a die box is passed on as dieTyped with the die's
 * number.
 */
#include "gui/game/TypedDice.h"

#include "core/platform/CodePage.h"
#include "core/records/Words.h"
#include "gui/widgets/Controls.h"
#include "gui/widgets/Form.h"

namespace mk {

// Along the board's foot, from its left edge.
TypedDice::TypedDice(QWidget* board) : BoardPanel(board, "TypedDice", {240, 6420, 4200, 345}) {
    lblCheat = NewClickLabel(this, "lblCheat", "Type:", Inside({240, 6480, 540, 285}));
    txtCheat = NewTextBox(this, "txtCheat", Inside({840, 6420, 1500, 345}));
    txtCheat->hide();
    connect(lblCheat, &ClickLabel::doubleClicked, this,
            [this] { Form::WithErrorStop([&] { lblCheat_DblClick(); }); });
    connect(txtCheat, &QLineEdit::textChanged, this,
            [this] { Form::WithErrorStop([&] { txtCheat_Change(); }); });
    // Dice are numbered 1 to 5 and stored at the same index, so slot 0 of txtDie never holds a
    // box.
    for (int die = 1; die <= 5; ++die) {
        auto* box = NewTextBox(this, QStringLiteral("txtDie_%1").arg(die),
                               Inside({2400 + (die - 1) * 420, 6420, 360, 345}), 1);
        box->hide();
        txtDie[static_cast<std::size_t>(die)] = box;
        // die is captured by value, so each box reports its own number.
        connect(box, &QLineEdit::textChanged, this, [this, die] { emit dieTyped(die); });
    }
}

// die must be 1 to 5, since slot 0 holds no box.
QString TypedDice::Text(int die) const {
    return txtDie[static_cast<std::size_t>(die)]->text();
}

void TypedDice::SetText(int die, const QString& text) {
    txtDie[static_cast<std::size_t>(die)]->setText(text);
}

void TypedDice::Clear() {
    for (int die = 1; die <= 5; ++die)
        txtDie[static_cast<std::size_t>(die)]->clear();
}

void TypedDice::lblCheat_DblClick() {
    txtCheat->show();
    txtCheat->setFocus();
}

// Compared at every change, so the boxes open as the code's last letter is typed.
void TypedDice::txtCheat_Change() {
    if (txtCheat->text() != ToQt(AccessCode))
        return;
    txtCheat->hide();
    // Disabling the label stops further double-clicks from bringing the code box back once the
    // dice are open.
    lblCheat->setEnabled(false);
    for (int die = 1; die <= 5; ++die)
        txtDie[static_cast<std::size_t>(die)]->show();
}

} // namespace mk
