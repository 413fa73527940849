#pragma once
// The side-panel choice: whose average and rank the gameboard's side panel shows, every player's
// ("Overall") or one player's.

#include <QListWidget>

#include "gui/widgets/ClickLabel.h"
#include "gui/widgets/Form.h"

namespace mk {

class Screens;
struct World;

class frmGameboardChoice : public Form {
    Q_OBJECT
  public:
    frmGameboardChoice(World& world, Screens& screens);

    void Form_Load() override;

  private:
    void lblSave_Click();

    World& world_;
    Screens& screens_;
    QListWidget* lstPlayer;
    ClickLabel* lblSave;
};

} // namespace mk
