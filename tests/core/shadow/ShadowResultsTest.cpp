/*
 * Builds game records and roster entries and checks what ShadowResultsText makes of them, read
 * through DecodeShift and cut at semicolons. The text is the word SHADOW-PLAY followed by two
 * seats of 43 fields, taken from the last two game records. Each seat carries its player's roster
 * fields, found by name and left blank when no entry matches, and its round points at their
 * PlayerGameField positions. Fewer than two game records, or text the shift cannot carry, throw
 * RunTimeError.
 */
#include "core/shadow/ShadowResults.h"

#include <QString>
#include <QStringList>

#include "common/TestWorld.h"
#include "core/platform/RunTimeError.h"
#include "core/records/Shift.h"

namespace mk::test {
namespace {

// The results file's text, built from the last two game records and their players' roster entries.
class ShadowResults : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        initEveryRecord();
    }

    // Each roster field carries the tag, so a check can tell whose entry filled a seat.
    void addPlayer(const std::string& name, const std::string& tag) {
        RecordStore& store = world->store;
        PlayerRecord& player = store.PlayerList[++store.PlayerCount];
        player[PlayerField::Name] = name;
        player[PlayerField::HomeHost] = "home-" + tag;
        player[PlayerField::HostName] = "pc-" + tag;
        player[PlayerField::Status] = "ACTIVE";
        player[PlayerField::StartDate] = "1/2/2026";
        player[PlayerField::Experience] = "exp-" + tag;
        player[PlayerField::Skill] = "skill-" + tag;
        player[PlayerField::Password] = "pw-" + tag;
        player[PlayerField::QualityPts] = "77";
    }

    // A game record whose field k holds "<tag>k".
    void addGame(const std::string& name, const std::string& tag) {
        RecordStore& store = world->store;
        GameRecord& record = store.GameRecords[++store.GameCount];
        // Distinct values in every field let a check trace each seat field, round points included,
        // to its GameField position.
        for (std::size_t field = 1; field <= GameRecord::FieldCount; ++field)
            record[field] = tag + std::to_string(field);
        record[GameField::Player] = name;
    }

    // The decoded text cut at ";".
    QStringList fields() const {
        // Latin-1 maps each decoded byte to one character before the split.
        return QString::fromLatin1(DecodeShift(ShadowResultsText(world->store))).split(';');
    }
};

// Bob's older game must not appear; Ann's seat starts at index 1 and Cid's at 44, after the word
// at 0.
TEST_F(ShadowResults, TheWordAndTwoPlayerGameRecordsEachWithItsOwnPlayersRosterFields) {
    addPlayer("Ann", "a");
    addPlayer("Cid", "c");
    addGame("Bob", "old"); // an earlier game is not part of the results
    addGame("Ann", "g");
    addGame("Cid", "h");
    const QStringList got = fields();
    // The count is 1 word plus 2 seats of 43.
    ASSERT_EQ(got.size(), 87);
    EXPECT_EQ(got[0], "SHADOW-PLAY");
    const struct {
        const char* name;
        const char* game;
        const char* roster;
        int first;
    } seats[] = {{"Ann", "g", "a", 1}, {"Cid", "h", "c", 44}};
    for (const auto& seat : seats) {
        SCOPED_TRACE(seat.name);
        // Seat field 1 sits at index first, so Cid's field 25 is at 68.
        const auto at = [&](std::size_t field) { return got[seat.first + static_cast<int>(field) - 1]; };
        EXPECT_EQ(at(1), seat.name);
        for (std::size_t field = 2; field <= 25; ++field)
            EXPECT_EQ(at(field).toStdString(), seat.game + std::to_string(field));
        const std::string tag = seat.roster;
        EXPECT_EQ(at(PlayerGameField::Password).toStdString(), "pw-" + tag);
        EXPECT_EQ(at(PlayerGameField::StartDate).toStdString(), "1/2/2026");
        EXPECT_EQ(at(PlayerGameField::Skill).toStdString(), "skill-" + tag);
        EXPECT_EQ(at(PlayerGameField::Experience).toStdString(), "exp-" + tag);
        EXPECT_EQ(at(PlayerGameField::HomeHost).toStdString(), "home-" + tag);
        EXPECT_EQ(at(PlayerGameField::HostName).toStdString(), "pc-" + tag);
        // Round points come from the game record, not the roster.
        for (int round = 1; round <= 12; ++round)
            EXPECT_EQ(at(PlayerGameField::RoundPts(round)).toStdString(),
                      seat.game + std::to_string(GameField::RoundPts(round)));
    }
}

// A player the roster does not know travels with blank roster fields, whichever seat he holds.
TEST_F(ShadowResults, APlayerWithoutARosterEntryTravelsWithBlankRosterFields) {
    for (const bool firstKnown : {true, false}) {
        SCOPED_TRACE(firstKnown);
        // Zeroing both counts lets each pass reuse the slots. Only one player gets an entry, so
        // the other seat's fields from Password to HostName stay empty.
        world->store.PlayerCount = 0;
        world->store.GameCount = 0;
        addPlayer(firstKnown ? "Ann" : "Cid", "k");
        addGame("Ann", "g");
        addGame("Cid", "h");
        const QStringList got = fields();
        ASSERT_EQ(got.size(), 87);
        const int known = firstKnown ? 1 : 44;
        const int unknown = firstKnown ? 44 : 1;
        for (std::size_t field = PlayerGameField::Password; field <= PlayerGameField::HostName; ++field) {
            EXPECT_FALSE(got[known + static_cast<int>(field) - 1].isEmpty()) << field;
            EXPECT_TRUE(got[unknown + static_cast<int>(field) - 1].isEmpty()) << field;
        }
    }
}

TEST_F(ShadowResults, ANewPlayersSkillAndExperienceWordsTravel) {
    addPlayer("Ann", "a");
    addPlayer("Cid", "c");
    world->store.PlayerList[2][PlayerField::Skill] = "Unknown";
    world->store.PlayerList[2][PlayerField::Experience] = "Newbie";
    addGame("Ann", "g");
    addGame("Cid", "h");
    const QStringList got = fields();
    // Index 43 plus the field lands in the second seat, which starts at 44.
    EXPECT_EQ(got[43 + PlayerGameField::Skill], "Unknown");
    EXPECT_EQ(got[43 + PlayerGameField::Experience], "Newbie");
}

TEST_F(ShadowResults, TextThatCannotBeShiftedOrMissingRecordsAreARunTimeError) {
    addPlayer("Ann", "a");
    addGame("Ann", "g");
    // One game record cannot fill two seats.
    EXPECT_THROW(ShadowResultsText(world->store), RunTimeError); // one record only
    addGame("Cid", "h");
    // With two records present, a password holding a character the shift cannot carry throws as
    // well.
    world->store.PlayerList[1][PlayerField::Password] = std::string("pw\x02");
    EXPECT_THROW(ShadowResultsText(world->store), RunTimeError);
}

} // namespace
} // namespace mk::test
