#pragma once
// The skill evaluation, opened over the player statistics screen: it rates the chosen player in eight
// categories from that screen's captions, fills its grid one cell a tick, and at the last cell stores
// the rating and the quality points in his roster entry and writes them back into that screen. Closed
// before the last cell, it stores nothing.

#include <QLabel>
#include <optional>

#include "core/stats/SkillDisplay.h"
#include "gui/widgets/ClickLabel.h"
#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/Form.h"
#include "gui/widgets/FormTimer.h"

namespace mk {

class Screens;
class frmPlayerStats;
struct World;

class frmSkill : public Form {
    Q_OBJECT
  public:
    frmSkill(World& world, Screens& screens);

    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

  private:
    void lblEvaluate_Click();
    void tmrDisplay_Timer();
    void FinishEvaluation();
    // The player statistics screen beneath, and the player it shows.
    frmPlayerStats* PlayerStats() const;
    std::string PlayerName() const;

    World& world_;
    Screens& screens_;
    std::optional<SkillDisplay> display_; // from the evaluation's start

    FlexGrid* msfSkills;
    FormTimer* tmrDisplay;
    QLabel* Label8;
    QLabel* lblPRating;
    QLabel* Label1;
    QLabel* lblRating;
    QLabel* Label2;
    QLabel* lblQualityB;
    QLabel* Label4;
    QLabel* lblQualityA;
    ClickLabel* lblEvaluate;
    ClickLabel* lblHelp;
};

} // namespace mk
