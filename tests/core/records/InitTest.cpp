/*
 * Tests the functions that reset the record store's parts to default values, and the one that
 * fills in blank stats fields. Each test first writes old values, calls one reset, and checks
 * which fields took defaults and which kept what they held.
 */
#include <gtest/gtest.h>
#include <memory>

#include "core/records/Init.h"

namespace mk {
namespace {

class InitTest : public ::testing::Test {
  protected:
    // Made on the heap for each test because a RecordStore is large.
    std::unique_ptr<RecordStore> store = std::make_unique<RecordStore>();
};

TEST_F(InitTest, InitVitalsGivesTheDefaultsAndKeepsHostNameAndLastStatsPlayer) {
    for (std::size_t field = 1; field <= VitalsRecord::FieldCount; ++field)
        store->Vitals[field] = "old" + std::to_string(field);
    InitVitals(*store);
    // Thirteen expected values, one per Vitals field. Only fields 2 and 10 keep their old values;
    // the rest become the defaults or empty.
    const char* expected[] = {"", "old2", "", "", "", "2000", "500", "2500", "1500", "old10", "7500", "", ""};
    for (std::size_t field = 1; field <= VitalsRecord::FieldCount; ++field)
        EXPECT_EQ(store->Vitals[field], expected[field - 1]) << field;
}

TEST_F(InitTest, InitMemorySettingsEmptiesEveryFieldButTheSlotWhichBecomesZero) {
    for (std::size_t field = 1; field <= MemoryRecord::FieldCount; ++field)
        store->Memory[field] = "old";
    InitMemorySettings(*store);
    for (std::size_t field = 1; field < MemoryField::RecentEmailSlot; ++field)
        EXPECT_EQ(store->Memory[field], "") << field;
    EXPECT_EQ(store->Memory[MemoryField::RecentEmailSlot], "0");
}

// Records 1, 3 and the last possible one all get reset, though PlayerCount is 3: the reset covers
// the whole list and leaves the count alone.
TEST_F(InitTest, InitPlayerListEmptiesEveryEntryButQualityPointsAndKeepsTheCount) {
    store->PlayerCount = 3;
    for (int i : {1, 3, PlayerCapacity})
        for (std::size_t field = 1; field <= PlayerRecord::FieldCount; ++field)
            store->PlayerList[i][field] = "old";
    InitPlayerList(*store);
    EXPECT_EQ(store->PlayerCount, 3);
    for (int i : {1, 3, PlayerCapacity}) {
        for (std::size_t field = 1; field < PlayerField::QualityPts; ++field)
            EXPECT_EQ(store->PlayerList[i][field], "") << i << " " << field;
        EXPECT_EQ(store->PlayerList[i][PlayerField::QualityPts], "0") << i;
    }
}

// Only record 1 is reset, and neither count changes. Its stats player and host fields become empty
// and every later field becomes "0", while record 2 keeps even its date.
TEST_F(InitTest, InitGameAndStatsRecordsResetOnlyTheFirstRecord) {
    store->GameCount = 2;
    store->StatsCount = 2;
    for (int i : {1, 2}) {
        store->GameRecords[i][GameField::Player] = "old";
        store->GameRecords[i][GameField::RoundPts(12)] = "old";
        store->StatsRecords[i][StatsField::Player] = "old";
        store->StatsRecords[i][StatsField::OHighScoreDate] = "1/2/2003";
    }
    InitGameRecords(*store);
    InitStatsRecords(*store);
    EXPECT_EQ(store->GameCount, 2);
    EXPECT_EQ(store->StatsCount, 2);
    EXPECT_EQ(store->GameRecords[1][GameField::Player], "");
    EXPECT_EQ(store->GameRecords[1][GameField::RoundPts(12)], "");
    EXPECT_EQ(store->GameRecords[2][GameField::Player], "old");
    EXPECT_EQ(store->StatsRecords[1][StatsField::Player], "");
    EXPECT_EQ(store->StatsRecords[1][StatsField::HostNumber], "");
    for (std::size_t field = 3; field <= StatsRecord::FieldCount; ++field)
        EXPECT_EQ(store->StatsRecords[1][field], "0") << field;
    EXPECT_EQ(store->StatsRecords[2][StatsField::OHighScoreDate], "1/2/2003");
}

// A field of spaces counts as blank and takes its default, "0" or "0/0/0000" for dates. A tab and
// a set "0" are kept, and player and host stay empty.
TEST_F(InitTest, FillBlankStatsFieldsCompletesBlankFieldsAndLeavesTheRest) {
    auto& stats = store->StatsRecords[5];
    stats[StatsField::OGComplete] = "   ";
    stats[StatsField::OSixPtsAvg] = "17.5";
    stats[StatsField::SHighScoreDate] = "0";
    stats[StatsField::CRecRank] = "\t";
    FillBlankStatsFields(*store, 5);
    EXPECT_EQ(stats[StatsField::Player], "");
    EXPECT_EQ(stats[StatsField::HostNumber], "");
    EXPECT_EQ(stats[StatsField::OGComplete], "0");
    EXPECT_EQ(stats[StatsField::OSixPtsAvg], "17.5");
    EXPECT_EQ(stats[StatsField::OHighScoreDate], "0/0/0000");
    EXPECT_EQ(stats[StatsField::SHighScoreDate], "0");
    EXPECT_EQ(stats[StatsField::CHighScoreDate], "0/0/0000");
    EXPECT_EQ(stats[StatsField::CRecRank], "\t");
    EXPECT_EQ(stats[StatsField::CRecWins], "0");
}

} // namespace
} // namespace mk
