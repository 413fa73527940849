// A shadow duel's two files for players named as another roster may name them (a blank inside, an
// apostrophe, a letter outside the plain alphabet, a full stop): what this program writes, its own
// load reads back with the names as they were.

#include <QDir>
#include <gtest/gtest.h>

#include "common/TestWorld.h"
#include "core/platform/Files.h"
#include "core/records/DataFiles.h"
#include "core/shadow/ShadowChecks.h"
#include "core/shadow/ShadowFile.h"
#include "core/shadow/ShadowLoadFixture.h"
#include "core/shadow/ShadowResults.h"

namespace mk::test {
namespace {

const std::vector<std::string> PeerNames = {"Ann Lee", "O'Neil", "Jos\xe9", "a.b"};

class ShadowNamesRoundTrip : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        initEveryRecord();
        SetDataPaths(world->store, dataFolder());
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(dataFolder())));
    }

    // The record as the player's game record, with his roster entry as the record's roster fields.
    void store(const ResultFields& record) {
        RecordStore& s = world->store;
        GameRecord& game = StoreDuelGame(s, record);
        for (int round = 1; round <= 12; ++round)
            game[GameField::RoundPts(round)] = record[ResultField::RoundPts(round)];
        PlayerRecord& entry = AddRosterEntry(s, record[GameField::Player], record[ResultField::Password],
                                             record[ResultField::HomeHost]);
        entry[PlayerField::StartDate] = record[ResultField::StartDate];
        entry[PlayerField::Skill] = record[ResultField::Skill];
        entry[PlayerField::Experience] = record[ResultField::Experience];
        entry[PlayerField::HostName] = record[ResultField::HostName];
    }
};

TEST_F(ShadowNamesRoundTrip, TheShadowOpponentFileCarriesTheCreatorsName) {
    for (const std::string& name : PeerNames) {
        SCOPED_TRACE(name);
        world->store.Shadow = AnnsShadowGame();
        world->store.Shadow.CreatorName = name;
        ASSERT_TRUE(SaveShadowRecord(world->store));
        std::string text;
        ASSERT_TRUE(ReadTextFile(world->store.ShadowFilePath, text));
        const std::optional<ShadowRecord> read = ReadShadowOpponentFile(text, ShadowRecord{});
        ASSERT_TRUE(read);
        EXPECT_EQ(read->CreatorName, name);
    }
}

TEST_F(ShadowNamesRoundTrip, TheResultsFileCarriesBothPlayersNames) {
    for (std::size_t i = 0; i < PeerNames.size(); ++i) {
        const std::string& player = PeerNames[i];
        const std::string& creator = PeerNames[(i + 1) % PeerNames.size()];
        SCOPED_TRACE(player + " against " + creator);
        TearDown();
        SetUp();
        ResultFields played = BobsResult();
        played[GameField::Player] = player;
        ResultFields created = AnnsResult();
        created[GameField::Player] = creator;
        store(played);
        store(created);
        const std::optional<ShadowResults> read = ReadShadowFile(ShadowResultsText(world->store));
        ASSERT_TRUE(read);
        EXPECT_EQ((*read)[0].Game[GameField::Player], player);
        EXPECT_EQ((*read)[1].Game[GameField::Player], creator);
    }
}

} // namespace
} // namespace mk::test
