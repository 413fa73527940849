// The game statistics' captions: the prepared table worked out by hand, each case of the rules as a
// small table, and the choices made where the data would otherwise end the program or name the
// wrong player. Every case is checked against the literal reference too.

#include <cfloat>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/records/Words.h"
#include "core/stats/GameStatsFigures.h"
#include "reference/GameStatsCaptionNames.h"
#include "reference/GameStatsTables.h"
#include "reference/LiteralGameStats.h"

namespace mk {
namespace {

using namespace reference;

// Short names for the two roster statuses the cases use, so a fill reads as player, status and
// field.
const std::string Active = PlayerStatus::Active;
const std::string Retired = PlayerStatus::Retired;

// Expects the captions equal, naming each label that differs.
void ExpectCaptions(const GameStatsCaptions& shown, const GameStatsCaptions& expected,
                    const std::string& context) {
    // Captions are compared by position, so both lists rely on CaptionsByLabel giving the same
    // label order; want's size bounds the loop and each mismatch names want's label.
    const NamedCaptions got = CaptionsByLabel(shown), want = CaptionsByLabel(expected);
    for (std::size_t i = 0; i < want.size(); ++i)
        EXPECT_EQ(got[i].second, want[i].second) << context << ": " << want[i].first;
}

// Scans the labelled captions for the first matching name. An unknown label records a non-fatal
// failure and yields an empty text, so the remaining checks still run.
std::string Caption(const GameStatsCaptions& shown, const std::string& label) {
    for (const auto& [name, text] : CaptionsByLabel(shown))
        if (name == label)
            return text;
    ADD_FAILURE() << "no label " << label;
    return {};
}

// A fresh, empty store for each check, so no case sees another's records.
std::unique_ptr<RecordStore> NewStore() {
    return std::make_unique<RecordStore>();
}

// Both the engine and the literal reference must give the hand-worked captions for the same
// prepared table.
TEST(GameStatsFiguresTest, ThePreparedTableShowsTheCaptionsWorkedOutByHand) {
    auto store = NewStore();
    FillPreparedTable(*store);
    ExpectCaptions(GameStatsFigures(*store), PreparedTableCaptions(), "figures");
    ExpectCaptions(LiteralGameStats(*store), PreparedTableCaptions(), "literal");
}

// Ann's 9 completed games leave her unqualified, so her averages, high score and game add nothing.
// The result equals a default-constructed caption set, whose initial texts are checked one by one.
TEST(GameStatsFiguresTest, WithoutAQualifiedRecordEveryCaptionKeepsItsInitialText) {
    auto store = NewStore();
    AddRosterEntry(*store, "Ann", Active);
    StatsRecord& ann = AddStatsRecord(*store, "Ann", "9", "3");
    ann[StatsField::OSixPtsAvg] = "20";
    ann[StatsField::OHighScore] = "300";
    AddGameRecord(*store, "Ann");
    const GameStatsCaptions shown = GameStatsFigures(*store);
    EXPECT_EQ(shown, GameStatsCaptions{});
    EXPECT_EQ(Caption(shown, "lblTGames"), "0");
    EXPECT_EQ(Caption(shown, "lblLeftAvg_6"), "-");
    EXPECT_EQ(Caption(shown, "lblOPointAvg"), "0.00");
    EXPECT_EQ(Caption(shown, "lblOHighPlayer"), "");
    EXPECT_EQ(Caption(shown, "lblName_1"), "-");
    EXPECT_EQ(Caption(shown, "lblPercent_1"), "0.0%");
    EXPECT_EQ(LiteralGameStats(*store), shown);
}

// A fill runs on a fresh store; only the listed labels are checked by value, while every label is
// still compared with the literal reference.
struct Case {
    const char* name;
    std::function<void(RecordStore&)> fill;
    std::vector<std::pair<std::string, std::string>> expected; // label, caption
};

// Adds a roster entry and a stats record with 10 completed games, the fewest that count. The
// record is returned so the caller can set its fields.
StatsRecord& Qualified(RecordStore& store, const std::string& player, const std::string& status = Active) {
    AddRosterEntry(store, player, status);
    return AddStatsRecord(store, player, "10");
}

const std::vector<Case> Cases = {
    {"exactly 10 completed games count",
     [](RecordStore& s) {
         AddRosterEntry(s, "Ann", Active);
         // The third and fourth arguments feed lblTGames and lblUGames, so 10 and 2 appear there
         // unchanged, and 7.5 is shown to two places.
         AddStatsRecord(s, "Ann", "10", "2")[StatsField::OFivePtsAvg] = "7.5";
     },
     {{"lblTGames", "10"}, {"lblUGames", "2"}, {"lblLeftAvg_5", "7.50"}, {"lblLeftAvgHigh_5", "7.50, Ann"}}},
    {"totals count only the qualified records",
     [](RecordStore& s) {
         Qualified(s, "Ann")[StatsField::OGCanceled] = "1";
         AddRosterEntry(s, "Bob", Active);
         AddStatsRecord(s, "Bob", "9", "3");
         // Cid has no roster entry yet counts: 10 + 25 = 35 games and 1 + 4 = 5 in the second
         // total, while Bob's 9 games leave him out.
         AddStatsRecord(s, "Cid", "25", "4");
     },
     {{"lblTGames", "35"}, {"lblUGames", "5"}}},
    {"of equal averages the later record holds the title",
     [](RecordStore& s) {
         // The mean is (14.25 + 14.25 + 14.2) / 3 = 14.2333, shown as 14.23. Bob ties Ann and, as
         // the later record, holds the title.
         Qualified(s, "Ann")[StatsField::OSixPtsAvg] = "14.25";
         Qualified(s, "Bob")[StatsField::OSixPtsAvg] = "14.25";
         Qualified(s, "Cid")[StatsField::OSixPtsAvg] = "14.2";
     },
     {{"lblLeftAvgHigh_6", "14.25, Bob"}, {"lblLeftAvg_6", "14.23"}}},
    {"of equal ACTIVE highs the later game holds, whatever the records' order",
     [](RecordStore& s) {
         Qualified(s, "Ann")[StatsField::OSixPtsHigh] = "30";
         Qualified(s, "Bob")[StatsField::OSixPtsHigh] = "30";
         // Bob's last game shows 24, not the high of 30, so it backs nothing. The later game
         // showing 30 is Ann's, and she holds the title.
         AddGameRecord(s, "Bob")[GameField::SixPts] = "30";
         AddGameRecord(s, "Ann")[GameField::SixPts] = "30";
         AddGameRecord(s, "Bob")[GameField::SixPts] = "24";
     },
     {{"lblLeftHigh_6", "30, Ann"}}},
    {"of equal ACTIVE highs the later game holds, the other order",
     [](RecordStore& s) {
         Qualified(s, "Ann")[StatsField::OSixPtsHigh] = "30";
         Qualified(s, "Bob")[StatsField::OSixPtsHigh] = "30";
         // With the two games swapped, the later backing game is Bob's, and the title moves to
         // him.
         AddGameRecord(s, "Ann")[GameField::SixPts] = "30";
         AddGameRecord(s, "Bob")[GameField::SixPts] = "30";
     },
     {{"lblLeftHigh_6", "30, Bob"}}},
    {"a RETIRED player's greatest high holds while no ACTIVE player has it",
     [](RecordStore& s) {
         // Ann's 28 is backed by a game, but retired Cid's greater 30 needs none and holds.
         Qualified(s, "Ann")[StatsField::OChancePtsHigh] = "28";
         AddGameRecord(s, "Ann")[GameField::ChancePts] = "28";
         Qualified(s, "Cid", Retired)[StatsField::OChancePtsHigh] = "30";
     },
     {{"lblRightHigh_1", "30, Cid"}}},
    {"a later ACTIVE player with the same high and a game showing it takes it over",
     [](RecordStore& s) {
         // Ann ties retired Cid at 30 after him and has a game showing 30, so she takes the title.
         Qualified(s, "Cid", Retired)[StatsField::OChancePtsHigh] = "30";
         Qualified(s, "Ann")[StatsField::OChancePtsHigh] = "30";
         AddGameRecord(s, "Ann")[GameField::ChancePts] = "30";
     },
     {{"lblRightHigh_1", "30, Ann"}}},
    {"means divide by every qualified record, with or without such games",
     [](RecordStore& s) {
         // Bob's missing value still divides the sum: 300 / 2 = 150.00. Ann's 300 is the highest
         // average.
         Qualified(s, "Ann")[StatsField::SPointAvg] = "300";
         Qualified(s, "Bob");
     },
     {{"lblSPointAvg", "150.00"}, {"lblSHighAvg", "300.00"}, {"lblSHighAvgPlayer", "Ann"}}},
    {"17 titles of 34 are 50.0%, one is 2.9%",
     [](RecordStore& s) {
         // Ann takes every average, Bob every single-game high and two high scores, Cid (the last
         // record at 0) the Overall high score.
         StatsRecord& ann = Qualified(s, "Ann");
         // The shares are titles held out of 34: Ann's 17 give 50.0%, Bob's 16 give 47.1% and
         // Cid's single title gives 2.9%.
         for (const GameStatsLine& line : GameStatsLines)
             ann[line.average] = "5";
         for (const GameStatsGroup& group : GameStatsGroups)
             ann[group.pointAvg] = "5";
         ann[StatsField::SHighScore] = "-1";
         ann[StatsField::CHighScore] = "-1";
         StatsRecord& bob = Qualified(s, "Bob");
         for (const GameStatsLine& line : GameStatsLines)
             bob[line.high] = "5";
         bob[StatsField::SHighScore] = "5";
         bob[StatsField::CHighScore] = "5";
         Qualified(s, "Cid");
     },
     {{"lblName_1", "Ann"},
      {"lblPercent_1", "50.0%"},
      {"lblName_2", "Bob"},
      {"lblPercent_2", "47.1%"},
      {"lblName_3", "Cid"},
      {"lblPercent_3", "2.9%"}}},
    {"ranks nobody holds keep their initial captions",
     [](RecordStore& s) {
         // Cid, the last record, holds the averages at 0 and the groups' titles, Ann the sixes'
         // average and Bob the sixes' high, which he raises; the other highs stay at 0, where no game
         // backs any of these ACTIVE players, so nobody holds them.
         Qualified(s, "Ann")[StatsField::OSixPtsAvg] = "3";
         // Cid's 19 titles are 55.9%, and Ann and Bob hold one each. The unheld highs leave ranks
         // 4 and 5 at "-" and 0.0%.
         Qualified(s, "Bob")[StatsField::OSixPtsHigh] = "4";
         Qualified(s, "Cid");
     },
     {{"lblName_1", "Cid"},
      {"lblPercent_1", "55.9%"},
      {"lblName_2", "Ann"},
      {"lblPercent_2", "2.9%"},
      {"lblName_3", "Bob"},
      {"lblPercent_3", "2.9%"},
      {"lblName_4", "-"},
      {"lblPercent_4", "0.0%"},
      {"lblName_5", "-"},
      {"lblPercent_5", "0.0%"}}},
    {"without Self-Challenge games the last qualified record holds their titles, and they count",
     [](RecordStore& s) {
         // Bob, the last qualified record, holds every Self-Challenge title at 0 with the initial
         // date. Together with the other titles at 0 that give 19 of 34, these make 55.9%.
         Qualified(s, "Ann")[StatsField::OSixPtsAvg] = "1";
         Qualified(s, "Bob");
     },
     {{"lblSPointAvg", "0.00"},
      {"lblSHighAvg", "0.00"},
      {"lblSHighAvgPlayer", "Bob"},
      {"lblSHigh", "0"},
      {"lblSHighDate", "0/0/0000"},
      {"lblSHighPlayer", "Bob"},
      {"lblCHighAvgPlayer", "Bob"},
      {"lblCHighPlayer", "Bob"},
      {"lblName_1", "Bob"},
      {"lblPercent_1", "55.9%"}}},
    {"of equal shares the lower record number ranks first",
     [](RecordStore& s) {
         // Bob (record 1) holds both titles of each right line and three groups' titles, Ann those of
         // the left lines and the other three: 17 each.
         StatsRecord& bob = Qualified(s, "Bob");
         // Bob is added first, so he is record 1. With 17 titles each, the lower record number
         // puts him first.
         StatsRecord& ann = Qualified(s, "Ann");
         for (const GameStatsLine& line : GameStatsLines) {
             StatsRecord& holder = line.side == SheetSide::Left ? ann : bob;
             StatsRecord& other = line.side == SheetSide::Left ? bob : ann;
             holder[line.average] = holder[line.high] = "2";
             other[line.average] = other[line.high] = "1";
         }
         ann[StatsField::OPointAvg] = ann[StatsField::OHighScore] = ann[StatsField::SPointAvg] = "2";
         bob[StatsField::SHighScore] = bob[StatsField::CPointAvg] = bob[StatsField::CHighScore] = "2";
     },
     {{"lblName_1", "Bob"}, {"lblPercent_1", "50.0%"}, {"lblName_2", "Ann"}, {"lblPercent_2", "50.0%"}}},
    {"the high score's date shows month and year",
     [](RecordStore& s) {
         // The stored full date is shown with its day dropped, as month/year.
         StatsRecord& ann = Qualified(s, "Ann");
         ann[StatsField::OHighScore] = "312";
         ann[StatsField::OHighScoreDate] = "7/14/2005";
     },
     {{"lblOHigh", "312"}, {"lblOHighDate", "7/2005"}, {"lblOHighPlayer", "Ann"}}},
    // Where the data would otherwise end the program or name the wrong player.
    {"a record without a roster entry is not ACTIVE, whatever the record before it",
     [](RecordStore& s) {
         Qualified(s, "Ann")[StatsField::OSixPtsHigh] = "30";
         // Zed has no roster entry, so his tie at 30 needs no game and, as the later record, he
         // takes the title. Ann's ACTIVE status does not carry over to him.
         AddStatsRecord(s, "Zed", "10")[StatsField::OSixPtsHigh] = "30";
     },
     {{"lblLeftHigh_6", "30, Zed"}}},
    {"an ACTIVE player raising a high that no game shows holds it",
     [](RecordStore& s) {
         Qualified(s, "Cid", Retired)[StatsField::OSixPtsHigh] = "20";
         // Ann raises the high from retired Cid's 20 to 30 and holds it without a game. Cid's game
         // showing 30 cannot back his own lower record.
         Qualified(s, "Ann")[StatsField::OSixPtsHigh] = "30";
         AddGameRecord(s, "Cid")[GameField::SixPts] = "30";
     },
     {{"lblLeftHigh_6", "30, Ann"}, {"lblName_1", "Ann"}}},
    {"a best of 0 that no game shows names no ACTIVE player and counts for nobody",
     [](RecordStore& s) {
         // Nobody raises the Sixes' high: Ann, the first at it, has no game showing 0 there, Bob
         // has one; the Fives' high of 0 none of them backs, and Cid's 12 raises the Chance's.
         Qualified(s, "Ann")[StatsField::OSixPtsAvg] = "3";
         Qualified(s, "Bob")[StatsField::OFivePtsAvg] = "2";
         Qualified(s, "Cid")[StatsField::OChancePtsHigh] = "12";
         // Ann's game shows 18, not 0, so it does not back the Sixes' 0. Bob's game showing 0
         // does, and Bob gets that title alongside his Fives average: 2/34 = 5.9%. Cid's 19 give
         // 55.9%.
         AddGameRecord(s, "Ann")[GameField::SixPts] = "18";
         AddGameRecord(s, "Bob")[GameField::SixPts] = "0";
     },
     {{"lblLeftHigh_6", "0, Bob"},
      {"lblLeftHigh_5", "0, "},
      {"lblRightHigh_1", "12, Cid"},
      {"lblName_1", "Cid"},
      {"lblPercent_1", "55.9%"},
      {"lblName_2", "Bob"},
      {"lblPercent_2", "5.9%"},
      {"lblName_3", "Ann"},
      {"lblPercent_3", "2.9%"}}},
    {"a later tie that a game shows takes it over, an unbacked one does not",
     [](RecordStore& s) {
         // Ann raises to 30 and holds it. Bob's tie is backed by a game and takes over; Dee's tie
         // has no game and changes nothing.
         Qualified(s, "Ann")[StatsField::OSixPtsHigh] = "30";
         Qualified(s, "Bob")[StatsField::OSixPtsHigh] = "30";
         Qualified(s, "Dee")[StatsField::OSixPtsHigh] = "30";
         AddGameRecord(s, "Bob")[GameField::SixPts] = "30";
     },
     {{"lblLeftHigh_6", "30, Bob"}}},
    {"over 999 records every record takes part",
     [](RecordStore& s) {
         // Nobody in the roster: the last record holds every title at 0, record 1400 one average.
         for (int i = 1; i <= 1500; ++i)
             AddStatsRecord(s, "P" + std::to_string(i), "10");
         // StatsRecords is indexed from 1, so this is P1400. The mean is 9 / 1500 = 0.006, shown
         // as 0.01. P1500, the last record, holds the other 33 titles: 97.1%.
         s.StatsRecords[1400][StatsField::OFourKindPtsAvg] = "9";
     },
     {{"lblTGames", "15000"},
      {"lblRightAvg_5", "0.01"},
      {"lblRightAvgHigh_5", "9.00, P1400"},
      {"lblName_1", "P1500"},
      {"lblPercent_1", "97.1%"},
      {"lblName_2", "P1400"},
      {"lblPercent_2", "2.9%"}}},
    {"a record holding a value that is no number takes part in no figure",
     [](RecordStore& s) {
         StatsRecord& ann = Qualified(s, "Ann");
         ann[StatsField::OGCanceled] = "3";
         ann[StatsField::OFivePtsAvg] = "50";
         // Ann's unreadable field drops her whole record from every figure, including her 3
         // cancelled games and her average of 50.
         ann[StatsField::CHighScore] = "abc";
         Qualified(s, "Bob");
         StatsRecord& cid = Qualified(s, "Cid");
         // Cid's blank game count drops him too. Only Bob counts: 10 games, 0 cancelled, averages
         // of 0, and 20 of 34 titles for 58.8%.
         cid[StatsField::OGComplete] = "";
         cid[StatsField::OPointAvg] = "99";
     },
     {{"lblTGames", "10"},
      {"lblUGames", "0"},
      {"lblLeftAvg_5", "0.00"},
      {"lblLeftAvgHigh_5", "0.00, Bob"},
      {"lblOPointAvg", "0.00"},
      {"lblOHighAvgPlayer", "Bob"},
      {"lblName_1", "Bob"}, // every title but the single-game highs, which no game of his backs at 0
      {"lblPercent_1", "58.8%"},
      {"lblName_2", "-"}}},
    {"a game's score that is no number backs nothing; blanks around a number do not matter",
     [](RecordStore& s) {
         Qualified(s, "Ann")[StatsField::OSixPtsHigh] = "30";
         Qualified(s, "Bob")[StatsField::OSixPtsHigh] = "30";
         Qualified(s, "Cid")[StatsField::OSixPtsHigh] = "30";
         AddGameRecord(s, "Ann")[GameField::SixPts] = "30";
         // Text after a number makes Bob's score unreadable, so his tie is not backed. Cid's "
         // 30.0" reads as 30 and backs his later tie, so he takes the title.
         AddGameRecord(s, "Bob")[GameField::SixPts] = "30 points";
         AddGameRecord(s, "Cid")[GameField::SixPts] = " 30.0";
         AddGameRecord(s, "Bob")[GameField::SixPts] = "";
     },
     {{"lblLeftHigh_6", "30, Cid"}}},
};

// Each case runs on its own store, checks its listed captions, then compares every caption with
// the literal reference.
TEST(GameStatsFiguresTest, TheRulesCaseByCase) {
    for (const Case& c : Cases) {
        auto store = NewStore();
        c.fill(*store);
        const GameStatsCaptions shown = GameStatsFigures(*store);
        for (const auto& [label, caption] : c.expected)
            EXPECT_EQ(Caption(shown, label), caption) << c.name << ": " << label;
        ExpectCaptions(LiteralGameStats(*store), shown, c.name);
    }
}

TEST(GameStatsFiguresTest, SumsBeyondTheRangeOfADoubleAreStillShown) {
    auto store = NewStore();
    for (const char* player : {"Ann", "Bob"}) {
        StatsRecord& stats = Qualified(*store, player);
        // The completed games sum to 2E+308, above DBL_MAX, yet the total is still shown. The
        // cancelled values become -1.5e308 + 1.5e308 = 0 once record 2 is changed.
        stats[StatsField::OGComplete] = "1E+308";
        stats[StatsField::OGCanceled] = "-1.5e308";
        stats[StatsField::OSixPtsAvg] = "1.25e308";
    }
    store->StatsRecords[2][StatsField::OGCanceled] = "1.5e308";
    const GameStatsCaptions shown = GameStatsFigures(*store);
    EXPECT_EQ(shown.TGames, "2E+308");
    EXPECT_EQ(shown.UGames, "0");
    // Lines[0] carries the sixes' average: (2 × 1.25e308) / 2 shown in full as 309 digits plus
    // ".00". Of the two equal highs, Bob, the later record, holds it.
    const std::string mean = shown.Lines[0].Avg;
    EXPECT_EQ(mean.substr(0, 4), "1250");
    EXPECT_EQ(mean.size(), 309u + 3);
    EXPECT_EQ(shown.Lines[0].AvgHigh, mean + ", Bob");
}

} // namespace
} // namespace mk

namespace mk {
namespace {

// Counts outside their tables (a table that some tool left inconsistent) are read within the tables:
// below 0 as no record, above the capacity as a full table, and the screen's figures are still made.
TEST(GameStatsFiguresTest, CountsOutsideTheirTablesAreReadWithinThem) {
    auto store = NewStore();
    FillPreparedTable(*store);
    const GameStatsCaptions prepared = GameStatsFigures(*store);
    // A negative count, small or huge, is read as no records, so every caption keeps its initial
    // text.
    for (int count : {-1, -100000}) {
        store->StatsCount = count;
        store->PlayerCount = count;
        store->GameCount = count;
        EXPECT_EQ(GameStatsFigures(*store), GameStatsCaptions{}) << count;
    }
    // Counts past capacity are read as full tables. The records beyond the prepared ones add
    // nothing, so the prepared captions come back.
    store->StatsCount = StatsCapacity + 1;
    store->PlayerCount = PlayerCapacity + 1;
    store->GameCount = GameCapacity + 1;
    EXPECT_EQ(GameStatsFigures(*store), prepared);
}

} // namespace
} // namespace mk
