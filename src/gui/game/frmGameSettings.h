#pragma once
// The timing-settings screen: the five waits of the gameboard in milliseconds, each with a scroll
// bar, a box and a "default" check; "Save Settings" stores the boxes in the vitals.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <array>

#include "core/game/GameDelays.h"
#include "gui/widgets/ClickLabel.h"
#include "gui/widgets/Form.h"

namespace mk {

class Screens;
struct World;

class frmGameSettings : public Form {
    Q_OBJECT
  public:
    frmGameSettings(World& world, Screens& screens);

    void Form_Load() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void HScroll_Change(std::size_t index);
    void Check_Click(std::size_t index);
    void Text_LostFocus(std::size_t index);
    void lblSave_Click();

    World& world_;
    std::array<QLabel*, GameDelayCount> lblOption;
    std::array<QScrollBar*, GameDelayCount> HScroll;
    std::array<QLineEdit*, GameDelayCount> Text;
    std::array<QCheckBox*, GameDelayCount> Check;
    ClickLabel* lblSave;
};

} // namespace mk
