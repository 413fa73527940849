#pragma once
// Every screen of the program, each opened as its caller opens it (its key in CurrentForm first), on a
// roster of four players with twelve games each: every screen loads and shows what it shows in play. A
// screen that serves several kinds is shown for each. And the screens once more as they show a chosen
// player's name where it stands only after a step of play: a finished duel, a received file, a name typed.

#include <functional>
#include <string>
#include <vector>

#include "common/TestWorld.h"
#include "gui/widgets/Form.h"

namespace mk::test {

struct ScreenCase {
    const char* screen;
    // Shows the screen as its caller shows it and runs the steps while it is up (inside its event loop
    // when it is modal, closed after them).
    std::function<void(World&, Screens&, const std::function<void(Form&)>& steps)> whileShown;
};

// Four active players with twelve games each, by default Ann, Bob, Cid and Dee. The first is the one
// the screens show: the administrator, on turn first, the player statistics' choice, and the holder of
// every one of the game statistics' titles: his games are perfect ones, each backing a single-game high,
// and his records stand last (the last of equal records takes a title).
class EveryScreenTest : public WorldTest {
  protected:
    void SetUp() override;
    // A new screen hub: the screens of the last case are left behind, none of them unloaded.
    void renewScreens();
    // Runs the steps on each screen of EveryScreen while it is up, each on a new screen hub; expects
    // every screen shown and the program neither ended nor stopped.
    void onEveryScreen(const std::function<void(Form&)>& steps);

    std::vector<std::string> players = {"Ann", "Bob", "Cid", "Dee"};
};

extern const std::vector<ScreenCase> EveryScreen;

// Screens that show the first player's name only after a step of play: the board of a duel he lost,
// the shadow screens with him as the opponent read from a file, the create screen with his name typed,
// the record editor listing the roster; and the board's ranks among a full game table of his.
extern const std::vector<ScreenCase> ScreensAfterAStep;

} // namespace mk::test
