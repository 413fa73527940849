#pragma once
// The game statistics screen: a read-only overview of every player of the installation, worked out
// once as it loads (core/stats/GameStatsFigures.h): the totals of games, the means of the players'
// averages per line, the holders of the 34 titles and the Stat Prominence list. It is shown modally
// over the main menu or the gameboard, and gives CurrentForm back as it found it when it closes.

#include <QLabel>
#include <array>
#include <string>

#include "core/stats/GameStatsFigures.h"
#include "gui/widgets/ClickLabel.h"
#include "gui/widgets/Form.h"

class QGroupBox;

namespace mk {

class Screens;
struct World;

class frmGameStats : public Form {
    Q_OBJECT
  public:
    frmGameStats(World& world, Screens& screens);

    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

  private:
    void BuildHits();
    void BuildGroups();
    void BuildTotals();
    void BuildProminence();
    void lblStatProminence_Click();
    void Show(const GameStatsCaptions& captions);

    // The labels of one line: lblLeftAvg, lblLeftAvgHigh and lblLeftHigh at its index, or the right
    // ones.
    struct LineLabels {
        QLabel* Avg = nullptr;
        QLabel* AvgHigh = nullptr;
        QLabel* High = nullptr;
    };

    World& world_;
    Screens& screens_;
    std::string openedOver_; // CurrentForm as the screen found it

    QGroupBox* fraHits = nullptr;
    std::array<LineLabels, GameStatsLineCount> lines_{}; // in the order of GameStatsLines
    // Per group, lblOPointAvg, lblOHighAvg, lblOHighAvgPlayer, lblOHigh, lblOHighDate, lblOHighPlayer (and
    // those of S and C), in the order of GameStatsGroups.
    std::array<std::array<QLabel*, 6>, GameStatsGroupCount> groups_{};
    QLabel* lblTGames = nullptr;
    QLabel* lblUGames = nullptr;
    ClickLabel* lblStatProminence = nullptr;
    std::array<QLabel*, ProminenceRowCount + 1> lblName{};    // 1..5
    std::array<QLabel*, ProminenceRowCount + 1> lblPercent{}; // 1..5
};

} // namespace mk
