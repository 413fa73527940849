#pragma once
// The game type and number of players that the setup's buttons stand for, both ways: GameType and
// NumberOfPlayers follow the buttons at every seat update, and the opening selects the buttons of the
// run's last set-up or of the memory settings.

#include <string>

#include "core/records/World.h"

namespace mk {

// The type rows, top to bottom, and the steps of the shadow row.
namespace SetupRow {
enum : int { Practice = 1, SelfChallenge, Competition, Shadow };
}
namespace ShadowStep {
enum : int { Create = 1, Play, Complete };
}

// The selected buttons; 0 where none is. The count is the number on the button of the row's frame
// (Competition's frame runs from 2); the shadow row has no count frame.
struct SetupButtons {
    int row = 0;
    int count = 0;
    int step = 0;
};

// GameType := the row's type (the shadow row: its step's, kept as it was while no step is selected);
// NumberOfPlayers := the seats in play. Returns the seats in play, 0 with no row or no count selected
// (then NumberOfPlayers stays as it was).
int ChooseGame(World& world, const SetupButtons& buttons);

// The buttons that show a type and a number of players; a type that no row stands for selects none,
// and a number outside the row's frame no count.
SetupButtons ButtonsForGame(const std::string& gameType, const std::string& numberOfPlayers);

// The type and number the opening comes up with: the run's last set-up, else the memory settings'.
// Without either it is a Self-Challenge for one, which the opening's buttons already show: returns
// false, and nothing is preset.
bool PresetGame(World& world);

// Seats left out of a game of two or three forget their passwords; a single seat leaves the others'
// boxes as they are.
bool PasswordForgotten(int seatsInPlay, int seat);

} // namespace mk
