#pragma once
// The automatic second seat of a "Shadow-Play" game: the creator's recorded game replayed on the game
// in play, paced by the seat's three timers: a pause before each roll, after the roll's stop either a
// pick step per changed die or a pause before the cash-out. At most one of the three runs at a time.
// The seat keeps the replay and says which wait comes next; the board rolls and cashes out when a
// wait runs out.

#include <QObject>
#include <array>

#include "core/game/GameState.h"
#include "core/game/ShadowReplay.h"
#include "core/records/World.h"
#include "gui/widgets/FormTimer.h"

namespace mk {

class ShadowSeat : public QObject {
    Q_OBJECT
  public:
    ShadowSeat(QObject* board, const World& world, GameState& game);

    // A new game: nothing replayed yet.
    void Start() { replay_.Start(); }
    // The seat's cash-out waits for its recorded line (see ShadowReplay).
    bool CashOutWaits() const { return replay_.CashOutWaits(); }

    // The pause before the seat's next roll.
    void WaitToRoll();
    // The pause has run out: it stops, as the roll begins.
    void EndRollWait();
    // At the stop of the seat's roll: the recorded dice replace the ones the shake drew, and the pick
    // or the pause before the cash-out follows.
    void ShowRecordedRoll();
    // One step of the pick; at its end the pause before the next roll follows.
    void PickStep();
    // The pause before the cash-out has run out: it stops, as the cash-out begins.
    void EndChooseWait();

    // The pick's step, the roll's pause and the cash-out's pause.
    std::array<FormTimer*, 3> Timers() const { return {tmrPickDelay, tmrRollDelay, tmrChooseDelay}; }

  signals:
    void rollDue();
    void pickDue();
    void chooseDue();

  private:
    ShadowReplay replay_;
    FormTimer* tmrPickDelay = nullptr;
    FormTimer* tmrRollDelay = nullptr;
    FormTimer* tmrChooseDelay = nullptr;
};

} // namespace mk
