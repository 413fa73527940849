#pragma once
// The saving screen: writes every data file, then ends the program or returns to the main menu.

#include "ui/Form.h"

namespace mk {

class Screens;
struct World;

class frmShutdown : public Form {
    Q_OBJECT
  public:
    frmShutdown(World& world, Screens& screens);

  private:
    World& world_;
    Screens& screens_;
};

// The error exit of a screen: CurrentForm "frmShutdown-Error", the saving screen shown, the screen
// unloaded. The saving screen then saves everything and ends the program.
void ShutdownAfterError(Screens& screens, Form& screen);

} // namespace mk
