/*
 * Builds the game statistics screen from layout tables at construction and fills it from
 * GameStatsFigures each time it loads. The construction makes four parts: the HITS frame with
 * three figures for each line, one frame for each summary group with six figures, the game totals,
 * and the prominence ranking. Show copies the core's captions into the kept value labels in the
 * order the build made them, so the tables here must stay in step with the caption structures.
 * Unloading gives CurrentForm back the value it had on load.
 */
#include "gui/stats/frmGameStats.h"

#include <QGroupBox>

#include "core/platform/CodePage.h"
#include "core/platform/Messages.h"
#include "core/records/World.h"
#include "gui/help/OpenHelp.h"
#include "gui/widgets/Controls.h"
#include "gui/widgets/Look.h"

namespace mk {
namespace {

// Every label on the screen is 255 twips high, and the row pitches leave a gap above that.
constexpr int RowHeight = 255;

// The "HITS" rows, inside their frame.
constexpr int HitsRowTop = 300, HitsRowPitch = 270;
// Each HITS column starts 60 twips past the end of the one before it: 120 + 1560 + 60 = 1740 for
// Avg, 1740 + 780 + 60 = 2580, and so on up to High, which ends at 8760, 120 twips inside the
// frame's width of 8880.
constexpr int LineCaptionLeft = 120, LineCaptionWidth = 1560;
constexpr int AvgLeft = 1740, AvgWidth = 780;
constexpr int AvgHighCaptionLeft = 2580, AvgHighCaptionWidth = 900;
constexpr int AvgHighLeft = 3540, AvgHighWidth = 2460;
constexpr int HighCaptionLeft = 6060, HighCaptionWidth = 480;
constexpr int HighLeft = 6600, HighWidth = 2160;
constexpr int FrameLeft = 120, FrameWidth = 8880;
// The frame grows with the line count: 300 twips to the first row, 270 for each line and 120
// below, so N lines give 420 + 270N.
constexpr int HitsTop = 120, HitsHeight = HitsRowTop + GameStatsLineCount * HitsRowPitch + 120;

// The summary groups below, each of two rows.
constexpr int GroupTop = HitsTop + HitsHeight + 120, GroupHeight = 900, GroupPitch = 960;
// Row tops inside a group frame. Fields 0 to 2 go on the first row and fields 3 to 5 on the second
// (f / 3).
constexpr int GroupRowTop[] = {300, 570};

// Each group's six figures, three to a row, each after its caption: the labels lbl<letter><name>.
struct GroupField {
    const char* caption;
    const char* name;
    const char* initial;
};
// Show fills its texts[] in this same order, so the two lists must change together.
constexpr std::array<GroupField, 6> GroupFields{{
    {"Point Avg", "PointAvg", "0.00"},
    {"High", "HighAvg", "-"},
    {"Player", "HighAvgPlayer", ""},
    {"High Score", "High", "-"},
    {"Date", "HighDate", ""},
    {"Player", "HighPlayer", ""},
}};
struct GroupColumn {
    int captionLeft, captionWidth, valueLeft, valueWidth;
};
// Field f uses column f % 3. Point Avg and High Score share the first column, the two highs'
// "High" and "Date" share the second, and both player names share the third.
constexpr std::array<GroupColumn, 3> GroupColumns{{
    {120, 1080, 1260, 900},
    {2280, 480, 2820, 900},
    {3840, 720, 4620, 1800},
}};

// The column to the right.
constexpr int SideLeft = FrameLeft + FrameWidth + 120, SideWidth = 2760;
// Values are indented 240 twips under their captions.
constexpr int SideValueLeft = SideLeft + 240, SideValueWidth = SideWidth - 240;
constexpr int ProminenceTop = 3330, ProminencePitch = 300;
constexpr int RankWidth = 360, NameLeft = SideLeft + RankWidth, NameWidth = 1560;
// The percent column fills the rest of the side column: 2760 - 360 - 1560 = 840 twips.
constexpr int PercentLeft = NameLeft + NameWidth, PercentWidth = SideWidth - RankWidth - NameWidth;

// SideLeft is 120 + 8880 + 120 = 9120, so the screen is 9120 + 2760 + 120 = 12000 twips wide.
constexpr int ScreenWidth = SideLeft + SideWidth + 120;
// Each group takes 960 twips of height (its 900 twip frame and a 60 twip gap), with 60 more at the
// bottom.
constexpr int ScreenHeight = GroupTop + GameStatsGroupCount * GroupPitch + 60;

// The frames of the groups, top to bottom, and the letter their labels' names carry.
struct GroupNames {
    const char* frame;
    const char* letter;
};
// Entry g gives the frame name and label letter for GameStatsGroups[g]. The frame numbers don't
// follow the top-to-bottom order, so only the position in this array decides where a frame goes.
constexpr GroupNames GroupFrames[GameStatsGroupCount] = {{"Frame1", "O"}, {"Frame3", "S"}, {"Frame2", "C"}};

const std::string ProminenceNote =
    "This stats quantitatively evaluates the player records to report which player holds the most records.";

QGroupBox* NewFrame(QWidget* parent, const QString& name, const QString& title, Twips at) {
    auto* frame = new QGroupBox(title, parent);
    frame->setObjectName(name);
    PlaceTwips(frame, at);
    return frame;
}

} // namespace

frmGameStats::frmGameStats(World& world, Screens& screens)
    : Form("frmGameStats", " Game Stats", ScreenWidth, ScreenHeight), world_(world), screens_(screens) {
    // Each build step keeps the value labels that Show fills later; the caption labels are made
    // once and never touched again.
    BuildHits();
    BuildGroups();
    BuildTotals();
    BuildProminence();
}

void frmGameStats::BuildHits() {
    fraHits = NewFrame(this, "fraHits", "HITS", {FrameLeft, HitsTop, FrameWidth, HitsHeight});
    // Row r shows GameStatsLines[r]. Its caption labels are numbered r + 1, while its value labels
    // carry the line's own side and index, for example lblLeftAvg_3 for the left side's index 3.
    for (std::size_t r = 0; r < GameStatsLines.size(); ++r) {
        const GameStatsLine& line = GameStatsLines[r];
        const int top = HitsRowTop + static_cast<int>(r) * HitsRowPitch;
        const QString row = QString::number(r + 1);
        // Every other row in orange, from the first.
        const unsigned int colour = r % 2 == 0 ? VbOrange : VbBlack;
        const QString side = line.side == SheetSide::Left ? "Left" : "Right";
        const QString index = "_" + QString::number(line.index);
        QLabel* captions[] = {
            NewLabel(fraHits, "LabelLine_" + row, line.caption,
                     {LineCaptionLeft, top, LineCaptionWidth, RowHeight}),
            NewLabel(fraHits, "LabelAvgHigh_" + row, "Avg High",
                     {AvgHighCaptionLeft, top, AvgHighCaptionWidth, RowHeight}),
            NewLabel(fraHits, "LabelHigh_" + row, "High",
                     {HighCaptionLeft, top, HighCaptionWidth, RowHeight}),
        };
        // Only the captions take the alternating colour; the value labels keep the default.
        for (QLabel* caption : captions)
            SetForeColor(caption, colour);
        // The value labels start as "-" until Show puts the figures in them.
        lines_[r] = {
            NewLabel(fraHits, "lbl" + side + "Avg" + index, "-", {AvgLeft, top, AvgWidth, RowHeight}),
            NewLabel(fraHits, "lbl" + side + "AvgHigh" + index, "-",
                     {AvgHighLeft, top, AvgHighWidth, RowHeight}),
            NewLabel(fraHits, "lbl" + side + "High" + index, "-", {HighLeft, top, HighWidth, RowHeight}),
        };
    }
}

void frmGameStats::BuildGroups() {
    for (std::size_t g = 0; g < GameStatsGroups.size(); ++g) {
        const QString letter = GroupFrames[g].letter;
        QGroupBox* frame =
            NewFrame(this, GroupFrames[g].frame, GameStatsGroups[g].caption,
                     {FrameLeft, GroupTop + static_cast<int>(g) * GroupPitch, FrameWidth, GroupHeight});
        for (std::size_t f = 0; f < GroupFields.size(); ++f) {
            const GroupField& field = GroupFields[f];
            // For f = 4 (Date), the column is 4 % 3 = 1 and the row is 4 / 3 = 1, so its caption
            // sits at 2280 and its value at 2820, both 570 twips down the frame.
            const GroupColumn& column = GroupColumns[f % GroupColumns.size()];
            const int top = GroupRowTop[f / GroupColumns.size()];
            NewLabel(frame, "Label" + letter + field.name, field.caption,
                     {column.captionLeft, top, column.captionWidth, RowHeight});
            // Only the value labels are kept, in GroupFields order, and their initial texts show
            // until Show runs.
            groups_[g][f] = NewLabel(frame, "lbl" + letter + field.name, field.initial,
                                     {column.valueLeft, top, column.valueWidth, RowHeight});
        }
    }
}

void frmGameStats::BuildTotals() {
    NewLabel(this, "LabelTGames", "Total Games Played", {SideLeft, 240, SideWidth, RowHeight});
    // Each total's value sits 270 twips below its caption and is indented like the other side
    // values.
    lblTGames = NewLabel(this, "lblTGames", "0", {SideValueLeft, 510, SideValueWidth, RowHeight});
    NewLabel(this, "LabelUGames", "Total Unfinished Games", {SideLeft, 840, SideWidth, RowHeight});
    lblUGames = NewLabel(this, "lblUGames", "0", {SideValueLeft, 1110, SideValueWidth, RowHeight});
    for (QLabel* total : {lblTGames, lblUGames})
        SetForeColor(total, VbMaroon);
    NewLabel(this, "Label12",
             "Players with less than 10 games will be blocked from being statistically considered "
             "(exception to Hits High).",
             {SideLeft, 1500, SideWidth, 1320}, {.align = Qt::AlignLeft | Qt::AlignTop, .wordWrap = true});
}

void frmGameStats::BuildProminence() {
    // The link sits 360 twips above the first ranking row, at 3330 - 360 = 2970.
    lblStatProminence = NewLinkLabel(this, "lblStatProminence", "Stat Prominence",
                                     {SideLeft, ProminenceTop - 360, 1800, RowHeight});
    connect(lblStatProminence, &ClickLabel::clicked, this,
            [this] { WithErrorStop([this] { lblStatProminence_Click(); }); });
    // Rows are numbered from 1, so lblName and lblPercent are filled at 1 to ProminenceRowCount
    // and their slot 0 is left unused here.
    for (int r = 1; r <= ProminenceRowCount; ++r) {
        const int top = ProminenceTop + (r - 1) * ProminencePitch;
        const QString index = "_" + QString::number(r);
        QLabel* rank = NewLabel(this, "LabelRank" + index, "#" + QString::number(r),
                                {SideLeft, top, RankWidth, RowHeight});
        lblName[static_cast<std::size_t>(r)] =
            NewLabel(this, "lblName" + index, "-", {NameLeft, top, NameWidth, RowHeight});
        lblPercent[static_cast<std::size_t>(r)] =
            NewLabel(this, "lblPercent" + index, "0.0%", {PercentLeft, top, PercentWidth, RowHeight});
        for (QLabel* label :
             {rank, lblName[static_cast<std::size_t>(r)], lblPercent[static_cast<std::size_t>(r)]})
            SetBackColor(label, VbWhite);
    }
    // The help link sits on the right edge of the side column, with its top 120 + 255 + 60 = 435
    // twips above the screen's bottom.
    ConnectHelp(
        NewLinkLabel(this, "lblHelp", "Help",
                     {SideLeft + SideWidth - 720, ScreenHeight - 120 - RowHeight - 60, 720, RowHeight}),
        screens_, HelpCaller::GameStats, true);
}

void frmGameStats::Form_Load() {
    // Remembers the key the screen was opened over, such as the menu's or the board's, for
    // Form_Unload.
    openedOver_ = world_.CurrentForm;
    // The figures are worked out anew on each load, so reopening the screen shows the store's
    // current records.
    Show(GameStatsFigures(world_.store));
}

void frmGameStats::Form_Unload(bool&) {
    // The screen is shown over the menu or the board without naming itself, so it gives back what it
    // found: over the board, "frmMain" would let the board's close box quit the game in hand.
    world_.CurrentForm = openedOver_;
}

void frmGameStats::Show(const GameStatsCaptions& captions) {
    lblTGames->setText(ToQt(captions.TGames));
    lblUGames->setText(ToQt(captions.UGames));
    // lines_ and captions.Lines are indexed alike, so row r shows the figures of
    // GameStatsLines[r].
    for (std::size_t r = 0; r < lines_.size(); ++r) {
        lines_[r].Avg->setText(ToQt(captions.Lines[r].Avg));
        lines_[r].AvgHigh->setText(ToQt(captions.Lines[r].AvgHigh));
        lines_[r].High->setText(ToQt(captions.Lines[r].High));
    }
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        const GameStatsGroupCaptions& group = captions.Groups[g];
        // In the order of GroupFields.
        const std::string* texts[] = {&group.PointAvg, &group.HighAvg,  &group.HighAvgPlayer,
                                      &group.High,     &group.HighDate, &group.HighPlayer};
        for (std::size_t f = 0; f < groups_[g].size(); ++f)
            groups_[g][f]->setText(ToQt(*texts[f]));
    }
    // Ranking row r shows Prominence[r - 1], because the labels count from 1 and the captions from
    // 0.
    for (std::size_t r = 1; r <= ProminenceRowCount; ++r) {
        lblName[r]->setText(ToQt(captions.Prominence[r - 1].Name));
        lblPercent[r]->setText(ToQt(captions.Prominence[r - 1].Percent));
    }
}

void frmGameStats::lblStatProminence_Click() {
    // The link only explains the ranking; it changes nothing on the screen.
    MsgBox(ProminenceNote, "Stat Prominence", MsgIcon::Information, MsgButtons::OK);
}

} // namespace mk
