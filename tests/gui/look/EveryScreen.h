#pragma once
// Every screen of the program, each opened as its caller opens it (its key in CurrentForm first), on a
// roster of four players with twelve games each: every screen loads and shows what it shows in play. A
// screen that serves several kinds is shown for each.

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

// Four active players, Ann (the administrator), Bob, Cid and Dee, with twelve games each.
class EveryScreenTest : public WorldTest {
  protected:
    void SetUp() override;
    // A new screen hub: the screens of the last case are left behind, none of them unloaded.
    void renewScreens();
};

extern const std::vector<ScreenCase> EveryScreen;

} // namespace mk::test
