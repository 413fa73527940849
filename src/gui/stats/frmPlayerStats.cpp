#include "gui/stats/frmPlayerStats.h"

#include <QGroupBox>
#include <QPainter>
#include <QStringList>
#include <vector>

#include "core/platform/CodePage.h"
#include "core/platform/Messages.h"
#include "core/records/Words.h"
#include "core/records/World.h"
#include "gui/help/OpenHelp.h"
#include "gui/stats/frmSkill.h"
#include "gui/widgets/Controls.h"
#include "gui/widgets/Look.h"
#include "gui/widgets/Screens.h"

namespace mk {
namespace {

using namespace PlayerCaption;

constexpr int LabelHeight = 255;
constexpr int Pitch = 300; // from one line of captions to the next

// The block outside the frames: the roster facts on the left, the overall figures on the right.
constexpr int RosterCaptionLeft = 120, RosterCaptionWidth = 1200, RosterValueLeft = 1380,
              RosterValueWidth = 1920;
constexpr int GamesCaptionLeft = 3540, GamesCaptionWidth = 1980, GamesValueLeft = 5580,
              GamesValueWidth = 1140;
constexpr int BlockTop = 180;

// The three summary frames, stacked at the right; in each, lines of a caption and a value, most with
// a rank beside them.
constexpr int FramesLeft = 7560, FrameWidth = 3780;
constexpr int FrameCaptionLeft = 120, FrameCaptionWidth = 1320, FrameValueLeft = 1500, FrameValueWidth = 1020;
constexpr int FrameRankCaptionLeft = 2580, FrameRankCaptionWidth = 480, FrameRankLeft = 3120,
              FrameRankWidth = 540;

struct SummaryLine {
    const char* caption;
    Id value;
    Id rank; // Count: no rank on this line
};
struct SummaryFrame {
    const char* title;
    std::vector<SummaryLine> lines;
};
const SummaryFrame SummaryFrames[] = {
    {"OVERALL",
     {{"Point Avg", lblOPointAvg, lblOPointAvgRnk},
      {"High Score", lblOHigh, lblOHighRnk},
      {"Date", lblOHighDate, Count}}},
    {"COMPETITION",
     {{"Games Played", lblCGames, lblCGamesRnk},
      {"Point Avg", lblCPointAvg, lblCPointAvgRnk},
      {"High Score", lblCHigh, lblCHighRnk},
      {"Date", lblCHighDate, Count},
      {"Record", lblCRec, lblRecRnk},
      {"Pct", lblCRecPct, Count}}},
    {"SELF CHALLENGE",
     {{"Games Played", lblSGames, lblSGamesRnk},
      {"Point Avg", lblSPointAvg, lblSPointAvgRnk},
      {"High Score", lblSHigh, lblSHighRnk},
      {"Date", lblSHighDate, Count}}},
};

// The "HITS" frame below the block: per sheet the row captions and the four columns.
constexpr int HitsLeft = 120, HitsTop = 2400, HitsWidth = 7320;
struct HitsSheet {
    int rowCaptionLeft, rowCaptionWidth, firstColumnLeft;
    std::array<const char*, HitsRows> rowCaptions; // by index
    std::array<HitsArray::Id, 4> arrays;
};
const HitsSheet HitsSheets[] = {
    {120,
     840,
     1020,
     {"LeftTotal", "1s", "2s", "3s", "4s", "5s", "6s"},
     {HitsArray::lblLeftAvg, HitsArray::lblLeftRnk, HitsArray::lblLeftHigh, HitsArray::lblLeftProb}},
    {3660,
     1020,
     4740,
     {"RightTotal", "? Chance", "3 of a kind", "Full House", "Vok's Run", "4 of a kind", "5 of a kind"},
     {HitsArray::lblRightAvg, HitsArray::lblRightRnk, HitsArray::lblRightHigh, HitsArray::lblRightProb}},
};
struct HitsColumn {
    const char* head;
    int offset; // from the sheet's first column
    int width;
};
constexpr HitsColumn HitsColumns[] = {
    {"Avg", 0, 720}, {"Rank", 780, 540}, {"High", 1380, 480}, {"Prob", 1920, 540}};

// A frame drawn as a thin box with its title in a gap of the top line. The style's own frame is a
// pixmap stretched along each side and painted again whenever a caption inside it changes: for a new
// player's figures that took longer than all the rest of the change together.
class PlainFrame : public QGroupBox {
  public:
    PlainFrame(QWidget* parent, const QString& name, const QString& title) : QGroupBox(title, parent) {
        setObjectName(name);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QFontMetrics metrics = fontMetrics();
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(rect().adjusted(0, metrics.height() / 2, -1, -1));
        const QRect gap(8, 0, metrics.horizontalAdvance(title()) + 8, metrics.height());
        painter.fillRect(gap, palette().color(QPalette::Window));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(gap, Qt::AlignCenter, title());
    }
};

constexpr int ScreenWidth = FramesLeft + FrameWidth + 120;
constexpr int ScreenHeight = 5700;

} // namespace

frmPlayerStats::frmPlayerStats(World& world, Screens& screens)
    : Form("frmPlayerStats", " Player Stats", ScreenWidth, ScreenHeight), world_(world), screens_(screens) {
    BuildRosterBlock();
    BuildSummaryFrames();
    BuildHitsFrame();
    lblHelp = NewLinkLabel(this, "lblHelp", "Help", {6840, 5280, 600, LabelHeight});
    ConnectHelp(lblHelp, screens_, HelpCaller::PlayerStats, true);

    // A choice in the list, the same player chosen again included, refreshes the screen.
    connect(cboPlayer, &QComboBox::activated, this, [this] { WithErrorStop([this] { cboPlayer_Click(); }); });
    connect(lblEvaluate, &ClickLabel::clicked, this,
            [this] { WithErrorStop([this] { lblEvaluate_Click(); }); });
    connect(lblSkill, &ClickLabel::clicked, this, [this] { WithErrorStop([this] { lblSkill_Click(); }); });
}

QLabel* frmPlayerStats::NewFixedCaption(QWidget* parent, const QString& caption, int left, int top,
                                        int width) {
    return NewLabel(parent, QString("Label%1").arg(++fixedCaptions_), caption,
                    {left, top, width, LabelHeight});
}

void frmPlayerStats::NewFigure(QWidget* parent, Id id, int left, int top, int width, unsigned int colour) {
    QLabel* label = NewLabel(parent, ToQt(PlayerCaptionNames[id]), ToQt(ClearedFigures().captions[id]),
                             {left, top, width, LabelHeight});
    SetForeColor(label, colour);
    figureLabels_[id] = label;
}

void frmPlayerStats::BuildRosterBlock() {
    auto rosterTop = [](int row) { return BlockTop + row * Pitch; };
    NewFixedCaption(this, "Player", RosterCaptionLeft, rosterTop(0) - 30, RosterCaptionWidth);
    cboPlayer =
        NewDropDownList(this, "cboPlayer", {RosterValueLeft, rosterTop(0) - 60, RosterValueWidth, 315});
    // The fixed caption of a row, and the place of its value.
    auto rosterValue = [&](int row, const QString& caption) {
        NewFixedCaption(this, caption, RosterCaptionLeft, rosterTop(row), RosterCaptionWidth);
        return Twips{RosterValueLeft, rosterTop(row), RosterValueWidth, LabelHeight};
    };
    lblExperience = NewLabel(this, "lblExperience", {}, rosterValue(1, "Experience"));
    lblSkill = NewClickLabel(this, "lblSkill", {}, rosterValue(2, "Skill"));
    lblQuality = NewLabel(this, "lblQuality", {}, rosterValue(3, "Quality Pts"));
    lblRnk = NewLabel(this, "lblRnk", {}, rosterValue(4, "Rank"));
    const Twips currently = rosterValue(5, "Currently");
    NewFigure(this, lblCurrently, currently.left, currently.top, currently.width, VbMaroon);
    lblHost = NewLabel(this, "lblHost", {}, rosterValue(6, "Host ID"));
    for (QLabel* value : {lblExperience, static_cast<QLabel*>(lblSkill), lblQuality, lblRnk, lblHost})
        SetForeColor(value, VbMaroon);

    const std::pair<const char*, Id> games[] = {
        {"Total Games Played", lblTotalGames},
        {"Pct of Total Games", lblPctTotal},
        {"Creditability", lblCreditability},
        {"Overall Rank Avg", lblORnkAvg},
        {"Rank", lblORnk},
    };
    int top = BlockTop;
    for (const auto& [caption, id] : games) {
        NewFixedCaption(this, caption, GamesCaptionLeft, top, GamesCaptionWidth);
        NewFigure(this, id, GamesValueLeft, top, GamesValueWidth, VbMaroon);
        top += Pitch;
    }
    // The one fixed caption the code names.
    NewLabel(this, "lblHighORnk", "Highest Overall Rank",
             {GamesCaptionLeft, top, GamesCaptionWidth, LabelHeight});
    NewFigure(this, lblORnkHigh, GamesValueLeft, top, GamesValueWidth, VbMaroon);
    lblEvaluate = NewLinkLabel(this, "lblEvaluate", "Skill Evaluate",
                               {GamesCaptionLeft, BlockTop + 6 * Pitch, 1500, LabelHeight}, {},
                               "Click to re-evaluate skill and quality points");
}

void frmPlayerStats::BuildSummaryFrames() {
    int top = 120;
    for (const SummaryFrame& summary : SummaryFrames) {
        auto* frame =
            new PlainFrame(this, QString("Frame%1").arg(&summary - SummaryFrames + 1), summary.title);
        const int height = Pitch + static_cast<int>(summary.lines.size()) * Pitch + 60;
        PlaceTwips(frame, FramesLeft, top, FrameWidth, height);
        int lineTop = Pitch;
        for (const SummaryLine& line : summary.lines) {
            NewFixedCaption(frame, line.caption, FrameCaptionLeft, lineTop, FrameCaptionWidth);
            NewFigure(frame, line.value, FrameValueLeft, lineTop, FrameValueWidth, VbNavy);
            if (line.rank != Count) {
                NewFixedCaption(frame, "Rank", FrameRankCaptionLeft, lineTop, FrameRankCaptionWidth);
                NewFigure(frame, line.rank, FrameRankLeft, lineTop, FrameRankWidth, VbNavy);
            }
            lineTop += Pitch;
        }
        top += height + 120;
    }
}

void frmPlayerStats::BuildHitsFrame() {
    fraHits = new PlainFrame(this, "fraHits", "HITS");
    // Index 6 on the top row, the total rows (index 0) at the bottom.
    auto rowTop = [](int index) { return (HitsRows - 1 - index) * Pitch; };
    constexpr int FirstRowTop = 2 * Pitch;
    PlaceTwips(fraHits, HitsLeft, HitsTop, HitsWidth, FirstRowTop + HitsRows * Pitch + 60);
    const HitsColumn& lastColumn = HitsColumns[std::size(HitsColumns) - 1];
    for (std::size_t side = 0; side < std::size(HitsSheets); ++side) {
        const HitsSheet& sheet = HitsSheets[side];
        for (int index = 0; index < HitsRows; ++index)
            NewFixedCaption(fraHits, sheet.rowCaptions[static_cast<std::size_t>(index)], sheet.rowCaptionLeft,
                            FirstRowTop + rowTop(index), sheet.rowCaptionWidth);
        // The sheet's figures in a block of their own, which a new player's figures paint again whole.
        QWidget* values = new QWidget(fraHits);
        PlaceTwips(values, sheet.firstColumnLeft, FirstRowTop, lastColumn.offset + lastColumn.width,
                   HitsRows * Pitch);
        hitsValues_[side] = values;
        for (std::size_t c = 0; c < sheet.arrays.size(); ++c) {
            const HitsColumn& column = HitsColumns[c];
            NewFixedCaption(fraHits, column.head, sheet.firstColumnLeft + column.offset, Pitch, column.width);
            const HitsArray::Id array = sheet.arrays[c];
            for (int index = 0; index < HitsRows; ++index) {
                QLabel* label = NewLabel(values, QString("%1_%2").arg(ToQt(HitsArrayNames[array])).arg(index),
                                         ToQt(ClearedFigures().hits[array][static_cast<std::size_t>(index)]),
                                         {column.offset, rowTop(index), column.width, LabelHeight});
                SetForeColor(label, VbNavy);
                hitsLabels_[array][static_cast<std::size_t>(index)] = label;
            }
        }
    }
}

// ---- Opening and closing ------------------------------------------------------------------------

void frmPlayerStats::Form_Load() {
    const RecordStore& store = world_.store;
    book_.emplace(store);
    const std::string& last = store.Vitals[VitalsField::LastStatsPlayer];
    QStringList items;
    int shown = 0;
    bool lastFound = false;
    for (int i = 1; i <= store.PlayerCount; ++i) {
        const std::string& name = store.PlayerList[i][PlayerField::Name];
        names_.push_back(name);
        items.append(ToQt(name));
        if (!lastFound && name == last) {
            lastFound = true;
            shown = i - 1;
        }
    }
    cboPlayer->addItems(items);
    // An empty roster (not offered by the menu) shows nobody: every figure cleared, nothing to evaluate.
    cboPlayer->setCurrentIndex(names_.empty() ? -1 : shown);
    cboPlayer_Click();
}

void frmPlayerStats::Form_Unload(bool&) {
    world_.store.Vitals[VitalsField::LastStatsPlayer] = PlayerText();
    world_.CurrentForm = ScreenKey::Main;
    screens_.RefreshMainMenu();
}

// ---- The refresh -----------------------------------------------------------------------------------

void frmPlayerStats::cboPlayer_Click() {
    cboPlayer_Change();
}

void frmPlayerStats::cboPlayer_Change() {
    const std::string name = PlayerText();
    SetMousePointer(PointerHourglass);
    const PlayerStatsView view = ShowPlayerStats(world_.store, *book_, name);
    // Each caption is written once, with what it is to show (the figures, or what clearing leaves), so
    // that a caption keeping its text is not painted again.
    if (view.figures)
        ShowFigures(*view.figures);
    else
        ClearPlayerStats();
    if (const auto& roster = view.roster) {
        lblExperience->setText(ToQt(roster->Experience));
        SetSkillLook(roster->SkillClickable);
        lblSkill->setText(ToQt(roster->Skill));
        figureLabels_[lblCurrently]->setText(ToQt(roster->Currently));
        lblHost->setText(ToQt(roster->Host));
        lblQuality->setText(ToQt(roster->Quality));
    }
    // Both clickable captions take clicks only beside figures that the evaluation can read.
    const bool offered = view.EvaluationOffered();
    lblSkill->setEnabled(offered);
    lblEvaluate->setEnabled(offered);
    if (ForeColor(lblEvaluate) != (offered ? VbBlue : VbGray))
        SetForeColor(lblEvaluate, offered ? VbBlue : VbGray);
    lblRnk->setText(ToQt(view.Rnk));
    SetMousePointer(PointerNormal);
    if (view.standing == PlayerStanding::NotANumber)
        MsgBox(NotANumberMessage(name), "Error!", MsgIcon::Critical);
}

void frmPlayerStats::ClearPlayerStats() {
    ShowFigures(ClearedFigures());
}

void frmPlayerStats::ShowFigures(const PlayerFigures& figures) {
    for (std::size_t id = 0; id < figures.captions.size(); ++id)
        figureLabels_[id]->setText(ToQt(figures.captions[id]));
    // The figures of the "HITS" frame change together: each sheet's block is painted again as one area.
    // As 56 small areas they took nearly twice as long to paint, most of it in working out the areas.
    for (QWidget* values : hitsValues_)
        values->setUpdatesEnabled(false);
    for (std::size_t array = 0; array < figures.hits.size(); ++array)
        for (std::size_t index = 0; index < figures.hits[array].size(); ++index)
            hitsLabels_[array][index]->setText(ToQt(figures.hits[array][index]));
    for (QWidget* values : hitsValues_)
        values->setUpdatesEnabled(true);
}

void frmPlayerStats::SetSkillLook(bool clickable) {
    if (ForeColor(lblSkill) == (clickable ? VbBlue : VbMaroon))
        return;
    SetForeColor(lblSkill, clickable ? VbBlue : VbMaroon);
    QFont font = lblSkill->font();
    font.setUnderline(clickable);
    lblSkill->setFont(font);
}

// ---- The skill evaluation --------------------------------------------------------------------------

void frmPlayerStats::lblEvaluate_Click() {
    screens_.showModal<frmSkill>();
}

void frmPlayerStats::lblSkill_Click() {
    if (ForeColor(lblSkill) == VbBlue)
        lblEvaluate_Click();
}

std::string frmPlayerStats::PlayerText() const {
    const int index = cboPlayer->currentIndex();
    return index < 0 ? std::string() : names_[static_cast<std::size_t>(index)];
}

std::string frmPlayerStats::SkillCaption() const {
    return FromQt(lblSkill->text()).value_or(std::string());
}

SkillCaptions frmPlayerStats::SkillInput() const {
    auto caption = [](const QLabel* label) { return FromQt(label->text()).value_or(std::string()); };
    SkillCaptions input;
    input.Creditability = caption(figureLabels_[lblCreditability]);
    input.CGames = caption(figureLabels_[lblCGames]);
    input.CRecPct = caption(figureLabels_[lblCRecPct]);
    input.ORnk = caption(figureLabels_[lblORnk]);
    input.OHigh = caption(figureLabels_[lblOHigh]);
    input.TotalGames = caption(figureLabels_[lblTotalGames]);
    for (std::size_t k = 1; k < HitsRows; ++k) {
        input.LeftHigh[k] = caption(hitsLabels_[HitsArray::lblLeftHigh][k]);
        input.RightHigh[k] = caption(hitsLabels_[HitsArray::lblRightHigh][k]);
        input.LeftAvg[k] = caption(hitsLabels_[HitsArray::lblLeftAvg][k]);
        input.RightAvg[k] = caption(hitsLabels_[HitsArray::lblRightAvg][k]);
    }
    return input;
}

void frmPlayerStats::ShowRating(const std::string& rating, const std::string& qualityPts) {
    lblSkill->setText(ToQt(rating));
    lblQuality->setText(ToQt(QualityCaption(qualityPts)));
}

} // namespace mk
