#include "gui/game/InfoPanel.h"

#include "core/platform/CodePage.h"
#include "core/records/Words.h"
#include "gui/game/ScoreGrid.h"
#include "gui/widgets/Controls.h"

namespace mk {

// From the score grid down to the side-panel player's rank.
InfoPanel::InfoPanel(QWidget* board) : BoardPanel(board, "InfoPanel", {7920, 3480, 3480, 2865}) {
    msfScore = new FlexGrid(this, "msfScore");
    PlaceTwips(msfScore, Inside({7920, 3480, 3480, 960}));
    msfScore->SetRows(3);
    msfScore->SetCols(5);
    msfScore->SetColWidth(0, 1000);
    connect(msfScore, &FlexGrid::SelectionEvent, this, &InfoPanel::scoreSelected);

    NewLabel(this, "Label8", "Your Avg", Inside({7920, 4560, 2000, 285}));
    lblUrAvg = NewLabel(this, "lblUrAvg", {}, Inside({9960, 4560, 1440, 285}));
    lblChoiceAvg = NewLinkLabel(this, "lblChoiceAvg", "Overall Avg", Inside({7920, 4860, 2000, 285}));
    lblOverallAvg = NewLabel(this, "lblOverallAvg", {}, Inside({9960, 4860, 1440, 285}));
    NewLabel(this, "Label9", "Overall Rank:", Inside({7920, 5160, 2000, 285}));
    lblOverallRnk = NewLabel(this, "lblOverallRnk", {}, Inside({9960, 5160, 1440, 285}));
    NewLabel(this, "Label10", "Current Rank:", Inside({7920, 5460, 2000, 285}));
    lblCurrentRnk = NewLabel(this, "lblCurrentRnk", {}, Inside({9960, 5460, 1440, 285}));
    NewLabel(this, "Label11", "Personal Rank:", Inside({7920, 5760, 2000, 285}));
    lblPersonalRnk = NewLabel(this, "lblPersonalRnk", {}, Inside({9960, 5760, 1440, 285}));
    lblChoiceRank = NewLinkLabel(this, "lblChoiceRank", "Other Rank?", Inside({7920, 6060, 2000, 285}));
    lblChoiceRnk = NewLabel(this, "lblChoiceRnk", {}, Inside({9960, 6060, 1440, 285}));
    lblChoiceRnk->hide();
    for (ClickLabel* label : {lblChoiceAvg, lblChoiceRank})
        connect(label, &ClickLabel::clicked, this, &InfoPanel::choiceClicked);
}

void InfoPanel::LayOut() {
    static const char* scoreLines[] = {"SCORE", "Behind"};
    LayOutSeatColumns(*msfScore);
    for (int row = 1; row <= 2; ++row)
        msfScore->SetTextMatrix(row, 0, scoreLines[row - 1]);
}

void InfoPanel::DrawScore(int column, const std::string& score, const std::string& behind) {
    msfScore->SetTextMatrix(1, column, score);
    msfScore->SetTextMatrix(2, column, behind);
}

void InfoPanel::SelectColumn(int seat) {
    SelectSeatColumn(*msfScore, seat, 2);
}

void InfoPanel::ShowFigures(const SeatFigures& figures) {
    lblUrAvg->setText(ToQt(figures.yourAvg));
    lblOverallAvg->setText(ToQt(figures.overallAvg));
    lblOverallRnk->setText(ToQt(figures.overallRank));
    lblCurrentRnk->setText(ToQt(figures.currentRank));
    lblPersonalRnk->setText(ToQt(figures.personalRank));
    lblChoiceRnk->setText(ToQt(figures.choiceRank));
}

void InfoPanel::ClearFigures() {
    for (QLabel* label : {lblUrAvg, lblOverallAvg, lblOverallRnk, lblCurrentRnk, lblPersonalRnk})
        label->clear();
}

void InfoPanel::ShowSidePanelPlayer(const std::string& player) {
    if (player == OverallChoice) {
        lblChoiceAvg->setText("Overall Avg");
        lblChoiceRank->setText("Other Rank?");
        lblChoiceRnk->hide();
    } else {
        lblChoiceAvg->setText(ToQt(player + "'s Avg"));
        lblChoiceRank->setText(ToQt(player + "'s Rank:"));
        lblChoiceRnk->show();
    }
}

} // namespace mk
