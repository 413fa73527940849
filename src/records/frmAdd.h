#pragma once
// The roster screen that creates a player.

#include "ui/Form.h"

namespace mk {

class Screens;
struct World;

class frmAdd : public Form {
    Q_OBJECT
  public:
    frmAdd(World& world, Screens& screens);

    void Form_Load() override;

  private:
    World& world_;
    Screens& screens_;
};

} // namespace mk
