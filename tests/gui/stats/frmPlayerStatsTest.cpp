/*
 * Drives the player statistics screen over a fixture roster of six players and checks its
 * captions, colours, clickable links and layout. SetUp stores one fully ranked player, one just
 * under the ten-game mark, one with self-challenge games only, one with no records, one with a
 * small competition record and one whose records hold a non-number. Each test opens the screen,
 * chooses players and compares captions with expected maps; ClearedCaptions gives every figure's
 * text while a player's figures are hidden. Checks on the skill and help screens are registered
 * with whenModal before the click that opens them. The last test follows the shown player through
 * closing, saving and reloading the records.
 */
#include <QGroupBox>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <map>

#include "PlayerStatsFixture.h"
#include "common/HelpScreen.h"
#include "core/records/DataFiles.h"
#include "gui/app/Startup.h"
#include "gui/app/frmMain.h"
#include "gui/stats/frmSkill.h"

namespace mk {
namespace {

using namespace StatsField;
using test::CloseHelpWhenShown;
using test::Messages;
using test::SeenHelp;

// One line of a sheet: its stored average, rank, high and hit count, and the average and hit rate
// shown for 20 completed games.
struct LineFigures {
    Line line;
    QString sheet;
    // Suffix of the caption names in its sheet, running from 6 for the top line down to 0 for the
    // sheet total, as in lblLeftAvg_6.
    int index;
    // The first four are stored as they are. shownAvg is the average to two places, so 15.125
    // shows 15.13 and 6.005 shows 6.01. shownProb is the hit count over the 20 completed games, so
    // 19 hits show 95% and 14 show 70%; the totals show no rate.
    std::string avg, rnk, high, prb, shownAvg, shownProb;
};
// Each row feeds both SetUp's stored stats and the captions expected in
// AQualifiedPlayerShowsEveryFigure, so editing a row changes the input and the expectation
// together.
const LineFigures AnnsLines[] = {
    {Six, "Left", 6, "18.5", "1", "30", "19", "18.50", "95%"},
    {Five, "Left", 5, "15.125", "2", "25", "14", "15.13", "70%"},
    {Four, "Left", 4, "12", "3", "20", "10", "12.00", "50%"},
    {Three, "Left", 3, "9.33333333333333", "0", "15", "20", "9.33", "100%"},
    {Two, "Left", 2, "6.005", "4", "10", "13", "6.01", "65%"},
    {One, "Left", 1, "3.1", "5", "5", "1", "3.10", "5%"},
    {LTotal, "Left", 0, "64.06", "2", "95", "20", "64.06", "-"},
    {FiveKind, "Right", 6, "30.2", "4", "130", "3", "30.20", "15%"},
    {FourKind, "Right", 5, "20", "1", "100", "9", "20.00", "45%"},
    {VoksRun, "Right", 4, "47.5", "2", "70", "12", "47.50", "60%"},
    {Full, "Right", 3, "38", "1", "48", "16", "38.00", "80%"},
    {ThreeKind, "Right", 2, "22.75", "3", "60", "18", "22.75", "90%"},
    {Chance, "Right", 1, "22.05", "2", "30", "20", "22.05", "100%"},
    {RTotal, "Right", 0, "180.3", "1", "310", "20", "180.30", "-"},
};

// Every figure caption cleared, as for a player whose figures are not shown.
const std::map<QString, std::string> ClearedCaptions = [] {
    // Holds 84 keys in all: 18 blanks, 6 dashes, 56 sheet captions and 4 record captions.
    std::map<QString, std::string> cleared;
    for (const char* empty :
         {"lblTotalGames", "lblORnkAvg", "lblORnkHigh", "lblORnk", "lblPctTotal", "lblCreditability",
          "lblOPointAvgRnk", "lblOHighDate", "lblOHighRnk", "lblCGamesRnk", "lblCPointAvgRnk", "lblCHighDate",
          "lblCHighRnk", "lblRecRnk", "lblSGamesRnk", "lblSPointAvgRnk", "lblSHighDate", "lblSHighRnk"})
        cleared[empty] = "";
    for (const char* dash :
         {"lblOPointAvg", "lblOHigh", "lblCPointAvg", "lblCHigh", "lblSPointAvg", "lblSHigh"})
        cleared[dash] = "-";
    // Eight sheet caption names, each with indices 0 to 6, give 56 keys.
    for (const char* array : {"lblLeftAvg", "lblLeftRnk", "lblLeftHigh", "lblLeftProb", "lblRightAvg",
                              "lblRightRnk", "lblRightHigh", "lblRightProb"})
        for (int index = 0; index <= 6; ++index)
            cleared[QString("%1_%2").arg(array).arg(index)] = "-";
    // The game counts and the competition record show zeros rather than dashes.
    cleared["lblCGames"] = cleared["lblSGames"] = "0";
    cleared["lblCRec"] = "0-0";
    cleared["lblCRecPct"] = "0.000";
    return cleared;
}();

// Every test starts from the six players added here in roster order. The record indices used later
// (StatsRecords[2] for Bo, [4] for Ed, PlayerList[1] for Ann) depend on this order.
class PlayerStatsScreenTest : public test::PlayerStatsFixture {
  protected:
    void SetUp() override {
        PlayerStatsFixture::SetUp();
        addPlayer("Ann", "ACTIVE", "Good Lv2", "90");
        addPlayer("Bo", "ACTIVE", "", "90", "99", "Far PC");
        addPlayer("Cy", "TRANSIENT", "Master", "none", "99", "Far PC");
        addPlayer("Di", "RETIRED", "", "0");
        addPlayer("Ed", "ACTIVE", "Sorry", "50");
        addPlayer("Gus", "ACTIVE", "", "0");
        // Ann has 20 completed and 5 cancelled games, so her creditability is 20 of 25, which is
        // 80%.
        Fields ann = {{OGComplete, "20"},
                      {OGCanceled, "5"},
                      {ORnkAvg, "2.33333333333333"},
                      {OHighestRnk, "1"},
                      {ORnk, "2"},
                      {OPointAvg, "251.456"},
                      {OPointAvgRnk, "3"},
                      {OHighScore, "402"},
                      {OHighScoreDate, "3/14/2026"},
                      {OHighScoreRnk, "2"},
                      {CGames, "19"},
                      {CGamesRnk, "1"},
                      {CPointAvg, "260.5"},
                      {CPointAvgRnk, "2"},
                      {CHighScore, "402"},
                      {CHighScoreDate, "3/14/2026"},
                      {CHighScoreRnk, "1"},
                      {CRecWins, "12"},
                      {CRecLosses, "7"},
                      {CRecRank, "1"},
                      {SGames, "1"},
                      {SGamesRnk, "4"},
                      {SPointAvg, "180"},
                      {SPointAvgRnk, "5"},
                      {SHighScore, "180"},
                      {SHighScoreDate, "1/2/2026"},
                      {SHighScoreRnk, "6"}};
        // Adds the average, rank, high and hit count of each sheet line from AnnsLines.
        for (const LineFigures& line : AnnsLines)
            ann.insert(ann.end(), {{Avg(line.line), line.avg},
                                   {Rnk(line.line), line.rnk},
                                   {High(line.line), line.high},
                                   {Prb(line.line), line.prb}});
        addStats("Ann", ann);
        // Nine completed games, one short of the ten at which the figures appear, as BoTest shows.
        addStats("Bo",
                 {{OGComplete, "9"}, {OGCanceled, "1"}, {OPointAvg, "200"}, {CGames, "9"}, {CRecWins, "4"}});
        // No competition game; the self-challenge games alone.
        addStats("Cy", {{OGComplete, "10"},
                        {SGames, "10"},
                        {SPointAvg, "199.5"},
                        {SHighScore, "240"},
                        {SHighScoreDate, "12/31/2025"},
                        {OHighScore, "240"},
                        {CHighScoreDate, "0"}});
        // Four competition games with three wins, so the expected ratio is .750.
        addStats("Ed", {{OGComplete, "12"},
                        {OGCanceled, "0"},
                        {CGames, "4"},
                        {CRecWins, "3"},
                        {CRecLosses, "1"},
                        {CHighScoreDate, "2/3/2026"}});
        // The "abc" average is what makes the screen report a non-number in AValueThatIsNoNumber.
        addStats("Gus", {{OGComplete, "15"}, {Avg(Six), "abc"}});
    }

    void expectCaptions(const std::map<QString, std::string>& expected) {
        // Streams the caption name with each failure so that a mismatch says which caption failed.
        for (const auto& [name, text] : expected)
            EXPECT_EQ(caption(name), text) << name.toStdString();
    }
    void expectCleared() { expectCaptions(ClearedCaptions); }
    // The skill caption's text, look and state; "Skill Evaluate" offered or not.
    void expectSkill(const std::string& text, bool clickableLook, bool enabled) {
        EXPECT_EQ(caption("lblSkill"), text);
        EXPECT_EQ(colour("lblSkill"), clickableLook ? VbBlue : VbMaroon);
        EXPECT_EQ(control("lblSkill")->font().underline(), clickableLook);
        EXPECT_EQ(control("lblSkill")->isEnabled(), enabled);
    }
    void expectEvaluation(bool offered) {
        EXPECT_EQ(control("lblEvaluate")->isEnabled(), offered);
        EXPECT_EQ(colour("lblEvaluate"), offered ? VbBlue : VbGray);
    }
};

// The last player is matched exactly: an empty name, an unknown name and the wrongly cased "ed"
// all fall back to the first player in the roster.
TEST_F(PlayerStatsScreenTest, TheScreenListsTheRosterAndOpensOnTheLastShownPlayerElseTheFirst) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "Ann"}, {"Nobody", "Ann"}, {"Ed", "Ed"}, {"ed", "Ann"}};
    for (const auto& [last, shown] : cases) {
        store().Vitals[VitalsField::LastStatsPlayer] = last;
        // A new screen set is built for each case so that each opening reads LastStatsPlayer
        // afresh.
        screens = std::make_unique<Screens>(*world);
        open();
        EXPECT_EQ(shownPlayer(), shown) << '"' << last << '"';
        EXPECT_EQ(caption("lblQuality"), shown == "Ann" ? "90/104" : "50/104");
    }
    EXPECT_EQ(screen->windowTitle(), " Player Stats");
    QStringList names;
    for (int i = 0; i < list()->count(); ++i)
        names << list()->itemText(i);
    EXPECT_EQ(names, QStringList({"Ann", "Bo", "Cy", "Di", "Ed", "Gus"}));
    EXPECT_FALSE(list()->isEditable());
}

TEST_F(PlayerStatsScreenTest, AQualifiedPlayerShowsEveryFigure) {
    open();
    choose("Ann");
    std::map<QString, std::string> expected = {
        {"lblExperience", "Veteran"}, {"lblQuality", "90/104"},   {"lblRnk", "1"},
        {"lblTotalGames", "20"},      {"lblPctTotal", "30%"}, // 20 of the 66 completed games of every record
        {"lblCreditability", "80%"},  {"lblCurrently", "ACTIVE"}, {"lblHost", "HOME TERM"},
        {"lblORnkAvg", "2.333"},      {"lblORnk", "2"},           {"lblORnkHigh", "1"},
        {"lblOPointAvg", "251.46"},   {"lblOPointAvgRnk", "3"},   {"lblOHigh", "402"},
        {"lblOHighDate", "3/2026"},   {"lblOHighRnk", "2"},       {"lblCGames", "19"},
        {"lblCGamesRnk", "1"},        {"lblCPointAvg", "260.50"}, {"lblCPointAvgRnk", "2"},
        {"lblCHigh", "402"},          {"lblCHighDate", "3/2026"}, {"lblCHighRnk", "1"},
        {"lblCRec", "12-7"},          {"lblCRecPct", ".632"},     {"lblRecRnk", "1"},
        {"lblSGames", "1"},           {"lblSGamesRnk", "4"},      {"lblSPointAvg", "180.00"},
        {"lblSPointAvgRnk", "5"},     {"lblSHigh", "180"},        {"lblSHighDate", "1/2026"},
        {"lblSHighRnk", "6"},
    };
    for (const LineFigures& line : AnnsLines) {
        const QString index = QString::number(line.index);
        expected["lbl" + line.sheet + "Avg_" + index] = line.shownAvg;
        expected["lbl" + line.sheet + "Rnk_" + index] = line.rnk;
        expected["lbl" + line.sheet + "High_" + index] = line.high;
        expected["lbl" + line.sheet + "Prob_" + index] = line.shownProb;
    }
    // The five extra keys are the roster captions: experience, quality, place, status and host.
    // Matching sizes with the keys of ClearedCaptions means no figure caption went unchecked.
    ASSERT_EQ(expected.size(), ClearedCaptions.size() + 5); // every figure, and the roster captions
    expectCaptions(expected);
    expectSkill("Good Lv2", false, true);
    expectEvaluation(true);
    EXPECT_EQ(control("lblEvaluate")->toolTip(), "Click to re-evaluate skill and quality points");
    EXPECT_TRUE(control("lblEvaluate")->font().underline());

    // Value captions outside the frames are dark red, those in the frames dark blue.
    const char* frames[] = {"Frame1", "Frame2", "Frame3", "fraHits"};
    // Checks every expected caption. A caption is framed if any of the four group boxes contains
    // it.
    for (const auto& [name, text] : expected) {
        const QWidget* label = control(name);
        const bool framed = std::any_of(std::begin(frames), std::end(frames), [&](const char* frame) {
            return control<QWidget>(frame)->isAncestorOf(label);
        });
        EXPECT_EQ(colour(name), framed ? VbNavy : VbMaroon) << name.toStdString();
    }
    EXPECT_EQ(colour("lblRnk"), VbMaroon);
    EXPECT_EQ(control<QGroupBox>("Frame1")->title(), "OVERALL");
    EXPECT_EQ(control<QGroupBox>("Frame2")->title(), "COMPETITION");
    EXPECT_EQ(control<QGroupBox>("Frame3")->title(), "SELF CHALLENGE");
    EXPECT_EQ(control<QGroupBox>("fraHits")->title(), "HITS");
    EXPECT_EQ(caption("lblHighORnk"), "Highest Overall Rank");
    EXPECT_TRUE(Messages().shown.empty());
}

// With nine completed games, the roster facts still show but every figure stays cleared and both
// clickable captions are disabled.
TEST_F(PlayerStatsScreenTest, NineCompletedGamesShowTheRosterFactsAndTheClearedFigures) {
    open();
    choose("Bo");
    expectCleared();
    expectCaptions(
        {{"lblCurrently", "ACTIVE"}, {"lblHost", "Far PC"}, {"lblQuality", "90/104"}, {"lblRnk", "2"}});
    expectSkill("<Evaluate>", true, false);
    expectEvaluation(false);
    // Ten games: every figure and both clickable captions come back.
    store().StatsRecords[2][OGComplete] = "10";
    choose("Bo");
    expectCaptions(
        {{"lblTotalGames", "10"}, {"lblCreditability", "91%"}, {"lblCGames", "9"}, {"lblCRecPct", ".444"}});
    expectSkill("<Evaluate>", true, true);
    expectEvaluation(true);
}

// Cy's "none" quality shows as 0/104, and he ranks fourth, behind the three players with points.
TEST_F(PlayerStatsScreenTest, ATransientPlayerWithoutPointsIsOfferedTheEvaluationWhateverHisRating) {
    open();
    choose("Cy");
    expectCaptions({{"lblHost", "N/A"},
                    {"lblQuality", "0/104"},
                    {"lblRnk", "4"},
                    {"lblCurrently", "TRANSIENT"},
                    {"lblCreditability", "100%"}, // no cancelled game
                    // No competition game.
                    {"lblCGames", "0"},
                    {"lblCPointAvg", "-"},
                    {"lblCHigh", "-"},
                    {"lblCGamesRnk", ""},
                    {"lblCPointAvgRnk", ""},
                    {"lblCHighRnk", ""},
                    {"lblCHighDate", ""}, // "0" stays cleared
                    {"lblCRec", "0-0"},
                    {"lblCRecPct", ""},
                    {"lblSGames", "10"},
                    {"lblSPointAvg", "199.50"},
                    {"lblSHighDate", "12/2025"},
                    // Unranked: the point average's rank shows "-", the others their "0".
                    {"lblOPointAvgRnk", "-"},
                    {"lblOHighRnk", "0"},
                    {"lblORnk", "0"},
                    {"lblLeftRnk_3", "0"},
                    {"lblRightRnk_0", "0"}});
    expectSkill("<Evaluate>", true, true);
    expectEvaluation(true);
}

// Di is chosen after Cy so that the clickable "<Evaluate>" state left by Cy is seen to be
// withdrawn.
TEST_F(PlayerStatsScreenTest, APlayerWithoutStatisticsHasNothingToEvaluate) {
    open();
    choose("Cy"); // "<Evaluate>" clickable
    choose("Di");
    expectCleared();
    expectCaptions(
        {{"lblCurrently", "RETIRED"}, {"lblHost", "HOME TERM"}, {"lblQuality", "0/104"}, {"lblRnk", "4"}});
    expectSkill("<Evaluate>", true, false);
    expectEvaluation(false);
    // Neither link may open the skill screen. processEvents flushes queued events so that a
    // deferred opening would still set opened.
    bool opened = false;
    whenModal([&] {
        opened = true;
        screens->find<frmSkill>()->Unload();
    });
    click(control("lblSkill"));
    click(control("lblEvaluate"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(opened);
    EXPECT_EQ(screens->find<frmSkill>(), nullptr);
}

TEST_F(PlayerStatsScreenTest, TheCompetitionRecordAndItsDatesFollowEveryChoiceOfThePlayer) {
    open();
    choose("Ed");
    expectCaptions({{"lblCRec", "3-1"}, {"lblCRecPct", ".750"}, {"lblCHighDate", "2/2026"}, {"lblRnk", "3"}});
    expectSkill("Sorry", false, true);
    struct Case {
        std::string wins, date, shownPct, shownDate;
    };
    const Case cases[] = {{"0", "2/3/2026", ".000", "2/2026"},
                          {"4", "2/3/2026", "1.000", "2/2026"},
                          {" ", "2/3/2026", "0.000", "2/2026"}, // no wins recorded: the ratio stays cleared
                          {"3", "0/0/0000", ".750", "0/0/0000"}};
    // The ratio is wins over competition games, so 4 of Ed's 4 games show 1.000 and a ratio below
    // one drops its leading zero. A blank win count keeps the cleared 0.000, and "0/0/0000" is
    // shown unshortened.
    for (const Case& c : cases) {
        store().StatsRecords[4][CRecWins] = c.wins;
        store().StatsRecords[4][CHighScoreDate] = c.date;
        choose("Ed"); // the same player chosen again shows the records as they are now
        EXPECT_EQ(caption("lblCRecPct"), c.shownPct) << '"' << c.wins << '"';
        EXPECT_EQ(caption("lblCHighDate"), c.shownDate);
    }
}

// Ann and Bo both hold 90 points yet place 1 and 2, and Ed with 50 places 3. Every player without
// points shares place 4, which is the number of players with points plus one.
TEST_F(PlayerStatsScreenTest, TheQualityPlaceOfEveryPlayer) {
    open();
    const std::pair<const char*, const char*> places[] = {{"Ann", "1"}, {"Bo", "2"}, {"Cy", "4"},
                                                          {"Di", "4"},  {"Ed", "3"}, {"Gus", "4"}};
    for (const auto& [name, place] : places) {
        choose(name);
        EXPECT_EQ(caption("lblRnk"), place) << name;
    }
    // Index 3, Cy, is skipped because his quality already holds "none".
    for (int i = 1; i <= store().PlayerCount; ++i)
        if (i != 3)
            store().PlayerList[i][PlayerField::QualityPts] = "0";
    for (const auto& [name, place] : places) {
        choose(name);
        EXPECT_EQ(caption("lblRnk"), "6") << name; // nobody has points: the size of the roster
    }
}

// Ann is chosen first so the test sees her figures replaced by the cleared ones. The message
// appears once, and choosing Ann again raises no new message.
TEST_F(PlayerStatsScreenTest, AValueThatIsNoNumberClearsThePlayersFiguresAndSaysSo) {
    open();
    choose("Ann");
    choose("Gus");
    ASSERT_EQ(Messages().shown.size(), 1u);
    EXPECT_EQ(Messages().last().text, "Statistics of Gus hold a value that is not a number.");
    EXPECT_EQ(Messages().last().title, "Error!");
    EXPECT_EQ(Messages().last().icon, MsgIcon::Critical);
    expectCleared();
    expectCaptions({{"lblCurrently", "ACTIVE"}, {"lblQuality", "0/104"}});
    expectSkill("<Evaluate>", true, false);
    expectEvaluation(false);
    EXPECT_EQ(stops, 0);
    choose("Ann");
    EXPECT_EQ(Messages().shown.size(), 1u);
    EXPECT_EQ(caption("lblTotalGames"), "20");
}

TEST_F(PlayerStatsScreenTest, TheHelpLinksShowTheirSectionsModally) {
    open();
    // CurrentForm is set to frmMain beforehand, so finding frmPlayerStats in the seen help shows
    // that the help link switched it.
    world->CurrentForm = "frmMain";
    SeenHelp statsHelp;
    CloseHelpWhenShown(*screens, statsHelp);
    click(control("lblHelp"));
    EXPECT_TRUE(statsHelp.modal);
    EXPECT_EQ(statsHelp.currentForm, "frmPlayerStats");
    EXPECT_TRUE(statsHelp.text.starts_with("\r\n\r\n\r\nLook at Player Stats\r\n"))
        << statsHelp.text.substr(0, 40);
    EXPECT_NE(statsHelp.text.find("\r\n\r\n\r\nSkill Evaluate\r\n"), std::string::npos);

    // The skill screen's help is opened from inside the modal skill screen. When the skill screen
    // closes, no modal widget may remain.
    SeenHelp skillHelp;
    whenModal([&] {
        frmSkill* skill = screens->find<frmSkill>();
        CloseHelpWhenShown(*screens, skillHelp);
        click(skill->findChild<QLabel*>("lblHelp"));
        EXPECT_EQ(QApplication::activeModalWidget(), skill);
        skill->close();
    });
    click(control("lblEvaluate"));
    EXPECT_TRUE(skillHelp.modal);
    EXPECT_EQ(skillHelp.currentForm, "frmSkill");
    EXPECT_TRUE(skillHelp.text.starts_with("\r\n\r\n\r\nSkill Evaluate\r\n")) << skillHelp.text.substr(0, 40);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The widest texts each caption can show: ranks of 9999 players, names of 8 and computer names of 10
// wide letters, the longest experience, rating and status words.
TEST_F(PlayerStatsScreenTest, NoControlsOverlapAndEveryCaptionFitsItsLongestText) {
    // An eight-letter name of wide letters has to fit the roster list's edit field, which is
    // checked below.
    store().PlayerList[1][PlayerField::Name] = "WWWWWWWW";
    open();
    const std::map<QString, QString> longest = {
        {"lblExperience", "Knowledgeable"},
        {"lblSkill", "Very Good Lv3"},
        {"lblQuality", "104/104"},
        {"lblRnk", "999"},
        {"lblCurrently", "TRANSIENT"},
        {"lblHost", "WWWWWWWWWW"},
        {"lblTotalGames", "99999"},
        {"lblPctTotal", "100%"},
        {"lblCreditability", "100%"},
        {"lblORnkAvg", "9999.000"},
        {"lblORnk", "9999"},
        {"lblORnkHigh", "9999"},
        {"lblCRec", "9999-9999"},
        {"lblCRecPct", "1.000"},
    };
    // Order matters here. Names in the longest map are matched first, so lblORnkAvg gets
    // "9999.000" instead of falling under the Rnk or Avg patterns. Sheet captions are then matched
    // by their "_" infix.
    auto longestText = [&](const QLabel* label) -> QString {
        const QString name = label->objectName();
        if (longest.count(name))
            return longest.at(name);
        if (name.endsWith("Date"))
            return "0/0/0000";
        if (name.endsWith("Rnk") || name.contains("Rnk_") || name.endsWith("Games"))
            return "9999";
        if (name.endsWith("PointAvg") || name.contains("Avg_"))
            return "479.00";
        if (name.endsWith("High") || name.contains("High_"))
            return "480";
        if (name.contains("Prob_"))
            return "100%";
        return label->text(); // a fixed caption
    };
    for (QLabel* label : screen->findChildren<QLabel*>()) {
        const QString text = longestText(label);
        test::ExpectFits(label, text);
    }
    // Measures the combo box's text field through the style, not the whole widget, so the
    // drop-down arrow is left out.
    QStyleOptionComboBox option;
    option.initFrom(list());
    const QRect field =
        list()->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list());
    EXPECT_LE(list()->fontMetrics().horizontalAdvance("WWWWWWWW"), field.width());

    test::ExpectNoOverlaps(screen);
}

// Closing the screen remembers the shown player; the saving screen writes him into the vitals, and the
// next opening, on the records read back, shows him.
TEST_F(PlayerStatsScreenTest, ClosingRemembersTheShownPlayerThroughASaveForTheNextOpening) {
    // Three games by Ann give the menu statistics to offer. The test empties GameCount before
    // closing to see the menu option disabled when the menu is refreshed.
    for (int i = 0; i < 3; ++i) {
        GameRecord& game = store().GameRecords[++store().GameCount];
        game[GameField::Player] = "Ann";
        game[GameField::TotalPts] = "200";
    }
    world->CurrentForm = "frmMain";
    frmMain& menu = screens->show<frmMain>();
    // Set again after show so the check at the end proves that the close restored frmMain after
    // the callback changed it.
    world->CurrentForm = "frmMain";
    bool shownModally = false;
    whenModal([&] {
        screen = screens->find<frmPlayerStats>();
        shownModally = QApplication::activeModalWidget() == screen;
        EXPECT_EQ(shownPlayer(), "Ann");
        choose("Ed");
        world->CurrentForm = "somewhere"; // the close sets it back for the menu
        store().GameCount = 0;            // the menu, refreshed at the close, offers no statistics
        screen->close();
    });
    // The click and then the tick of the menu's delay timer open the statistics screen modally.
    // shownModally is checked only after both.
    click(menu.findChild<QLabel*>("lblOption_2"));
    menu.findChild<FormTimer*>("tmrInternetDelay")->tick();
    EXPECT_TRUE(shownModally);
    EXPECT_EQ(screens->find<frmPlayerStats>(), nullptr);
    EXPECT_EQ(store().Vitals[VitalsField::LastStatsPlayer], "Ed");
    EXPECT_EQ(world->CurrentForm, "frmMain");
    EXPECT_EQ(menu.MousePointer(), PointerNormal);
    EXPECT_FALSE(menu.findChild<QLabel*>("lblOption_2")->isEnabled());

    // Only the save writes the remembered player to disk. The vitals file is then read back to
    // check it.
    quickSave();
    EXPECT_EQ(savedField("vitals1.ini", 13, 1, VitalsField::LastStatsPlayer), "Ed");

    // Rebuilds the world and the screens and reloads every record from the data folder, so the
    // final opening shows what was saved and not what remained in memory.
    screens.reset();
    world = std::make_unique<World>();
    screens = std::make_unique<Screens>(*world);
    RegisterAppScreens(*screens);
    SetDataPaths(store(), dataFolder());
    LoadVitals(store());
    LoadPlayerList(store());
    LoadStatsRecords(store());
    open();
    EXPECT_EQ(shownPlayer(), "Ed");
    // Ed's 3 wins of 4 show that his records were loaded along with his name.
    EXPECT_EQ(caption("lblCRecPct"), ".750");
}

} // namespace
} // namespace mk
