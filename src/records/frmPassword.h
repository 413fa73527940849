#pragma once
// The roster screen that changes a player's password.

#include "ui/Form.h"

namespace mk {

class Screens;
struct World;

class frmPassword : public Form {
    Q_OBJECT
  public:
    frmPassword(World& world, Screens& screens);

    void Form_Load() override;

  private:
    World& world_;
    Screens& screens_;
};

} // namespace mk
