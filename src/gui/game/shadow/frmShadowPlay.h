#pragma once
// The second station of a shadow duel: the opponent loads the creator's recorded game, which the
// board then replays as seat 2.

#include "gui/game/shadow/ShadowLoadScreen.h"

namespace mk {

class frmShadowPlay : public ShadowLoadScreen {
    Q_OBJECT
  public:
    frmShadowPlay(World& world, Screens& screens);
};

} // namespace mk
