#pragma once
// The step between the game setup and the board for a "Shadow-Create" game: the creator names his
// opponent's e-mail address and his own; the board records his game and mails it to the opponent.

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "gui/widgets/Form.h"

namespace mk {

class Screens;
struct World;

class frmShadowCreate : public Form {
    Q_OBJECT
  public:
    frmShadowCreate(World& world, Screens& screens);

    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

  private:
    void cmdOK_Click();
    void RememberShadowEmailAddress();

    World& world_;
    Screens& screens_;

    std::array<QComboBox*, 3> cboEmail{}; // 1 the opponent's address, 2 the creator's own
    QPushButton* cmdOK;
    QPushButton* cmdBack;
    QLabel* Label3;
    QLabel* Label4;
};

} // namespace mk
