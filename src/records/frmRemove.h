#pragma once
// The roster screen that retires players.

#include "ui/Form.h"

namespace mk {

class Screens;
struct World;

class frmRemove : public Form {
    Q_OBJECT
  public:
    frmRemove(World& world, Screens& screens);

    void Form_Load() override;

  private:
    World& world_;
    Screens& screens_;
};

} // namespace mk
