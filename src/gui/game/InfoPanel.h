#pragma once
// The information panel at the board's right: the score grid (each seat's score and how far it is
// behind) and the figures of the seat on turn against the recorded games, its averages and ranks,
// with the side panel's choice of whose figures to compare. It shows what the board gives it and
// reports the clicks on its controls.

#include <QLabel>
#include <string>

#include "gui/game/BoardPanel.h"
#include "gui/widgets/ClickLabel.h"
#include "gui/widgets/FlexGrid.h"

namespace mk {

// The figures of the seat on turn, as shown.
struct SeatFigures {
    std::string yourAvg;
    std::string overallAvg;
    std::string overallRank;
    std::string currentRank;
    std::string personalRank;
    std::string choiceRank; // against the side-panel player; shown only when he is one
};

class InfoPanel : public BoardPanel {
    Q_OBJECT
  public:
    explicit InfoPanel(QWidget* board);

    // How much wider, in twips, the panel is than its plan, so that the side-panel player's captions
    // show whole whatever his name, and the figures whole however many games are recorded: the board
    // grows by as much to its right.
    static int ExtraWidth();

    // The score grid's headings: seats across, "SCORE" and "Behind" down.
    void LayOut();
    void DrawScore(int column, const std::string& score, const std::string& behind);
    void SelectColumn(int seat);

    void ShowFigures(const SeatFigures& figures);
    // Blanks the figures of the seat on turn (not the side-panel player's rank).
    void ClearFigures();
    // The side panel's captions: "Overall" compares with every game, a player's name with his.
    void ShowSidePanelPlayer(const std::string& player);

  signals:
    void scoreSelected();
    void choiceClicked();

  private:
    FlexGrid* msfScore = nullptr;
    QLabel* lblUrAvg = nullptr;
    QLabel* lblOverallAvg = nullptr;
    QLabel* lblOverallRnk = nullptr;
    QLabel* lblCurrentRnk = nullptr;
    QLabel* lblPersonalRnk = nullptr;
    QLabel* lblChoiceRnk = nullptr;
    ClickLabel* lblChoiceAvg = nullptr;
    ClickLabel* lblChoiceRank = nullptr;
};

} // namespace mk
