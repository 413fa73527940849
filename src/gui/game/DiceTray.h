#pragma once
// The dice of the board: the five die frames with their pips, the two roll buttons, the roll
// indicator across the dice, and the shake's two timers. It draws the dice of the game and reports
// the player's clicks and the timers' ticks; the board acts on them.

#include <QLabel>
#include <QPushButton>
#include <array>

#include "core/game/GameState.h"
#include "gui/game/BoardPanel.h"
#include "gui/widgets/ClickLabel.h"
#include "gui/widgets/FormTimer.h"

namespace mk {

class DiceTray : public BoardPanel {
    Q_OBJECT
  public:
    explicit DiceTray(QWidget* board);

    // The turn as it stands: the dice once the turn has rolled, the roll indicator until then, the
    // roll buttons while a roll is open, the shake's timers while the dice shake.
    void ShowTurn(bool diceOnBoard, bool rollOpen, bool shaking);
    // Each die's mark as its background, and its face.
    void DrawDice(const GameState& game);
    // Each die's face from its value; a value that is no face leaves the die blank.
    void DrawFaces(const Dice& values);
    void SetIndicator(const QString& text);

    // The shake's tick timer and its stop.
    std::array<FormTimer*, 2> Timers() const { return {tmrDieChange, tmrDieStop}; }

  signals:
    void rollClicked(int index);
    void dieClicked(int index);
    void shakeTicked();
    void shakeStopped();

  private:
    std::array<ClickLabel*, 6> fraDie{};           // 1..5
    std::array<std::array<QWidget*, 8>, 6> pips{}; // [die][Pos1..Pos7]
    std::array<QPushButton*, 2> cmdRoll{};
    QLabel* lblRollIndicator = nullptr;
    FormTimer* tmrDieChange = nullptr;
    FormTimer* tmrDieStop = nullptr;
};

} // namespace mk
