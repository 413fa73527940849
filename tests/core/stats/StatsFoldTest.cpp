// Folding games into the players' statistics records.

#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "StatsWorld.h"
#include "common/TestWorld.h"
#include "core/platform/RunTimeError.h"
#include "core/records/Init.h"
#include "core/stats/StatisticsEngine.h"

namespace mk {
namespace {

using namespace test;
using namespace StatsField;

// The two folds that can meet a player's first game: a seat of the board's game and a received game
// record.
using Fold = void (*)(World&, const GameSpec&);
// Wraps PlayGame as a one-seat game, so it has the same signature as ReceiveGame and each test can
// run both folds over the same GameSpec.
void FoldSeat(World& world, const GameSpec& game) {
    PlayGame(world, {game});
}
constexpr std::pair<const char*, Fold> Folds[] = {{"game fold", FoldSeat}, {"record fold", ReceiveGame}};

TEST(StatsFoldTest, APlayersFirstGameSeedsANewRecordFromTheGameAndItsTypeBlock) {
    struct Case {
        const char* type;
        bool competition, selfChallenge;
        const char *win, *loss;
    } cases[] = {{"Competition", true, false, "1", "0"},      {"Competition", true, false, "0", "1"},
                 {"Self-Challenge", false, true, "1", "0"},   {"competition", false, false, "1", "0"},
                 {"Self-Challenge ", false, false, "1", "0"}, {"Shadow-Play", false, false, "0", "1"}};
    for (const auto& [foldName, fold] : Folds)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(foldName) + ", " + c.type + ", win " + c.win);
            auto world = NewWorld();
            // Bob takes slot 1, so Ann's first game has to create a new record in slot 2.
            AddStats(world->store, "Bob");
            GameSpec game;
            game.type = c.type;
            // The first six scores add up to the 48 in the seventh entry, and 48 plus 126 gives
            // the total 174 that the overall average and high score take.
            game.scores = {"18", "0",  "12", "9",  "6",  "3",   "48", "0",
                           "24", "40", "0",  "20", "22", "126", "174"};
            game.win = c.win;
            game.loss = c.loss;
            fold(*world, game);

            ASSERT_EQ(world->store.StatsCount, 2);
            const StatsRecord& stats = world->store.StatsRecords[2];
            EXPECT_EQ(stats[Player], "Ann");
            EXPECT_EQ(stats[HostNumber], "777");
            EXPECT_EQ(stats[OGComplete], "1");
            EXPECT_EQ(stats[OGCanceled], "0");
            for (int line = 0; line < LineCount; ++line) {
                EXPECT_EQ(stats[Sum(line)], game.scores[line]) << line;
                // Every line's sum copies its score, but only lines below Total also get an
                // average and a high.
                if (line < Total) {
                    EXPECT_EQ(stats[Avg(line)], game.scores[line]) << line;
                    EXPECT_EQ(stats[High(line)], game.scores[line]) << line;
                }
            }
            // A hit is counted only for a non-zero score, so a line scored "0" keeps a hit count
            // of "0".
            for (int line :
                 {Six, Five, Four, Three, Two, One, FiveKind, FourKind, VoksRun, Full, ThreeKind, Chance})
                EXPECT_EQ(stats[Prb(line)], game.scores[line] == "0" ? "0" : "1") << line;
            // The totals' hit, average and high fields are not written by a first game and keep
            // "0".
            for (std::size_t untouched :
                 {OLTotalPtsPrb, ORTotalPtsPrb, OTotalPtsPrb, OTotalPtsAvg, OTotalPtsHigh})
                EXPECT_EQ(stats[untouched], "0") << untouched;
            ExpectFields(stats, {{OPointAvg, "174"},
                                 {OHighScore, "174"},
                                 {OHighScoreDate, "3/4/2026"},
                                 {ORnkSum, "4"},
                                 {ORnkAvg, "4"},
                                 {OHighestRnk, "4"}});
            // A type block is opened only by its exact word: "competition" and "Self-Challenge "
            // with a trailing space count toward neither block. The other block keeps zeros and
            // its empty date text.
            for (std::size_t field : {CGames, SGames})
                EXPECT_EQ(stats[field], (field == CGames ? c.competition : c.selfChallenge) ? "1" : "0");
            EXPECT_EQ(stats[CPointAvg], c.competition ? "174" : "0");
            EXPECT_EQ(stats[CHighScoreDate], c.competition ? "3/4/2026" : "0/0/0000");
            EXPECT_EQ(stats[CRecWins], c.competition ? c.win : "0");
            EXPECT_EQ(stats[CRecLosses], c.competition ? c.loss : "0");
            EXPECT_EQ(stats[SPointSum], c.selfChallenge ? "174" : "0");
            EXPECT_EQ(stats[SHighScoreDate], c.selfChallenge ? "3/4/2026" : "0/0/0000");
            for (int line = 0; line < LineCount; ++line)
                EXPECT_EQ(stats[Rnk(line)], "0");
        }
}

// A new record goes into the first slot after the last record. A slot that an earlier, larger table
// used (the record editor lowers the count) still holds that record; the new one keeps none of it and
// is what the slot would give had it never been used: record 1 as the start-up reset leaves it (every
// field "0"), any other empty, its blank fields completed.
TEST(StatsFoldTest, ARecordCreatedInAnOldSlotIsTheOneANeverUsedSlotGives) {
    for (const auto& [foldName, fold] : Folds)
        for (const int slot : {1, 2}) {
            SCOPED_TRACE(std::string(foldName) + ", slot " + std::to_string(slot));
            auto startUp = [&] {
                auto world = NewWorld();
                // InitStatsRecords is the start-up reset; in slot 2, Bob's record is added after
                // it.
                InitStatsRecords(world->store);
                if (slot == 2)
                    AddStats(world->store, "Bob");
                return world;
            };
            auto neverUsed = startUp();
            auto heldAnother = startUp();
            // The stale record is left beyond the count, in the slot that the fold will create its
            // record in.
            LeaveRemovedStatsRecord(heldAnother->store);
            fold(*neverUsed, GameSpec{});
            fold(*heldAnother, GameSpec{});
            ASSERT_EQ(heldAnother->store.StatsCount, slot);
            ExpectSameStatsRecord(heldAnother->store.StatsRecords[slot], neverUsed->store.StatsRecords[slot]);
            EXPECT_EQ(heldAnother->store.StatsRecords[slot][OGCanceled], "0");
            // Slot 1 keeps the reset's "0" in its date field, while a later slot has its blank
            // fields completed with the empty date text.
            EXPECT_EQ(heldAnother->store.StatsRecords[slot][SHighScoreDate], slot == 1 ? "0" : "0/0/0000");
        }
}

TEST(StatsFoldTest, SumsAndAveragesAreWrittenAsFifteenSignificantDigits) {
    struct Case {
        std::vector<std::string> totals;
        const char *sum, *average;
    } cases[] = {{{"100", "97", "94"}, "291", "97"}, {{"50", "50", "51"}, "151", "50.3333333333333"}};
    for (const auto& c : cases) {
        auto world = NewWorld();
        for (const auto& total : c.totals)
            PlayGame(*world, {WithTotal(GameSpec{}, total)});
        const StatsRecord& stats = world->store.StatsRecords[1];
        EXPECT_EQ(stats[OTotalPtsSum], c.sum);
        EXPECT_EQ(stats[OPointAvg], c.average);
        EXPECT_EQ(stats[CPointAvg], c.average);
        EXPECT_EQ(stats[OGComplete], "3");
    }
}

TEST(StatsFoldTest, ZeroScoresAddNoHitAndLowerTheAverage) {
    auto world = NewWorld();
    GameSpec game;
    PlayGame(*world, {game});
    game.scores[Six] = "0";
    PlayGame(*world, {game});
    // The second game's zero sixes leave the sum at 18 and the hit count at 1, yet the average
    // falls to 18 / 2 = 9 because it divides by games rather than hits. The fives score in both
    // games, so they get 2 hits.
    ExpectFields(
        world->store.StatsRecords[1],
        {{OSixPtsSum, "18"}, {OSixPtsPrb, "1"}, {OSixPtsAvg, "9"}, {OSixPtsHigh, "18"}, {OFivePtsPrb, "2"}});
}

// A line high moves only to a strictly greater score; a high score moves to an equal total too, and
// takes that game's date. The stored texts show whether a field was rewritten ("20.0" reads as 20).
TEST(StatsFoldTest, HighsMoveOnGreaterScoresAndHighScoresAlsoOnEqualOnes) {
    struct Case {
        const char *stored, *score;
        bool lineMoves, highScoreMoves;
    } cases[] = {{"20", "20.0", false, true}, {"20", "21", true, true}, {"20", "19", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        for (const char* type : {"Competition", "Self-Challenge"}) {
            auto world = NewWorld();
            StatsRecord& stats = AddStats(world->store, "Ann",
                                          {{OSixPtsHigh, c.stored},
                                           {ORTotalPtsHigh, c.stored},
                                           {OHighScore, c.stored},
                                           {OHighScoreDate, "1/1/2020"},
                                           {CHighScore, c.stored},
                                           {CHighScoreDate, "1/1/2020"},
                                           {SHighScore, c.stored},
                                           {SHighScoreDate, "1/1/2020"}});
            GameSpec game;
            game.type = type;
            game.scores[Six] = c.score;
            game.scores[RTotal] = c.score;
            game.scores[Total] = c.score;
            PlayGame(*world, {game});
            const bool competition = std::string(type) == "Competition";
            for (std::size_t high : {OSixPtsHigh, ORTotalPtsHigh})
                EXPECT_EQ(stats[high], c.lineMoves ? c.score : c.stored);
            EXPECT_EQ(stats[OHighScore], c.highScoreMoves ? c.score : c.stored);
            EXPECT_EQ(stats[OHighScoreDate], c.highScoreMoves ? "3/4/2026" : "1/1/2020");
            // Only the block of the game's own type moves its high score and date; the other block
            // keeps both.
            const bool competitionMoves = c.highScoreMoves && competition;
            const bool selfMoves = c.highScoreMoves && !competition;
            EXPECT_EQ(stats[CHighScore], competitionMoves ? c.score : c.stored);
            EXPECT_EQ(stats[CHighScoreDate], competitionMoves ? "3/4/2026" : "1/1/2020");
            EXPECT_EQ(stats[SHighScore], selfMoves ? c.score : c.stored);
            EXPECT_EQ(stats[SHighScoreDate], selfMoves ? "3/4/2026" : "1/1/2020");
        }
    }
}

TEST(StatsFoldTest, TheHighestRankIsTheSmallestRankAboveZero) {
    auto world = NewWorld();
    StatsRecord& stats = AddStats(world->store, "Ann");
    const char* expected[] = {"5", "5", "3", "3"};
    // Rank 12 is worse than 5, and 0 is not a rank, so neither moves the highest rank. Both still
    // count in the sum, 5 + 12 + 3 + 0 = 20, and the average is 20 / 4 = 5.
    const char* ranks[] = {"5", "12", "3", "0"};
    for (int game = 0; game < 4; ++game) {
        GameSpec spec;
        spec.rank = ranks[game];
        PlayGame(*world, {spec});
        EXPECT_EQ(stats[OHighestRnk], expected[game]) << ranks[game];
    }
    EXPECT_EQ(stats[ORnkSum], "20");
    EXPECT_EQ(stats[ORnkAvg], "5");
}

TEST(StatsFoldTest, CompetitionWinsLossesAndAveragesAddUpOverGames) {
    auto world = NewWorld();
    GameSpec won = WithTotal(GameSpec{}, "200");
    GameSpec lost = WithTotal(GameSpec{}, "101");
    lost.win = "0";
    lost.loss = "1";
    GameSpec self = WithTotal(GameSpec{}, "300");
    self.type = "Self-Challenge";
    for (const auto& game : {won, lost, self})
        PlayGame(*world, {game});
    // The competition block sums only the two competition games: 200 + 101 = 301, averaged to
    // 150.5. The overall average takes all three games, 601 / 3 = 200.333333333333. The
    // self-challenge 300 sets the overall high score.
    ExpectFields(world->store.StatsRecords[1], {{CGames, "2"},
                                                {CPointSum, "301"},
                                                {CPointAvg, "150.5"},
                                                {CRecWins, "1"},
                                                {CRecLosses, "1"},
                                                {SGames, "1"},
                                                {SPointAvg, "300"},
                                                {OGComplete, "3"},
                                                {OPointAvg, "200.333333333333"},
                                                {OHighScore, "300"}});
}

// Only the exact type words reach a type block; any other game changes the overall fields alone.
TEST(StatsFoldTest, AnExistingRecordUpdatesTheTypeBlockOfTheExactTypeWordOnly) {
    struct Case {
        const char* type;
        bool competition, selfChallenge;
    } cases[] = {{"Competition", true, false},
                 {"Self-Challenge", false, true},
                 {"COMPETITION", false, false},
                 {" Self-Challenge", false, false},
                 {"Practice", false, false}};
    for (const auto& [foldName, fold] : Folds)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(foldName) + ", " + c.type);
            auto world = NewWorld();
            // With one earlier game worth 100, the 200 game makes 2 games, a sum of 300, an
            // average of 150 and a high score of 200, whatever the type word.
            StatsRecord& ann = AddStats(world->store, "Ann", {{OGComplete, "1"}, {OTotalPtsSum, "100"}});
            GameSpec game = WithTotal(GameSpec{}, "200");
            game.type = c.type;
            fold(*world, game);
            ExpectFields(ann,
                         {{OGComplete, "2"}, {OTotalPtsSum, "300"}, {OPointAvg, "150"}, {OHighScore, "200"}});
            const char* date = "3/4/2026";
            ExpectFields(ann, {{CGames, c.competition ? "1" : "0"},
                               {CPointSum, c.competition ? "200" : "0"},
                               {CPointAvg, c.competition ? "200" : "0"},
                               {CHighScore, c.competition ? "200" : "0"},
                               {CHighScoreDate, c.competition ? date : "0/0/0000"},
                               {CRecWins, c.competition ? "1" : "0"},
                               {SGames, c.selfChallenge ? "1" : "0"},
                               {SPointSum, c.selfChallenge ? "200" : "0"},
                               {SPointAvg, c.selfChallenge ? "200" : "0"},
                               {SHighScore, c.selfChallenge ? "200" : "0"},
                               {SHighScoreDate, c.selfChallenge ? date : "0/0/0000"}});
        }
}

TEST(StatsFoldTest, TheGameFoldUpdatesEveryRecordOfThePlayerAndTheRecordFoldOnlyTheFirst) {
    auto world = NewWorld();
    AddStats(world->store, "Ann");
    AddStats(world->store, "Ann");
    // The game fold writes both of Ann's records, while the record fold below adds only to the
    // first and creates none.
    PlayGame(*world, {GameSpec{}});
    EXPECT_EQ(world->store.StatsRecords[1][OGComplete], "1");
    EXPECT_EQ(world->store.StatsRecords[2][OGComplete], "1");
    ReceiveGame(*world, GameSpec{});
    EXPECT_EQ(world->store.StatsRecords[1][OGComplete], "2");
    EXPECT_EQ(world->store.StatsRecords[2][OGComplete], "1");
    EXPECT_EQ(world->store.StatsCount, 2);
}

TEST(StatsFoldTest, TheGameFoldCountsEverySeatAsCompletedAndCreatesRecordsInSeatOrder) {
    auto world = NewWorld();
    AddStats(world->store, "Cid");
    GameSpec ann, bob, cid;
    bob.player = "Bob";
    cid.player = "Cid";
    // A seat marked "no" still counts as completed in the game fold; the test checks 1 completed
    // and 0 cancelled for every seat.
    ann.completed = "no";
    PlayGame(*world, {ann, bob, cid});
    const RecordStore& store = world->store;
    // Cid already holds slot 1, so the new records follow seat order: Ann takes slot 2 and Bob
    // takes slot 3.
    ASSERT_EQ(store.StatsCount, 3);
    EXPECT_EQ(store.StatsRecords[2][Player], "Ann");
    EXPECT_EQ(store.StatsRecords[3][Player], "Bob");
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(store.StatsRecords[i][OGComplete], "1");
        EXPECT_EQ(store.StatsRecords[i][OGCanceled], "0");
    }
}

// Each seat searches the records as they stand when its turn comes: a record created for an earlier
// seat takes a later seat of the same player.
TEST(StatsFoldTest, ARecordCreatedForAnEarlierSeatTakesALaterSeatOfTheSamePlayer) {
    auto world = NewWorld();
    AddStats(world->store, "Cid");
    GameSpec ann = WithTotal(GameSpec{}, "200"), cid, annAgain = WithTotal(GameSpec{}, "100");
    cid.player = "Cid";
    PlayGame(*world, {ann, cid, annAgain});
    const RecordStore& store = world->store;
    ASSERT_EQ(store.StatsCount, 2);
    // Ann's second seat lands in the record that her first seat created: 200 + 100 = 300 over 2
    // games, an average of 150, and a high score that stays at 200.
    ExpectFields(
        store.StatsRecords[2],
        {{Player, "Ann"}, {OGComplete, "2"}, {OTotalPtsSum, "300"}, {OPointAvg, "150"}, {OHighScore, "200"}});
    EXPECT_EQ(store.StatsRecords[1][OGComplete], "1");
}

TEST(StatsFoldTest, AReceivedUnfinishedGameOnlyCountsAsCancelledAndRanksNobody) {
    auto world = NewWorld();
    for (int game = 0; game < 10; ++game)
        PlayGame(*world, {GameSpec{}});
    StatsRecord& ann = world->store.StatsRecords[1];
    ann[OPointAvgRnk] = "7"; // stale: the next ranking would make it "1"
    // A full copy taken before the unfinished game lets the check prove that only the cancelled
    // count changed and no ranking ran.
    const StatsRecord before = ann;
    GameSpec unfinished;
    unfinished.completed = "no";
    ReceiveGame(*world, unfinished);
    StatsRecord expected = before;
    expected[OGCanceled] = "1";
    EXPECT_EQ(ann.fields, expected.fields);

    unfinished.player = "Bob";
    ReceiveGame(*world, unfinished);
    ASSERT_EQ(world->store.StatsCount, 2);
    // Bob gets a new record that counts the cancelled game and no completed game.
    EXPECT_EQ(world->store.StatsRecords[2][OGComplete], "0");
    EXPECT_EQ(world->store.StatsRecords[2][OGCanceled], "1");
    EXPECT_EQ(world->store.StatsRecords[2][OHighScore], "0");
    EXPECT_EQ(ann[OPointAvgRnk], "7");

    // A finished received game does rank, replacing the stale 7.
    ReceiveGame(*world, GameSpec{});
    EXPECT_EQ(ann[OPointAvgRnk], "1");
}

TEST(StatsFoldTest, OnlyTheExactModeWordsFoldAndEveryModeRanks) {
    // None of these is an exact mode word: an upper-case word, a lower-case word, a trailing space
    // and an empty text. None of them folds the game, but each still reranks Ann.
    for (const char* mode : {"JUST-RANK", "gameboard", "UPDOWNOTHERS ", ""}) {
        auto world = NewWorld();
        StatsRecord& ann = AddStats(world->store, "Ann", {{OGComplete, "10"}, {OPointAvg, "200"}});
        // These lines set up a one-player game to fold, so the unchanged 10 shows that the game
        // was skipped rather than that there was nothing to fold.
        WriteGame(world->CurrentGame[1], GameSpec{});
        world->NumberOfPlayers = "1";
        WriteGame(world->store.GameRecords[1], GameSpec{});
        world->store.GameCount = 1;
        world->GameToFold = 1;
        UpdateStatistics(*world, mode);
        EXPECT_EQ(ann[OGComplete], "10") << mode;
        EXPECT_EQ(ann[OPointAvgRnk], "1") << mode;
        EXPECT_EQ(world->store.StatsCount, 1) << mode;
    }
}

// A full table takes no new record: the seat without a record is not folded, the others are.
TEST(StatsFoldTest, APlayerWithoutARecordIsNotFoldedIntoAFullTable) {
    auto world = NewWorld();
    RecordStore& store = world->store;
    AddStats(store, "Ann");
    // Slots 2 to the capacity get a numeric games count so that the table stands as full.
    for (int i = 2; i <= StatsCapacity; ++i)
        store.StatsRecords[i][OGComplete] = "0";
    store.StatsCount = StatsCapacity;
    GameSpec bob;
    bob.player = "Bob";
    // Bob's seat comes first, yet finding no free slot does not stop Ann's seat, which follows it,
    // from being folded.
    PlayGame(*world, {bob, GameSpec{}});
    EXPECT_EQ(store.StatsCount, StatsCapacity);
    EXPECT_EQ(store.StatsRecords[1][OGComplete], "1");
    ReceiveGame(*world, bob);
    EXPECT_EQ(store.StatsCount, StatsCapacity);
    // The last slot is not taken over for Bob.
    EXPECT_NE(store.StatsRecords[StatsCapacity][Player], "Bob");
}

// A field that holds no number stops the fold as a run-time error for the caller's error exit; what
// was written before it stays.
TEST(StatsFoldTest, AFieldThatIsNoNumberIsARunTimeError) {
    struct Case {
        std::size_t statsField;
        std::size_t scoreLine;
        const char* written; // OGComplete after the error
    } cases[] = {{OGComplete, 0, "x"}, {OFivePtsSum, 0, "1"}, {0, Four, "1"}, {CRecWins, 0, "1"}};
    for (const auto& c : cases) {
        auto world = NewWorld();
        StatsRecord& ann = AddStats(world->store, "Ann");
        GameSpec game;
        if (c.statsField)
            ann[c.statsField] = c.statsField == OGComplete ? "x" : " ";
        else
            game.scores[c.scoreLine] = "12a";
        EXPECT_THROW(PlayGame(*world, {game}), RunTimeError);
        EXPECT_EQ(ann[OGComplete], c.written);
        // The record fold throws on the same bad input.
        EXPECT_THROW(ReceiveGame(*world, game), RunTimeError);
    }
}

} // namespace
} // namespace mk
