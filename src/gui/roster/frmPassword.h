#pragma once
// The roster screen that changes an active player's password; the administrator's stored password
// follows his own.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "gui/widgets/Form.h"

namespace mk {

class Screens;
struct World;

class frmPassword : public Form {
    Q_OBJECT
  public:
    frmPassword(World& world, Screens& screens);

    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

  private:
    void cmdSave_Click();

    World& world_;
    Screens& screens_;

    QComboBox* cboPlayer;
    std::array<QLineEdit*, 3> txtPassword{}; // 0 old, 1 new, 2 new again
    QPushButton* cmdSave;
};

} // namespace mk
