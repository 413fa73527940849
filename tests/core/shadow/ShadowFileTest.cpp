/*
 * Tests SaveShadowRecord, ParseShadowRecord and InitShadowRecord on the ShadowRecord of a test
 * store. The fixture points the store's data paths at the test folder, and record fills a game.
 * SaveShadowRecord writes ShadowOpponent.txt as shifted text ending in "\r\n", and savedPlain
 * reads it back and decodes it. ParseShadowRecord reads the fields from ShadowText: nine header
 * fields, then six per roll (five dice and a chosen line), joined by ';' without escaping. It
 * returns true only when the text ends with a complete roll.
 */
#include <QDir>
#include <gtest/gtest.h>

#include "common/TestWorld.h"
#include "core/platform/ProgramEnd.h"
#include "core/records/DataFiles.h"
#include "core/records/Shift.h"
#include "core/shadow/ShadowFile.h"

namespace mk {
namespace {

class ShadowFileTest : public test::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Saves write into the test folder only, which must exist before any save.
        SetDataPaths(world->store, dataFolder());
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(dataFolder())));
    }
    ShadowRecord& shadow() { return world->store.Shadow; }
    // A creator's game of the given number of rolls; roll r shows dice r%6+1 .. and takes a line on
    // every third roll.
    void record(int rolls) {
        shadow().CreatorName = "Ann";
        shadow().CreatorHostNumber = "4711";
        shadow().CreatorHostName = "Den PC";
        // The leading space and the '#' check that both survive shifting and parsing.
        shadow().CreatorPassword = " p#ss";
        shadow().CreatorEmail = "ann@example.org";
        shadow().CreatorGameType = "Shadow-Create";
        shadow().GameDate = "3/4/2026";
        shadow().GameTimeStart = "10:00:00";
        shadow().GameTimeEnd = "10:20:00";
        for (int r = 1; r <= rolls; ++r) {
            for (int d = 0; d < 5; ++d)
                shadow().Rolls[static_cast<std::size_t>(r)].Die[static_cast<std::size_t>(d)] =
                    std::to_string((r + d) % 6 + 1);
            // Only every third roll names a line, so empty choice fields must also survive a save
            // and parse.
            shadow().Rolls[static_cast<std::size_t>(r)].Choice = r % 3 == 0 ? "Full House" : "";
        }
        // The roll count matches the rolls filled above.
        shadow().ShadowRollCount = rolls;
    }
    std::string savedPlain() {
        const std::string stored = readDataFile("ShadowOpponent.txt");
        // The line end is added after shifting, and decoding drops it.
        EXPECT_EQ(stored.substr(stored.size() - 2), "\r\n");
        return DecodeShift(stored);
    }
    // Counts separators plus one, so a text without ';' counts one field.
    static int fieldCount(const std::string& plain) {
        return static_cast<int>(std::count(plain.begin(), plain.end(), ';')) + 1;
    }
};

TEST_F(ShadowFileTest, TheFileHoldsTheHeaderAndSixFieldsPerRoll) {
    for (int rolls : {12, 36}) {
        record(rolls);
        ASSERT_TRUE(SaveShadowRecord(world->store));
        const std::string plain = savedPlain();
        // 12 rolls give 9 + 72 = 81 fields, and 36 rolls give 225.
        EXPECT_EQ(fieldCount(plain), 9 + 6 * rolls) << rolls;
        // Fields are joined in order with no padding, and the password keeps its leading space.
        EXPECT_EQ(plain.substr(0, 20), "Ann;4711;Den PC; p#s");
        // After the save, ShadowText holds the shifted text without the line end.
        EXPECT_EQ(shadow().ShadowText, EncodeShift(plain));
    }
}

// With no rolls, the header still ends with a separator, and the parse finds no complete roll.
TEST_F(ShadowFileTest, ARecordWithoutRollsEndsWithASeparatorAndDoesNotParse) {
    record(0);
    ASSERT_TRUE(SaveShadowRecord(world->store));
    EXPECT_EQ(savedPlain().back(), ';');
    shadow().ShadowText = readDataFile("ShadowOpponent.txt");
    EXPECT_FALSE(ParseShadowRecord(world->store));
    EXPECT_EQ(shadow().ShadowRollCount, 0);
}

TEST_F(ShadowFileTest, SavingAndParsingGivesBackEveryFieldSpacesAndHashesIncluded) {
    record(36);
    const ShadowRecord saved = shadow();
    ASSERT_TRUE(SaveShadowRecord(world->store));
    // Clears the record, so every compared field must come from the parse.
    shadow() = ShadowRecord{};
    shadow().ShadowText = readDataFile("ShadowOpponent.txt");
    ASSERT_TRUE(ParseShadowRecord(world->store));
    EXPECT_EQ(shadow().ShadowRollCount, 36);
    EXPECT_EQ(shadow().CreatorPassword, " p#ss");
    EXPECT_EQ(shadow().CreatorHostName, "Den PC");
    EXPECT_EQ(shadow().GameTimeEnd, "10:20:00");
    for (std::size_t r = 1; r <= 36; ++r) {
        EXPECT_EQ(shadow().Rolls[r].Die, saved.Rolls[r].Die) << r;
        EXPECT_EQ(shadow().Rolls[r].Choice, saved.Rolls[r].Choice) << r;
    }
}

// The ';' in the e-mail splits it: "b" becomes the game type, every later field moves one place,
// and one field is left over after the 12th roll.
TEST_F(ShadowFileTest, ASemicolonInsideAFieldShiftsTheFieldsAfterIt) {
    record(12);
    shadow().CreatorEmail = "a;b";
    ASSERT_TRUE(SaveShadowRecord(world->store));
    shadow().ShadowText = readDataFile("ShadowOpponent.txt");
    EXPECT_FALSE(ParseShadowRecord(world->store)); // one field too many: the last roll is incomplete
    EXPECT_EQ(shadow().CreatorEmail, "a");
    EXPECT_EQ(shadow().CreatorGameType, "b");
    EXPECT_EQ(shadow().ShadowRollCount, 12);
}

TEST_F(ShadowFileTest, OnlyATextThatEndsWithACompleteRollParses) {
    record(12);
    ASSERT_TRUE(SaveShadowRecord(world->store));
    const std::string plain = savedPlain();
    shadow().ShadowText = EncodeShift(plain);
    ASSERT_TRUE(ParseShadowRecord(world->store));
    EXPECT_EQ(shadow().ShadowRollCount, 12);

    // Cutting at the last ';' drops the last chosen line, so only 11 rolls are complete.
    shadow().ShadowText = EncodeShift(plain.substr(0, plain.rfind(';')));
    EXPECT_FALSE(ParseShadowRecord(world->store));
    EXPECT_EQ(shadow().ShadowRollCount, 11);

    // A last roll whose chosen line is missing is incomplete, even with its separator.
    shadow().ShadowText = EncodeShift(plain.substr(0, plain.rfind(';') + 1));
    EXPECT_FALSE(ParseShadowRecord(world->store));
    EXPECT_EQ(shadow().ShadowRollCount, 11);
}

// Nine header fields with 37 rolls, one more than the 36 saved above; the second text ends in byte
// 255, which cannot be decoded.
TEST_F(ShadowFileTest, ATextThatIsNoShadowRecordIsRefusedWithoutStopping) {
    std::string tooMany = "h1;h2;h3;h4;h5;h6;h7;h8;h9";
    for (int r = 1; r <= 37; ++r)
        tooMany += ";1;2;3;4;5;6s";
    const std::string texts[] = {
        EncodeShift(tooMany),
        EncodeShift("h1;h2;h3;h4;h5;h6;h7;h8;h9;1;2;3;4;5;6s") + std::string(1, static_cast<char>(255)),
    };
    for (const auto& text : texts) {
        shadow().ShadowText = text;
        EXPECT_FALSE(ParseShadowRecord(world->store));
    }
    // Both refusals return false without stopping the program or showing a message.
    EXPECT_EQ(stops, 0);
    EXPECT_TRUE(test::Messages().shown.empty());
}

TEST_F(ShadowFileTest, TheParseSkipsShortLinesAndTrimsTheText) {
    // Blanks at both ends and a raw line end around the shifted text.
    shadow().ShadowText = EncodeShift("   h1;h2;h3;h4;h5;h6;h7;h8;h9;1;2;3;4;5;6s  ") + "\r\n";
    ASSERT_TRUE(ParseShadowRecord(world->store));
    EXPECT_EQ(shadow().CreatorName, "h1");
    EXPECT_EQ(shadow().Rolls[1].Choice, "6s");
    // ShadowText now holds the trimmed plain text, not the shifted text.
    EXPECT_EQ(shadow().ShadowText, "h1;h2;h3;h4;h5;h6;h7;h8;h9;1;2;3;4;5;6s");
}

TEST_F(ShadowFileTest, ACharacterThatCannotBeShiftedStopsTheSave) {
    record(1);
    // Byte 2 has no shifted form, so encoding it throws.
    shadow().Rolls[1].Choice = std::string(1, '\x02');
    EXPECT_THROW(SaveShadowRecord(world->store), ProgramStopped);
    // The save turns the encoding error into one program stop with its message.
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(test::Messages().last().text, "Unable to save KVRoll settings!");
    EXPECT_EQ(test::Messages().last().title, "Error!");
}

TEST_F(ShadowFileTest, AFileThatCannotBeWrittenIsReported) {
    // A folder with content stands where the file belongs, so the file cannot be written.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(dataFolder() + "ShadowOpponent.txt/blocker")));
    record(12);
    EXPECT_FALSE(SaveShadowRecord(world->store));
    EXPECT_EQ(stops, 0);
}

// Roll 2 keeps die "3", from (2 + 0) % 6 + 1, which shows that rolls past the first are left
// alone.
TEST_F(ShadowFileTest, InitEmptiesTheHeaderAndTheFirstRollOnly) {
    record(3);
    shadow().ShadowText = "text";
    shadow().ShadowRollText = "rolls";
    InitShadowRecord(world->store);
    EXPECT_EQ(shadow().CreatorName, "");
    EXPECT_EQ(shadow().GameTimeEnd, "");
    EXPECT_EQ(shadow().Rolls[1].Die[0], "");
    EXPECT_EQ(shadow().Rolls[1].Choice, "");
    EXPECT_EQ(shadow().Rolls[2].Die[0], "3");
    EXPECT_EQ(shadow().ShadowRollCount, 0);
    EXPECT_EQ(shadow().ShadowText, "");
    EXPECT_EQ(shadow().ShadowRollText, "");
}

} // namespace
} // namespace mk
