#pragma once
// The last station of a shadow duel: the creator loads the results file that came back, and the board
// shows the finished duel and records it.

#include "gui/game/shadow/ShadowLoadScreen.h"

namespace mk {

class frmShadowComplete : public ShadowLoadScreen {
    Q_OBJECT
  public:
    frmShadowComplete(World& world, Screens& screens);
};

} // namespace mk
