#pragma once
// The gameboard: dice, rolls, score sheets, turns and rounds, the figures shown during play and the
// end of a game with its records.

#include <string>

#include "ui/Form.h"

namespace mk {

class Screens;
struct World;

class frmGameboard : public Form {
    Q_OBJECT
  public:
    frmGameboard(World& world, Screens& screens);

    // Set by the end-of-game dialog, read by the end-of-game timer: 1/1 another game of the same
    // type, 1/0 a different game, anything else the main menu.
    int PlayAgain = 0;
    int SameType = 0;

    // Refreshes the information panel: player, roll status, round, averages and ranks.
    void UpdateScreenInfo();
    // Recomputes the side panel's averages for the chosen side-panel player.
    void CalculateOverallAverage();
    // The side-panel player's rank, empty while the side panel shows "Overall".
    std::string ChoicePersonalRank();

  private:
    World& world_;
    Screens& screens_;
};

} // namespace mk
