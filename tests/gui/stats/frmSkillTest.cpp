/*
 * Checks the skill evaluation screen opened from the player statistics screen. It covers the grid
 * of eight categories by thirteen levels, the timer that fills one cell per tick, and the rating
 * and quality points written back once all 104 cells are done. SetUp stores figures for two
 * players whose expected levels its comments work out. expectGrid turns one level per category
 * into the expected passed and failed cells. Each test registers its checks with whenModal before
 * the click that opens the modal screen, so they run while the screen is open.
 */
#include <array>

#include "PlayerStatsFixture.h"
#include "gui/stats/frmSkill.h"
#include "gui/widgets/FlexGrid.h"

namespace mk {
namespace {

using namespace StatsField;

// The empty first entry lines each index up with its grid column, 1 to 8.
const char* const Categories[] = {"",     "Credit",  "Comp",     "Hits High", "Averages",
                                  "Rank", "Opp Min", "Hi Score", "Min Game"};
// The empty first entry lines each index up with its grid row, 1 to 13, with the best level in row
// 1.
const char* const Levels[] = {
    "",        "God-like", "Grand Master", "Master",     "Very Good L3", "Very Good L2", "Very Good L1",
    "Good L3", "Good L2",  "Good L1",      "Average L3", "Average L2",   "Average L1",   "Sorry"};

class SkillScreenTest : public test::PlayerStatsFixture {
  protected:
    void SetUp() override {
        PlayerStatsFixture::SetUp();
        addPlayer("Ann", "ACTIVE", "Good Lv2", "90");
        addPlayer("Bo", "ACTIVE", "", "70");
        addPlayer("Cy", "TRANSIENT", "Master", "none", "99", "Far PC");
        // Ann: creditability 80% (level 6), 19 competition games won 12 (.632, level 6), every high
        // reached (1), her three-of-a-kind average below every number (13), rank 2 (4), six players
        // (1), best game 402 (9), 20 games (7): 65 points, "Average Lv3".
        Fields ann = {{OGComplete, "20"}, {OGCanceled, "5"}, {CGames, "19"},     {CRecWins, "12"},
                      {CRecLosses, "7"},  {ORnk, "2"},       {OHighScore, "402"}};
        // Position i of highs and of averages belongs to lines[i].
        const std::array<const char*, 12> highs = {"30",  "25",  "20", "15", "10", "5",
                                                   "130", "100", "70", "48", "60", "30"};
        const std::array<const char*, 12> averages = {"18.5", "15.125", "12",   "9.3", "6.005", "3.1",
                                                      "30.2", "20",     "47.5", "38",  "22.75", "22.05"};
        const Line lines[] = {Six,      Five,     Four,    Three, Two,       One,
                              FiveKind, FourKind, VoksRun, Full,  ThreeKind, Chance};
        for (std::size_t i = 0; i < highs.size(); ++i)
            ann.insert(ann.end(), {{High(lines[i]), highs[i]}, {Avg(lines[i]), averages[i]}});
        addStats("Ann", ann);
        // Cy: every game completed (1), no competition game (13), nothing reached (13, 13), unranked
        // (13), best game 240 (13), 10 games (7), six players (1): 38 points, "Sorry".
        addStats("Cy", {{OGComplete, "10"}, {SGames, "10"}, {OHighScore, "240"}});
        // Added after the stats so that three players without points bring the roster to six, as
        // the "six players" level in the comments above assumes.
        addPlayer("Di", "ACTIVE", "", "0");
        addPlayer("Ed", "ACTIVE", "", "0");
        addPlayer("Fay", "ACTIVE", "", "0");
    }

    frmSkill* skill() const { return screens->find<frmSkill>(); }
    // Reports a missing child widget by its name before returning it, which may be null.
    template <class W = QLabel> W* skillControl(const QString& name) const {
        W* widget = skill()->findChild<W*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    std::string skillCaption(const QString& name) const { return skillControl(name)->text().toStdString(); }
    FlexGrid* grid() const { return skillControl<FlexGrid>("msfSkills"); }
    FormTimer* display() const { return skillControl<FormTimer>("tmrDisplay"); }
    void tick(int times) {
        for (int i = 0; i < times; ++i)
            display()->tick();
    }

    // Every cell of the grid as the levels give it: "passed" from the category's level down.
    void expectGrid(const std::array<int, 9>& levels) {
        for (int col = 1; col <= 8; ++col)
            for (int row = 1; row <= 13; ++row)
                EXPECT_EQ(grid()->TextMatrix(row, col),
                          levels[static_cast<std::size_t>(col)] <= row ? "passed" : "failed")
                    << Levels[row] << ", " << Categories[col];
    }
};

TEST_F(SkillScreenTest, SkillEvaluateRatesThePlayerInOneHundredAndFourTicks) {
    open();
    choose("Ann");
    bool ran = false;
    whenModal([&] {
        ran = true;
        ASSERT_NE(skill(), nullptr);
        EXPECT_EQ(QApplication::activeModalWidget(), skill());
        EXPECT_EQ(skill()->windowTitle(), " Skill Evaluation");
        EXPECT_EQ(grid()->Rows(), 14);
        EXPECT_EQ(grid()->Cols(), 9);
        EXPECT_EQ(grid()->FixedRows(), 1);
        EXPECT_EQ(grid()->FixedCols(), 1);
        // Widths are in the grid's own units; the first column holds the level names.
        EXPECT_EQ(grid()->ColWidth(0), 1500);
        for (int col = 1; col <= 8; ++col) {
            EXPECT_EQ(grid()->TextMatrix(0, col), Categories[col]);
            EXPECT_EQ(grid()->ColWidth(col), 1035); // wide enough for "Min Game"
        }
        for (int row = 1; row <= 13; ++row)
            EXPECT_EQ(grid()->TextMatrix(row, 0), Levels[row]);
        EXPECT_EQ(skillCaption("Label8"), "Currently:");
        EXPECT_EQ(skillCaption("Label1"), "You are now:");
        EXPECT_EQ(skillCaption("Label2"), "Quality Pts <before>");
        EXPECT_EQ(skillCaption("Label4"), "Quality Pts <after>");
        EXPECT_EQ(skillCaption("lblPRating"), "Good Lv2");
        EXPECT_EQ(skillCaption("lblQualityB"), "90");
        EXPECT_EQ(skillCaption("lblQualityA"), "-");
        // The evaluation starts at once: the rating pending, its caption spent, the hourglass.
        EXPECT_EQ(skillCaption("lblRating"), "Results Pending");
        EXPECT_EQ(skillCaption("lblEvaluate"), "Start Skill Evaluation");
        EXPECT_FALSE(skillControl("lblEvaluate")->isEnabled());
        EXPECT_EQ(ForeColor(skillControl("lblEvaluate")), VbGray);
        EXPECT_EQ(skill()->MousePointer(), PointerHourglass);
        EXPECT_TRUE(display()->isEnabled());
        EXPECT_EQ(display()->interval(), 13);

        // Cells fill from the bottom of column 1 upward and then move to the next column, so the
        // first tick marks row 13 of Credit.
        tick(1);
        EXPECT_EQ(grid()->TextMatrix(13, 1), "passed");
        EXPECT_EQ(grid()->TextMatrix(12, 1), "");
        // After 103 ticks the last cell, row 1 of column 8, is still empty and nothing has been
        // stored. The 104th tick finishes the evaluation.
        tick(102);
        EXPECT_EQ(grid()->TextMatrix(1, 8), "");
        EXPECT_EQ(skillCaption("lblRating"), "Results Pending");
        EXPECT_EQ(store().PlayerList[1][PlayerField::QualityPts], "90");
        tick(1);
        // The points match the sum of 14 minus each level. For Ann that is 8+8+13+1+10+13+5+7,
        // which is 65, out of at most 8×13, which is 104.
        expectGrid({0, 6, 6, 1, 13, 4, 1, 9, 7});
        EXPECT_FALSE(display()->isEnabled());
        EXPECT_EQ(skill()->MousePointer(), PointerNormal);
        EXPECT_EQ(skillCaption("lblRating"), "Average Lv3");
        EXPECT_EQ(skillCaption("lblQualityA"), "65");
        EXPECT_FALSE(skillControl("lblEvaluate")->isEnabled());
        // Rating and points in the roster and on the player statistics screen beneath.
        EXPECT_EQ(store().PlayerList[1][PlayerField::Skill], "Average Lv3");
        EXPECT_EQ(store().PlayerList[1][PlayerField::QualityPts], "65");
        EXPECT_EQ(caption("lblSkill"), "Average Lv3");
        EXPECT_EQ(colour("lblSkill"), VbMaroon);
        EXPECT_FALSE(control("lblSkill")->font().underline());
        EXPECT_EQ(caption("lblQuality"), "65/104");
        tick(5); // the timer is off: nothing changes any more
        EXPECT_EQ(store().PlayerList[1][PlayerField::QualityPts], "65");
        skill()->close();
    });
    click(control("lblEvaluate"));
    EXPECT_TRUE(ran);
    EXPECT_EQ(skill(), nullptr);
    // The place by quality points stays as it was until the next choice of a player.
    EXPECT_EQ(caption("lblRnk"), "1");
    EXPECT_EQ(caption("lblTotalGames"), "20");
    choose("Ann");
    EXPECT_EQ(caption("lblRnk"), "2");
    EXPECT_EQ(caption("lblSkill"), "Average Lv3");

    // The rating reaches the player list at the next save.
    quickSave();
    // The rating reaches disk only through the save. Both fields are read back from the saved
    // player list.
    EXPECT_EQ(savedField("pl1.ini", 9, 1, PlayerField::Skill), "Average Lv3");
    EXPECT_EQ(savedField("pl1.ini", 9, 1, PlayerField::QualityPts), "65");
}

TEST_F(SkillScreenTest, TheEvaluateCaptionOpensTheEvaluationAndKeepsItsLook) {
    open();
    choose("Ann");
    bool opened = false;
    whenModal([&] { opened = true; });
    // Ann's rating is shown in dark red, so clicking it opens nothing.
    click(control("lblSkill")); // a rating in dark red takes no click
    QCoreApplication::processEvents();
    EXPECT_FALSE(opened);

    choose("Cy");
    whenModal([&] {
        EXPECT_EQ(skillCaption("lblPRating"), "Not Available");
        EXPECT_EQ(skillCaption("lblQualityB"), "-"); // "none" is no number
        tick(104);
        // For Cy the same sum is 13+1+1+1+1+13+1+7, which is 38.
        expectGrid({0, 1, 13, 13, 13, 13, 1, 13, 7});
        EXPECT_EQ(skillCaption("lblRating"), "Sorry");
        EXPECT_EQ(skillCaption("lblQualityA"), "38");
        skill()->close();
    });
    click(control("lblSkill"));
    EXPECT_EQ(store().PlayerList[3][PlayerField::Skill], "Sorry");
    EXPECT_EQ(store().PlayerList[3][PlayerField::QualityPts], "38");
    EXPECT_EQ(caption("lblSkill"), "Sorry");
    EXPECT_EQ(colour("lblSkill"), VbBlue);
    EXPECT_TRUE(control("lblSkill")->font().underline());
    EXPECT_TRUE(control("lblSkill")->isEnabled());
    EXPECT_EQ(caption("lblQuality"), "38/104");
    // When Cy was chosen, only Ann and Bo held points, so he placed 3. The evaluation does not
    // move him.
    EXPECT_EQ(caption("lblRnk"), "3"); // as the choice of the player placed him
}

// The first three columns take 39 ticks, so 11 more reach row 3 of column 4. The Averages level of
// 13 fails that row.
TEST_F(SkillScreenTest, ClosedBeforeTheLastCellTheEvaluationStoresNothing) {
    open();
    choose("Ann");
    whenModal([&] {
        tick(50);
        EXPECT_EQ(grid()->TextMatrix(3, 4), "failed"); // the 50th cell
        EXPECT_EQ(grid()->TextMatrix(2, 4), "");
        FormTimer* timer = display();
        skill()->close();
        // Closing disables the timer, and a tick after the close must store nothing.
        EXPECT_FALSE(timer->isEnabled());
        timer->tick();
    });
    click(control("lblEvaluate"));
    EXPECT_EQ(skill(), nullptr);
    EXPECT_EQ(store().PlayerList[1][PlayerField::Skill], "Good Lv2");
    EXPECT_EQ(store().PlayerList[1][PlayerField::QualityPts], "90");
    EXPECT_EQ(caption("lblSkill"), "Good Lv2");
    EXPECT_EQ(caption("lblQuality"), "90/104");
    // A new opening evaluates afresh, to its end.
    whenModal([&] {
        EXPECT_EQ(grid()->TextMatrix(13, 1), "");
        tick(104);
        EXPECT_EQ(skillCaption("lblQualityA"), "65");
        skill()->close();
    });
    click(control("lblEvaluate"));
    EXPECT_EQ(store().PlayerList[1][PlayerField::QualityPts], "65");
}

TEST_F(SkillScreenTest, NoControlsOverlapAndEveryCaptionAndCellFits) {
    open();
    choose("Ann");
    whenModal([&] {
        tick(104);
        test::ExpectNoOverlaps(skill());
        for (QLabel* label : skill()->findChildren<QLabel*>())
            test::ExpectFits(label, label->text());
        test::ExpectFits(skillControl("lblPRating"), "Very Good Lv3");
        test::ExpectFits(skillControl("lblPRating"), "Not Available");
        test::ExpectFits(skillControl("lblRating"), "Click Evaluation To See");
        test::ExpectFits(skillControl("lblRating"), "Very Good Lv3");
        test::ExpectFits(skillControl("lblQualityB"), "104");
        test::ExpectFits(skillControl("lblQualityA"), "104");
        // Every cell is seen whole, without scrolling.
        const QRect viewport = grid()->viewport()->rect();
        // Every cell, the headers included, must lie wholly inside the viewport, and its text must
        // fit the cell's width.
        for (int row = 0; row < grid()->Rows(); ++row)
            for (int col = 0; col < grid()->Cols(); ++col) {
                const QRect cell = grid()->CellRect(row, col);
                EXPECT_TRUE(viewport.contains(cell)) << row << ", " << col;
                const QString text = QString::fromStdString(grid()->TextMatrix(row, col));
                EXPECT_LE(grid()->fontMetrics().horizontalAdvance(text), cell.width()) << text.toStdString();
            }
        skill()->close();
    });
    click(control("lblEvaluate"));
}

} // namespace
} // namespace mk
