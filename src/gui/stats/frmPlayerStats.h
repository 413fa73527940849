#pragma once
// The player statistics screen: one roster player at a time, his roster facts, the figures of his
// statistics record once he has 10 or more completed games, and his place by quality points; from it
// the skill evaluation rates him. It changes no record; closing it remembers the shown player.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/stats/PlayerStats.h"
#include "core/stats/SkillRules.h"
#include "gui/widgets/ClickLabel.h"
#include "gui/widgets/Form.h"

namespace mk {

class Screens;
struct World;

class frmPlayerStats : public Form {
    Q_OBJECT
  public:
    frmPlayerStats(World& world, Screens& screens);

    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

    // What the skill evaluation reads and writes while it is open over this screen: the chosen
    // player, the skill caption, the figures it rates, and the new rating and points.
    std::string PlayerText() const;
    std::string SkillCaption() const;
    SkillCaptions SkillInput() const;
    void ShowRating(const std::string& rating, const std::string& qualityPts);

  private:
    void BuildRosterBlock();
    void BuildSummaryFrames();
    void BuildHitsFrame();
    QLabel* NewFixedCaption(QWidget* parent, const QString& caption, int left, int top, int width);
    void NewFigure(QWidget* parent, PlayerCaption::Id id, int left, int top, int width, unsigned int colour);

    void cboPlayer_Click();
    void cboPlayer_Change();
    void ClearPlayerStats();
    void ShowFigures(const PlayerFigures& figures);
    void SetSkillLook(bool clickable);
    void lblEvaluate_Click();
    void lblSkill_Click();

    World& world_;
    Screens& screens_;
    std::optional<PlayerStatsBook> book_; // made when the screen opens
    std::vector<std::string> names_;      // the list's entries: the roster's names in roster order
    int fixedCaptions_ = 0;               // the unnamed captions made so far, named Label1, Label2, ...

    QComboBox* cboPlayer;
    QLabel* lblExperience;
    ClickLabel* lblSkill;
    QLabel* lblQuality;
    QLabel* lblRnk;
    QLabel* lblHost;
    ClickLabel* lblEvaluate;
    ClickLabel* lblHelp;
    QGroupBox* fraHits;
    std::array<QLabel*, PlayerCaption::Count> figureLabels_{};
    std::array<std::array<QLabel*, HitsRows>, HitsArray::Count> hitsLabels_{};
    std::array<QWidget*, 2> hitsValues_{}; // the blocks of the left and the right sheet's figures
};

} // namespace mk
