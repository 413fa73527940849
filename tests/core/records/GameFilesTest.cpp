/*
 * Tests saving and loading the game records through a file in a test data folder, with captions
 * showing progress as percentages. The fixture points the store's data paths at that folder, makes
 * it, and resets the game records before each test. The caption callback is recorded so each test
 * can check which percentages the record, character and encryption passes showed. The step counter
 * in progress carries from one pass to the next. Also covered: the older shifted file read by
 * LoadOldGameRecords, unreadable files that stop the program, and write failures returned in
 * SaveResult.
 */
#include <QDir>
#include <gtest/gtest.h>

#include "common/TestWorld.h"
#include "core/platform/ProgramEnd.h"
#include "core/records/DataFiles.h"
#include "core/records/GameFiles.h"
#include "core/records/Init.h"
#include "core/records/Shift.h"

namespace mk {
namespace {

class GameFilesTest : public test::WorldTest {
  protected:
    // The base SetUp runs first because store() and progress() reach into the world it makes. The
    // folder must exist before any test writes a data file into it.
    void SetUp() override {
        WorldTest::SetUp();
        SetDataPaths(store(), dataFolder());
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(dataFolder())));
        InitGameRecords(store());
    }
    RecordStore& store() { return world->store; }
    // The save, expected to write; and the loads, with what they found.
    void save(const Caption& caption = {}) {
        // A failed save shows saved.failure in the test output, so the reason travels with the
        // failure.
        const SaveResult saved = SaveGameRecords(store(), progress(), caption);
        EXPECT_TRUE(saved.Written()) << saved.failure;
    }
    FileCondition load(const Caption& caption = {}) { return LoadGameRecords(store(), progress(), caption); }
    FileCondition loadOld(const Caption& caption = {}) {
        return LoadOldGameRecords(store(), progress(), caption);
    }
    GameFileProgress& progress() { return world->GameProgress; }
    // The text of the current file as the save built it, without the line end the writer adds.
    std::string savedText() const {
        // The stored text must hold at least the two line-end characters, or the substr below
        // starts before the text.
        const std::string stored = readDataFile("VX/gf1.ini");
        EXPECT_EQ(stored.substr(stored.size() - 2), "\r\n");
        return stored.substr(0, stored.size() - 2);
    }
    Caption recorder() {
        // Captions are kept in the order shown, so tests can compare whole sequences, the plain
        // closing caption included.
        return [this](const std::string& text) { captions.push_back(text); };
    }
    // Fills records 1..count with distinct short fields.
    void fill(int count) {
        // Field f of record r becomes "r.f", so record 2 field 36 reads "2.36"; later tests look
        // for exactly these values.
        store().GameCount = count;
        for (int r = 1; r <= count; ++r)
            for (std::size_t f = 1; f <= GameRecord::FieldCount; ++f)
                store().GameRecords[r][f] = std::to_string(r) + "." + std::to_string(f);
    }
    // For example, percentages("X", {50, 100}) gives "X (50%)" and "X (100%)".
    static std::vector<std::string> percentages(const std::string& prefix,
                                                std::initializer_list<int> values) {
        std::vector<std::string> texts;
        for (int value : values)
            texts.push_back(prefix + " (" + std::to_string(value) + "%)");
        return texts;
    }
    std::vector<std::string> captions;
};

// With no records the save writes only the line end and shows no caption; loading that file leaves
// GameCount 0 and shows only the closing caption.
TEST_F(GameFilesTest, NoGamesAreAFileOfOnlyTheLineEndAndLoadOnlyTheLastCaption) {
    save(recorder());
    EXPECT_EQ(readDataFile("VX/gf1.ini"), "\r\n");
    EXPECT_TRUE(captions.empty());
    load(recorder());
    EXPECT_EQ(store().GameCount, 0);
    EXPECT_EQ(captions, std::vector<std::string>{"Loading Game Records"});
}

TEST_F(GameFilesTest, TheRecordPassShowsPercentagesOnlyFromAHundredRecords) {
    fill(99);
    save();
    // No caption in the record pass; the step counter rose by one per record, then per character.
    const auto length = static_cast<int>(savedText().size());
    // With 99 records no caption was shown, yet Step still rose by 99 and then by the text length,
    // and is compared modulo 500.
    EXPECT_EQ(progress().Step, (99 + length) % 500);

    fill(100);
    progress().Step = 0;
    captions.clear();
    // A caption that shows the record pass but leaves the character pass out of it.
    save([this](const std::string& text) {
        if (text.rfind("Saving Game Record (", 0) == 0)
            captions.push_back(text);
    });
    std::vector<std::string> expected;
    // With 100 records the record pass shows a caption every 4 percent, 25 captions from 4% to
    // 100%.
    for (int p = 4; p <= 100; p += 4)
        expected.push_back("Saving Game Record (" + std::to_string(p) + "%)");
    EXPECT_EQ(captions, expected);
}

TEST_F(GameFilesTest, TheCharacterPassShowsAPercentageEveryFiveHundredCharacters) {
    struct Case {
        int length;
        int startStep;
        std::vector<std::string> captions;
        int stepAfter;
    } cases[] = {
        {499, 0, {}, 499},
        {1000, 0, percentages("Loading Game Records", {50, 100}), 0},
        {1000, 400, percentages("Loading Game Records", {10, 60}), 400},
        {1000, 501, {}, 1501}, // a pass that starts past 500 shows none
        {1000, 500, {}, 1500},
        {3, 499, percentages("Loading Game Records", {33}), 2},
        {200000, 0, {}, 0}, // percentages repeat: each is shown once
    };
    // Each case loads a file of c.length characters from c.startStep. For 1000 from 400, the
    // counter reaches 500 at character 100 (10%), again at character 600 (60%), and ends at 400. A
    // start of 500 or more never reaches exactly 500 again, so it shows nothing and just grows.
    for (const auto& c : cases) {
        writeDataFile("VX/gf1.ini", std::string(static_cast<std::size_t>(c.length), 'x'));
        progress().Step = c.startStep;
        captions.clear();
        load(recorder());
        // 200000 characters reach 500 four hundred times, but repeated percentages are shown once,
        // leaving 100 captions plus the closing one.
        if (c.length == 200000) {
            EXPECT_EQ(captions.size(), 101u); // 1% .. 100% once each, then the last caption
            EXPECT_EQ(captions.front(), "Loading Game Records (1%)");
            continue;
        }
        auto expected = c.captions;
        expected.push_back("Loading Game Records");
        EXPECT_EQ(captions, expected) << c.length << " from " << c.startStep;
        // Step is kept across loads, so the next pass continues from where this one stopped.
        EXPECT_EQ(progress().Step, c.stepAfter) << c.length << " from " << c.startStep;
    }
}

TEST_F(GameFilesTest, PercentagesRoundHalvesUp) {
    // 500 of 8000 characters is 6.25 %, 1000 is 12.5 % (13), 1500 is 18.75 % (19).
    writeDataFile("VX/gf1.ini", std::string(8000, 'x'));
    load(recorder());
    ASSERT_GE(captions.size(), 3u);
    EXPECT_EQ(captions[0], "Loading Game Records (6%)");
    EXPECT_EQ(captions[1], "Loading Game Records (13%)");
    EXPECT_EQ(captions[2], "Loading Game Records (19%)");
    // The last caption is the plain closing one, so the 100% caption comes just before it.
    EXPECT_EQ(captions[captions.size() - 2], "Loading Game Records (100%)");
}

TEST_F(GameFilesTest, TheSaveShowsItsEncryptionPassInTheSameRhythm) {
    fill(30);
    save(recorder());
    // The 30 records leave Step at 30, so the encryption pass first reaches 500 at character 470
    // and then every 500 after.
    const auto length = static_cast<long long>(savedText().size());
    std::vector<std::string> expected;
    // (200c + length) / (2 length) is 100c/length rounded half up; for a length of 1000, c = 470
    // gives 95000 / 2000 = 47.
    for (long long c = 500 - 30; c <= length; c += 500)
        expected.push_back("Saving Game Records Encryption (" +
                           std::to_string((200 * c + length) / (2 * length)) + "%)");
    EXPECT_EQ(captions, expected);
}

// With no caption callback nothing is shown as a message, and the file is still complete: loading
// it back gives all 150 records.
TEST_F(GameFilesTest, ASaveWithoutACaptionShowsNothingAndStillWrites) {
    fill(150);
    save();
    EXPECT_TRUE(test::Messages().shown.empty());
    store().GameCount = 0;
    load();
    EXPECT_EQ(store().GameCount, 150);
}

// Fields are joined by ';' with no encoding, so the leading space and '#' of the first field come
// first in the file unchanged.
TEST_F(GameFilesTest, TheCurrentFileIsPlainSoHashesAndLeadingSpacesSurvive) {
    fill(2);
    store().GameRecords[1][GameField::Player] = " #Ann";
    store().GameRecords[2][GameField::RoundPts(12)] = "231 ";
    save();
    const std::string stored = readDataFile("VX/gf1.ini");
    EXPECT_EQ(stored.substr(0, 10), " #Ann;1.2;");
    store().GameCount = 0;
    store().GameRecords[1][GameField::Player].clear();
    // Each field is read back exactly, trailing space included, and record 2's field 25 keeps the
    // "2.25" that fill wrote.
    EXPECT_EQ(load(), FileCondition::Sound);
    EXPECT_EQ(store().GameCount, 2);
    EXPECT_EQ(store().GameRecords[1][GameField::Player], " #Ann");
    EXPECT_EQ(store().GameRecords[2][GameField::RoundPts(12)], "231 ");
    EXPECT_EQ(store().GameRecords[2][GameField::RankAtTime], "2.25");
}

TEST_F(GameFilesTest, FieldsAreDealtAcrossLinesAndOnlyCompleteRecordsCount) {
    // Builds fields 1 to 121 joined by ';'. That is three whole records of 37 fields plus 10 more.
    std::string text;
    for (int i = 1; i <= 37 * 3 + 10; ++i)
        text += (i > 1 ? ";" : "") + std::to_string(i);
    // A line break between two fields, and a line of one character that is skipped.
    const auto cut = text.find(";38;");
    // The line break takes the place of the ';' between fields 37 and 38, and the "z" line in
    // between is skipped, so field 38 still begins record 2.
    text = text.substr(0, cut) + "\r\nz\r\n" + text.substr(cut + 1) + "\r\n";
    writeDataFile("VX/gf1.ini", text);
    EXPECT_EQ(load(), FileCondition::Damaged); // the 10 fields of record 4 make no record
    EXPECT_EQ(store().GameCount, 3);
    EXPECT_EQ(store().GameRecords[1][GameField::RankAtTime], "25");
    EXPECT_EQ(store().GameRecords[1][GameField::RoundPts(12)], "37");
    EXPECT_EQ(store().GameRecords[2][GameField::Player], "38");
    // The 10 leftover fields are still stored in record 4, but GameCount stays 3 because they make
    // no whole record.
    EXPECT_EQ(store().GameRecords[4][1], "112");
    EXPECT_EQ(store().GameRecords[4][10], "121");
    EXPECT_EQ(store().GameRecords[4][11], "");
}

TEST_F(GameFilesTest, AnUnfinishedLastGameWithAnEmptyLastRoundKeepsItsRecord) {
    fill(2);
    // The save then ends with an empty last field, and the load must still count record 2 as
    // whole.
    store().GameRecords[2][GameField::RoundPts(12)] = "";
    save();
    store().GameCount = 0;
    EXPECT_EQ(load(), FileCondition::Sound);
    EXPECT_EQ(store().GameCount, 2);
    EXPECT_EQ(store().GameRecords[2][GameField::RoundPts(11)], "2.36");
    EXPECT_EQ(store().GameRecords[2][GameField::RoundPts(12)], "");
}

TEST_F(GameFilesTest, MoreFieldsThanTheTableCanTakeStop) {
    std::string text;
    // 9999 records of 37 fields plus one more field: the load stops the program once, with the
    // read-error message.
    for (int i = 1; i <= 9999 * 37 + 1; ++i)
        text += "1;";
    text.pop_back();
    writeDataFile("VX/gf1.ini", text);
    EXPECT_THROW(load(), ProgramStopped);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(test::Messages().last().text, "Unable to read RAVore settings!");
    EXPECT_EQ(test::Messages().last().title, "Error!");
}

TEST_F(GameFilesTest, AGameFileThatIsThereButCannotBeReadStops) {
    // A folder where the file should be exists but cannot be read as a file, which stops the load.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(dataFolder() + "VX/gf1.ini")));
    EXPECT_THROW(load(), ProgramStopped);
    EXPECT_EQ(test::Messages().last().text, "Unable to read RAVore settings!");
}

TEST_F(GameFilesTest, AGameFileThatCannotBeWrittenFailsWithItsMessageAndShowsNothing) {
    // A folder with contents in the file's place cannot be replaced. The save reports its failure
    // text without showing a message or stopping the program.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(dataFolder() + "VX/gf1.ini/blocker")));
    fill(1);
    EXPECT_EQ(SaveGameRecords(store(), progress()).failure, "Unable to save RAVore settings!");
    EXPECT_TRUE(test::Messages().shown.empty());
    EXPECT_EQ(stops, 0);
}

TEST_F(GameFilesTest, TheFirstSaveMakesTheSubfolder) {
    fill(1);
    save();
    // The file lives in the VX subfolder, which the first save has to create.
    EXPECT_TRUE(QDir(QString::fromStdString(dataFolder() + "VX")).exists());
}

TEST_F(GameFilesTest, TheOlderEditionsShiftedFileLoadsAndIsSavedInTheCurrentForm) {
    fill(3);
    store().GameRecords[1][GameField::Player] = "A#n";
    save();
    const std::string current = readDataFile("VX/gf1.ini");
    const std::string plain = current.substr(0, current.size() - 2);
    ASSERT_TRUE(QFile::remove(QString::fromStdString(dataFolder() + "VX/gf1.ini")));
    // Spaces around the text (stored as 29) are trimmed after decoding.
    writeDataFile("gf1.ini", EncodeShift("  " + plain + " ") + "\r\n");
    const std::string old = readDataFile("gf1.ini");

    store().GameCount = 0;
    InitGameRecords(store());
    progress().Step = 0;
    captions.clear();
    // The current file was removed, so this load finds nothing and leaves GameCount 0; only
    // loadOld reads the older file in the folder root.
    load(recorder());
    EXPECT_EQ(store().GameCount, 0);
    EXPECT_EQ(loadOld(recorder()), FileCondition::Sound);
    EXPECT_EQ(store().GameCount, 3);
    EXPECT_EQ(store().GameRecords[1][GameField::Player], "A#n");
    EXPECT_EQ(captions.back(), "Loading Game Records");

    // The decoded, trimmed text was the plain one: saved, it gives the current file byte for byte.
    save();
    // The save writes only the current file; the older file is left byte for byte as it was.
    EXPECT_EQ(readDataFile("VX/gf1.ini"), current);
    EXPECT_EQ(readDataFile("gf1.ini"), old);
}

TEST_F(GameFilesTest, TheOlderEditionsDecodingCountsEveryCharacterDroppedOrNot) {
    // 1000 stored characters, the last two the dropped line end: the captions still fall at 500 and 1000.
    writeDataFile("gf1.ini", std::string(998, 'x') + "\r\n");
    // The 998 decoded characters form one field, so no record is whole and the condition is
    // Damaged.
    EXPECT_EQ(loadOld(recorder()), FileCondition::Damaged); // one field, no whole record
    EXPECT_EQ(captions, (std::vector<std::string>{"Loading Game Records (50%)", "Loading Game Records (100%)",
                                                  "Loading Game Records"}));
    EXPECT_EQ(store().GameCount, 0);
    EXPECT_EQ(store().GameRecords[1][GameField::Player], std::string(998, '{'));
}

TEST_F(GameFilesTest, AnUndecodableCodeInTheOlderFileStopsAfterTheCaptionsBeforeIt) {
    writeDataFile("gf1.ini",
                  std::string(700, 'x') + std::string(1, static_cast<char>(253)) + std::string(400, 'x'));
    EXPECT_THROW(loadOld(recorder()), ProgramStopped);
    // The byte at character 701 cannot be decoded. The only caption before it is at character 500
    // of 1101, which is 45%, and the closing caption never comes.
    EXPECT_EQ(captions, std::vector<std::string>{"Loading Game Records (45%)"});
    EXPECT_EQ(test::Messages().last().text, "Unable to read RAVore settings!");
}

} // namespace
} // namespace mk
