#pragma once
// The roster screen that creates a player. The first player, or the first one created while the
// roster has no administrator, becomes the administrator and names this computer.

#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "gui/widgets/Form.h"

namespace mk {

class Screens;
struct World;

class frmAdd : public Form {
    Q_OBJECT
  public:
    frmAdd(World& world, Screens& screens);

    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void cmdOK_Click();
    void cmdClear_Click();
    // The checks of the typed values in their order; true when one refused them.
    bool RefusedName();
    bool RefusedComputer();
    bool RefusedPassword();
    void Welcome(bool administrator);

    World& world_;
    Screens& screens_;

    QLineEdit* txtPlayer;
    QLineEdit* txtComputer;
    std::array<QLineEdit*, 3> txtPassword{}; // 1..2
    QPushButton* cmdOK;
    QPushButton* cmdClear;
};

} // namespace mk
