#pragma once
// The typed dice: behind the label "Type:" a hidden box that takes an access code, and once it has
// been typed five boxes, one character each, in which the dice of the turn can be typed. The panel
// reveals them itself; what a typed die does is the board's.

#include <QLineEdit>
#include <array>

#include "gui/game/BoardPanel.h"
#include "gui/widgets/ClickLabel.h"

namespace mk {

class TypedDice : public BoardPanel {
    Q_OBJECT
  public:
    explicit TypedDice(QWidget* board);

    QString Text(int die) const;
    void SetText(int die, const QString& text);
    // Empties the five boxes.
    void Clear();

  signals:
    void dieTyped(int die);

  private:
    void lblCheat_DblClick();
    void txtCheat_Change();

    ClickLabel* lblCheat = nullptr;
    QLineEdit* txtCheat = nullptr;
    std::array<QLineEdit*, 6> txtDie{}; // 1..5
};

} // namespace mk
