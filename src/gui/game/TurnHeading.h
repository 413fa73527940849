#pragma once
// The board's heading: who plays, the kind of game, the round, the seat on turn out of how many, and
// the roll status of the turn.

#include <QLabel>
#include <string>

#include "core/game/PlayFigures.h"
#include "gui/game/BoardPanel.h"

namespace mk {

class TurnHeading : public BoardPanel {
    Q_OBJECT
  public:
    explicit TurnHeading(QWidget* board);

    // The seat on turn; a blank status leaves the last one shown.
    void ShowTurn(const std::string& player, const std::string& status, const std::string& gameType,
                  const PlayPosition& at);
    void ShowSeatCount(const std::string& seats);
    // Blanks the turn (not the count of seats).
    void Clear();

  private:
    QLabel* lblPlayer = nullptr;
    QLabel* lblType = nullptr;
    QLabel* lblRound = nullptr;
    QLabel* lblOrder = nullptr;
    QLabel* lblTotalPlayer = nullptr;
    QLabel* lblStatus = nullptr;
};

} // namespace mk
