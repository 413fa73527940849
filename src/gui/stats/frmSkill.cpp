/*
 * Runs the skill evaluation over the player statistics screen that opened it. It reads that
 * screen's figures through SkillInput, lets EvaluateSkill work out the result, and reveals the
 * grid's cells one timer tick at a time. Opening the screen fills the grid headings, shows the
 * previous rating and quality points, and starts the evaluation at once. Once the display is
 * finished, the score becomes a rating word. Only if StoreRating accepts it are the new points
 * shown here and handed back to the statistics screen through ShowRating.
 */
#include "gui/stats/frmSkill.h"

#include "core/platform/CodePage.h"
#include "core/records/World.h"
#include "core/util/Numbers.h"
#include "gui/help/OpenHelp.h"
#include "gui/stats/frmPlayerStats.h"
#include "gui/widgets/Controls.h"
#include "gui/widgets/Look.h"
#include "gui/widgets/Screens.h"

namespace mk {
namespace {

constexpr int LabelHeight = 255;
// The timer's period; each tick writes at most one cell, so revealing the whole grid takes roughly
// its cell count times 13 ms.
constexpr int DisplayInterval = 13; // milliseconds a cell
// A category column as wide as its longest heading ("Min Game") needs; the grid shows them all.
constexpr int CaptionColumnWidth = 1500, CategoryColumnWidth = 1035;
constexpr int GridLeft = 120, GridTop = 480, GridWidth = 9840, GridHeight = 3840;
// The row of the quality point captions, 120 twips under the grid: 480 + 3840 + 120 = 4440.
constexpr int BottomLine = GridTop + GridHeight + 120;

} // namespace

// The form reaches 120 past the grid's right edge (10080 wide) and 720 under the bottom line (5160
// high).
frmSkill::frmSkill(World& world, Screens& screens)
    : Form("frmSkill", " Skill Evaluation", GridLeft + GridWidth + 120, BottomLine + 720), world_(world),
      screens_(screens) {
    Label8 = NewLabel(this, "Label8", "Currently:", {120, 120, 960, LabelHeight});
    lblPRating = NewLabel(this, "lblPRating", "n/a", {1140, 120, 2400, LabelHeight});
    Label1 = NewLabel(this, "Label1", "You are now:", {5040, 120, 1260, LabelHeight});
    lblRating = NewLabel(this, "lblRating", "Click Evaluation To See", {6360, 120, 2400, LabelHeight});

    msfSkills = new FlexGrid(this, "msfSkills");
    // One heading row and one caption column are added to the levels and categories; both are
    // fixed, and Form_Load fills them from index 1.
    msfSkills->SetRows(SkillLevelCount + 1);
    msfSkills->SetCols(SkillCategoryCount + 1);
    msfSkills->SetFixedRows(1);
    msfSkills->SetFixedCols(1);
    msfSkills->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    msfSkills->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PlaceTwips(msfSkills, GridLeft, GridTop, GridWidth, GridHeight);

    Label2 = NewLabel(this, "Label2", "Quality Pts <before>", {120, BottomLine, 2040, LabelHeight});
    lblQualityB = NewLabel(this, "lblQualityB", "-", {2220, BottomLine, 720, LabelHeight});
    lblEvaluate =
        NewLinkLabel(this, "lblEvaluate", "Start Skill Evaluation", {3600, BottomLine, 2040, LabelHeight});
    Label4 = NewLabel(this, "Label4", "Quality Pts <after>", {6120, BottomLine, 1920, LabelHeight});
    lblQualityA = NewLabel(this, "lblQualityA", "-", {8100, BottomLine, 720, LabelHeight});
    lblHelp = NewLinkLabel(this, "lblHelp", "Help",
                           {GridLeft + GridWidth - 600, BottomLine + 360, 600, LabelHeight});
    ConnectHelp(lblHelp, screens_, HelpCaller::Skill, true);

    tmrDisplay = new FormTimer(this, "tmrDisplay", DisplayInterval);
    connect(tmrDisplay, &FormTimer::timeout, this, [this] { WithErrorStop([this] { tmrDisplay_Timer(); }); });
    connect(lblEvaluate, &ClickLabel::clicked, this,
            [this] { WithErrorStop([this] { lblEvaluate_Click(); }); });
}

// Looked up on every use rather than held, so each caller must allow for no statistics screen
// being found.
frmPlayerStats* frmSkill::PlayerStats() const {
    return screens_.find<frmPlayerStats>();
}

std::string frmSkill::PlayerName() const {
    const frmPlayerStats* stats = PlayerStats();
    return stats ? stats->PlayerText() : std::string();
}

void frmSkill::Form_Load() {
    for (int category = 1; category <= SkillCategoryCount; ++category) {
        msfSkills->SetTextMatrix(0, category, SkillCategoryNames[static_cast<std::size_t>(category)]);
        msfSkills->SetColWidth(category, CategoryColumnWidth);
    }
    for (int level = 1; level <= SkillLevelCount; ++level)
        msfSkills->SetTextMatrix(level, 0, SkillRowCaptions[static_cast<std::size_t>(level)]);
    msfSkills->SetColWidth(0, CaptionColumnWidth);
    if (const frmPlayerStats* stats = PlayerStats())
        lblPRating->setText(ToQt(PreviousRating(stats->SkillCaption())));
    lblQualityB->setText(ToQt(PreviousQualityPts(world_.store, PlayerName())));
    display_.reset();
    // The evaluation starts as the screen opens and disables lblEvaluate, so it runs only once per
    // opening.
    lblEvaluate_Click();
}

void frmSkill::Form_Unload(bool&) {
    // Closed before the last cell, the evaluation stops and stores nothing.
    tmrDisplay->setEnabled(false);
}

void frmSkill::lblEvaluate_Click() {
    SetMousePointer(PointerHourglass);
    SetForeColor(lblEvaluate, VbGray);
    lblEvaluate->setEnabled(false); // the evaluation runs once an opening
    lblRating->setText("Results Pending");
    const frmPlayerStats* stats = PlayerStats();
    // Without the statistics screen the evaluation works on empty captions. The timer is enabled
    // only after display_ holds an evaluation, which tmrDisplay_Timer relies on when it
    // dereferences it.
    display_.emplace(EvaluateSkill(stats ? stats->SkillInput() : SkillCaptions{}, world_.store.PlayerCount));
    tmrDisplay->setEnabled(true);
}

void frmSkill::tmrDisplay_Timer() {
    // A tick may yield no cell, yet Finished is still checked on every tick.
    if (const auto cell = display_->Tick())
        msfSkills->SetTextMatrix(cell->row, cell->col, cell->passed ? PassedCell : FailedCell);
    if (display_->Finished())
        FinishEvaluation();
}

void frmSkill::FinishEvaluation() {
    SetMousePointer(PointerNormal);
    tmrDisplay->setEnabled(false);
    const int score = display_->Score();
    const std::string& rating = RatingWord(score);
    lblRating->setText(ToQt(rating));
    // When StoreRating refuses, the rating word stays shown, but the after points and the
    // statistics screen keep their old captions.
    if (!StoreRating(world_.store, PlayerName(), score))
        return;
    const std::string points = IntText(score);
    lblQualityA->setText(ToQt(points));
    if (frmPlayerStats* stats = PlayerStats())
        stats->ShowRating(rating, points);
}

} // namespace mk
