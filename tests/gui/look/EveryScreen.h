#pragma once
// Every screen of the program, each opened as its caller opens it (its key in CurrentForm first), on a
// roster of four players with twelve games each: every screen loads and shows what it shows in play.

#include <functional>
#include <string>
#include <vector>

#include "common/TestWorld.h"
#include "gui/widgets/Form.h"

namespace mk::test {

struct ScreenCase {
    const char* screen;
    std::function<Form&(World&, Screens&)> open;
};

// Four active players, Ann (the administrator), Bob, Cid and Dee, with twelve games each.
class EveryScreenTest : public WorldTest {
  protected:
    void SetUp() override;
};

extern const std::vector<ScreenCase> EveryScreen;

} // namespace mk::test
