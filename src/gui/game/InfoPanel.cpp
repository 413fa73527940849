#include "gui/game/InfoPanel.h"

#include <algorithm>

#include "core/game/PlayFigures.h"
#include "core/platform/CodePage.h"
#include "core/records/Words.h"
#include "gui/game/ScoreGrid.h"
#include "gui/widgets/Controls.h"
#include "gui/widgets/FigureWidth.h"
#include "gui/widgets/NameWidth.h"

namespace mk {
namespace {

constexpr int PanelLeft = 7920, PanelTop = 3480, PanelHeight = 2865;
constexpr int GridWidth = 3480, GridHeight = 960;
constexpr int FirstRowTop = 4560, RowPitch = 300;
constexpr int CaptionWidth = 2000, FigureGap = 40, FigureWidth = 1440;

// The side-panel player's captions, each with his name in place of "%1".
const QString ChoiceAvgCaption = "%1's Avg";
const QString ChoiceRankCaption = "%1's Rank:";

// What the captions' column needs beyond its width to show the side-panel player's captions whole,
// with a blank after them that keeps them apart from their figures.
int CaptionWidening() {
    const QFont font(ScreenFontFamily, ScreenFontPointSize);
    int widest = CaptionWidth;
    for (const QString& caption : {ChoiceAvgCaption, ChoiceRankCaption})
        widest = std::max(widest, NameCaptionTwips(font, caption + ' '));
    return widest - CaptionWidth;
}

// What the figures' column needs beyond its width to show the widest figure whole: a rank in last
// place among as many entries as the game table holds records (the compared games and the seat's own
// entry, for which the game setup keeps room), every digit the widest. The averages, three digits
// before the point at the most, are narrower.
int FigureWidening() {
    const QFont font(ScreenFontFamily, ScreenFontPointSize);
    const QString widest = WidestDigits(font, ToQt(RankOutOf(GameCapacity, GameCapacity)));
    return std::max(FigureWidth, TextTwips(font, widest)) - FigureWidth;
}

struct Widening {
    int captions;
    int figures;
};

const Widening& Widenings() {
    static const Widening widening{CaptionWidening(), FigureWidening()};
    return widening;
}

} // namespace

int InfoPanel::ExtraWidth() {
    return Widenings().captions + Widenings().figures;
}

// From the score grid down to the side-panel player's rank: the captions in a column at the panel's
// left, their figures in a column beside it.
InfoPanel::InfoPanel(QWidget* board)
    : BoardPanel(board, "InfoPanel", {PanelLeft, PanelTop, GridWidth + ExtraWidth(), PanelHeight}) {
    msfScore = new FlexGrid(this, "msfScore");
    PlaceTwips(msfScore, Inside({PanelLeft, PanelTop, GridWidth, GridHeight}));
    msfScore->SetRows(3);
    msfScore->SetCols(5);
    msfScore->SetColWidth(0, 1000);
    connect(msfScore, &FlexGrid::SelectionEvent, this, &InfoPanel::scoreSelected);

    // Row r of the captions and of their figures, 0 at the top.
    const int captionWidth = CaptionWidth + Widenings().captions;
    const int figureWidth = FigureWidth + Widenings().figures;
    const auto captionAt = [&](int r) {
        return Inside({PanelLeft, FirstRowTop + r * RowPitch, captionWidth, 285});
    };
    const auto figureAt = [&](int r) {
        return Inside({PanelLeft + captionWidth + FigureGap, FirstRowTop + r * RowPitch, figureWidth, 285});
    };
    NewLabel(this, "Label8", "Your Avg", captionAt(0));
    lblUrAvg = NewLabel(this, "lblUrAvg", {}, figureAt(0));
    lblChoiceAvg = NewLinkLabel(this, "lblChoiceAvg", "Overall Avg", captionAt(1));
    lblOverallAvg = NewLabel(this, "lblOverallAvg", {}, figureAt(1));
    NewLabel(this, "Label9", "Overall Rank:", captionAt(2));
    lblOverallRnk = NewLabel(this, "lblOverallRnk", {}, figureAt(2));
    NewLabel(this, "Label10", "Current Rank:", captionAt(3));
    lblCurrentRnk = NewLabel(this, "lblCurrentRnk", {}, figureAt(3));
    NewLabel(this, "Label11", "Personal Rank:", captionAt(4));
    lblPersonalRnk = NewLabel(this, "lblPersonalRnk", {}, figureAt(4));
    lblChoiceRank = NewLinkLabel(this, "lblChoiceRank", "Other Rank?", captionAt(5));
    lblChoiceRnk = NewLabel(this, "lblChoiceRnk", {}, figureAt(5));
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
        lblChoiceAvg->setText(ChoiceAvgCaption.arg(ToQt(player)));
        lblChoiceRank->setText(ChoiceRankCaption.arg(ToQt(player)));
        lblChoiceRnk->show();
    }
}

} // namespace mk
