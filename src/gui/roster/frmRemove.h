#pragma once
// The roster screen that retires a player: with his own password or the administrator's, his game
// records are deleted and he is marked "RETIRED".

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "gui/widgets/Form.h"

namespace mk {

class Screens;
struct World;

class frmRemove : public Form {
    Q_OBJECT
  public:
    frmRemove(World& world, Screens& screens);

    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

  private:
    void cmdDelete_Click();
    // The question before a retirement, "" when the typed password may not retire the player.
    std::string RetireQuestion(const std::string& name, const std::string& password) const;

    World& world_;
    Screens& screens_;

    QComboBox* cboPlayer;
    QLineEdit* txtPassword;
    QPushButton* cmdDelete;
    QPushButton* cmdClear;
};

} // namespace mk
