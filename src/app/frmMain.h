#pragma once
// The main menu.

#include "ui/Form.h"

namespace mk {

class Screens;
struct World;

class frmMain : public Form {
    Q_OBJECT
  public:
    frmMain(World& world, Screens& screens);

    // Re-evaluates which options are available, the host labels and the storage gauge.
    void UpdatefrmMainSettings();

  private:
    World& world_;
    Screens& screens_;
};

} // namespace mk
