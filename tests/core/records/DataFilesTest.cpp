/*
 * Exercises the loaders and savers of the four data files vitals1.ini, mf1.ini, pl1.ini and
 * sf1.ini over a test world whose record store starts from its Init defaults. Each file is
 * ";"-separated fields passed through EncodeShift, followed by an unshifted "\r\n". Loaders report
 * Sound or Damaged by how the field count fits the record layout, and throw ProgramStopped with a
 * critical "Unable to read" message when a file cannot be read, cannot be decoded, or overfills
 * its table. Savers report failure through SaveResult and leave the file untouched. A
 * parameterised suite repeats the failure cases for every file.
 */
#include <QDir>
#include <gtest/gtest.h>

#include "common/TestWorld.h"
#include "core/platform/ProgramEnd.h"
#include "core/records/DataFiles.h"
#include "core/records/Init.h"
#include "core/records/Shift.h"

namespace mk {
namespace {

// n fields "f1" .. "fn" joined by ";".
std::string Fields(int from, int to, const std::string& stem = "f") {
    std::string text;
    for (int i = from; i <= to; ++i)
        text += (i > from ? ";" : "") + stem + std::to_string(i);
    return text;
}

class DataFilesTest : public test::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The data folder must exist before any loader or saver runs. The four Init calls give
        // every record the defaults the tests rely on, such as "2000", "7500" and a
        // RecentEmailSlot of "0".
        SetDataPaths(store(), dataFolder());
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(dataFolder())));
        InitVitals(store());
        InitMemorySettings(store());
        InitPlayerList(store());
        InitStatsRecords(store());
    }
    RecordStore& store() { return world->store; }
    // A data file as the savers write it: the shifted text and an unshifted line end.
    void writeShifted(const std::string& name, const std::string& text) {
        // Only the text is shifted; the closing "\r\n" stays as plain bytes.
        writeDataFile(name, EncodeShift(text) + "\r\n");
    }
    // Checks that the stored file ends in the plain "\r\n" before the decoded text is compared
    // with what was written.
    std::string readShifted(const std::string& name) const {
        const std::string stored = readDataFile(name);
        EXPECT_GE(stored.size(), 2u);
        EXPECT_EQ(stored.substr(stored.size() - 2), "\r\n");
        return DecodeShift(stored);
    }
    // Expects the program to have stopped once with the message as a critical error.
    void expectStopped(const std::string& message) {
        // stops counts calls to the stop handler, so exactly one stop is expected. The ASSERT on
        // the next line keeps last() from being called on an empty list of shown messages.
        EXPECT_EQ(stops, 1);
        ASSERT_FALSE(test::Messages().shown.empty());
        EXPECT_EQ(test::Messages().last().text, message);
        EXPECT_EQ(test::Messages().last().title, "Error!");
        EXPECT_EQ(test::Messages().last().icon, MsgIcon::Critical);
    }
};

TEST_F(DataFilesTest, VitalsAreOneShiftedLineOfThirteenFields) {
    store().Vitals[VitalsField::HostNumber] = "1234567";
    store().Vitals[VitalsField::HostName] = "Den";
    EXPECT_TRUE(SaveVitals(store()).Written());
    // Thirteen fields separated by twelve semicolons. The ones not set here are the InitVitals
    // defaults, such as 2000, 500 and 7500.
    const std::string plain = "1234567;Den;;;;2000;500;2500;1500;;7500;;";
    const std::string stored = readDataFile("vitals1.ini");
    EXPECT_EQ(stored, EncodeShift(plain) + "\r\n");
    EXPECT_EQ(stored.substr(0, 8), "./012348");             // digits 3 lower, ";" as "8"
    EXPECT_NE(stored.find("8888/---8"), std::string::npos); // empty fields, then "2000"

    // Every field in memory is overwritten, so only what the load reads back can make fields 1 to
    // 12 equal the saved copy again.
    const VitalsRecord saved = store().Vitals;
    for (auto& field : store().Vitals.fields)
        field = "other";
    // The file's 13th field is empty. As with mf1.ini below, an empty last field of a single
    // record leaves the value already in memory in place.
    store().Vitals[VitalsField::ShadowCompleteFolder] = "kept from init";
    EXPECT_EQ(LoadVitals(store()), FileCondition::Sound);
    // The file decodes to the plain text: its 12 words are the first 12 fields.
    for (std::size_t field = 1; field <= 12; ++field)
        EXPECT_EQ(store().Vitals[field], saved[field]) << field;
    EXPECT_EQ(store().Vitals[VitalsField::ShadowCompleteFolder], "kept from init"); // 12 words read
}

TEST_F(DataFilesTest, AnEmptyLastMemoryFieldKeepsTheSlotItsInitGave) {
    // Seventeen fields plus a trailing ";" make 18, the memory record's full count. The empty 18th
    // field does not overwrite the "0" that InitMemorySettings put in RecentEmailSlot.
    writeShifted("mf1.ini", Fields(1, 17) + ";");
    LoadMemorySettings(store());
    EXPECT_EQ(store().Memory[MemoryField::RecentEmail7], "f17");
    EXPECT_EQ(store().Memory[MemoryField::RecentEmailSlot], "0");
}

TEST_F(DataFilesTest, AShortVitalsFileLeavesTheFieldsItDoesNotReach) {
    store().Vitals[VitalsField::ShadowPlayFolder] = "/init/play";
    store().Vitals[VitalsField::ShadowCompleteFolder] = "/init/complete";
    // Eleven fields fill fields 1 to 11 only. Fields 12 and 13 keep what was set above, and such a
    // file still counts as Sound (see the damage cases below).
    writeShifted("vitals1.ini", Fields(1, 11));
    LoadVitals(store());
    EXPECT_EQ(store().Vitals[VitalsField::HostNumber], "f1");
    EXPECT_EQ(store().Vitals[VitalsField::EndGameWait], "f11");
    EXPECT_EQ(store().Vitals[VitalsField::ShadowPlayFolder], "/init/play");
    EXPECT_EQ(store().Vitals[VitalsField::ShadowCompleteFolder], "/init/complete");
}

TEST_F(DataFilesTest, ExtraFieldsOfASingleRecordAreIgnoredAndATinyFileIsSkipped) {
    // Twenty fields for an 18-field record give Damaged, but the first 18 are still taken:
    // RecentEmailSlot, the 18th, becomes "f18". The two extra fields are dropped.
    writeShifted("mf1.ini", Fields(1, 20));
    EXPECT_EQ(LoadMemorySettings(store()), FileCondition::Damaged);
    EXPECT_EQ(store().Memory[MemoryField::RecentEmailSlot], "f18");

    // A file holding one shifted character is skipped as a whole. Even HostNumber stays at its
    // init value "" instead of becoming "x", the load still reports Sound, and no stop occurs.
    writeShifted("vitals1.ini", "x");
    EXPECT_EQ(LoadVitals(store()), FileCondition::Sound);
    EXPECT_EQ(store().Vitals[VitalsField::HostNumber], "");
    EXPECT_EQ(store().Vitals[VitalsField::ShakeDieDelay], "2000");
    EXPECT_EQ(stops, 0);
}

TEST_F(DataFilesTest, AnEmptyPlayerListIsOnlyTheLineEndAndLoadsNoPlayer) {
    EXPECT_TRUE(SavePlayerList(store()).Written());
    // With no players, the file is nothing but the unshifted line end.
    EXPECT_EQ(readDataFile("pl1.ini"), "\r\n");
    LoadPlayerList(store());
    EXPECT_EQ(store().PlayerCount, 0);
}

TEST_F(DataFilesTest, TableFieldsAreDealtAcrossRecordsAndOnlyCompleteRecordsCount) {
    // 219 fields make two whole 107-field statistics records (214 fields) plus five spare fields.
    // The spares fill fields 1 to 5 of record 3, but StatsCount stays 2 and the file counts as
    // Damaged.
    writeShifted("sf1.ini", Fields(1, 214 + 5));
    EXPECT_EQ(LoadStatsRecords(store()), FileCondition::Damaged);
    EXPECT_EQ(store().StatsCount, 2);
    EXPECT_EQ(store().StatsRecords[1][StatsField::Player], "f1");
    EXPECT_EQ(store().StatsRecords[1][StatsField::CRecRank], "f107");
    EXPECT_EQ(store().StatsRecords[2][StatsField::Player], "f108");
    EXPECT_EQ(store().StatsRecords[2][StatsField::CRecRank], "f214");
    EXPECT_EQ(store().StatsRecords[3][1], "f215");
    EXPECT_EQ(store().StatsRecords[3][5], "f219");
    EXPECT_EQ(store().StatsRecords[3][6], "");
}

TEST_F(DataFilesTest, ASemicolonInsideAFieldMovesEveryLaterFieldAndLosesTheLastRecord) {
    store().PlayerCount = 2;
    for (int i = 1; i <= 2; ++i)
        for (std::size_t field = 1; field <= PlayerRecord::FieldCount; ++field)
            store().PlayerList[i][field] = "p" + std::to_string(i) + "f" + std::to_string(field);
    // The ";" in the password splits it in two, so the file holds 19 fields instead of 18. Every
    // later field moves one place: QualityPts, the 9th, gets "cd"; player 2's Name gets player 1's
    // old QualityPts "p1f9"; and the 19th field lands in a third record that PlayerCount does not
    // count.
    store().PlayerList[1][PlayerField::Password] = "ab;cd";
    EXPECT_TRUE(SavePlayerList(store()).Written());
    store().PlayerCount = 0;
    EXPECT_EQ(LoadPlayerList(store()), FileCondition::Damaged);
    EXPECT_EQ(store().PlayerCount, 2);
    EXPECT_EQ(store().PlayerList[1][PlayerField::Password], "ab");
    EXPECT_EQ(store().PlayerList[1][PlayerField::QualityPts], "cd");
    EXPECT_EQ(store().PlayerList[2][PlayerField::Name], "p1f9");
    EXPECT_EQ(store().PlayerList[3][PlayerField::Name], "p2f9");
}

TEST_F(DataFilesTest, AnEmptyLastFieldOfATableKeepsItsRecord) {
    store().PlayerCount = 2;
    for (int i = 1; i <= 2; ++i)
        for (std::size_t field = 1; field <= PlayerRecord::FieldCount; ++field)
            store().PlayerList[i][field] = "v" + std::to_string(field);
    store().PlayerList[2][PlayerField::QualityPts] = "";
    EXPECT_TRUE(SavePlayerList(store()).Written());
    store().PlayerCount = 0;
    // In a table, the empty last field of the last record is read as a real field. It overwrites
    // "stale" with "", unlike the last field of a single record, which keeps its init value.
    store().PlayerList[2][PlayerField::QualityPts] = "stale";
    EXPECT_EQ(LoadPlayerList(store()), FileCondition::Sound);
    EXPECT_EQ(store().PlayerCount, 2);
    EXPECT_EQ(store().PlayerList[2][PlayerField::QualityPts], "");
}

TEST_F(DataFilesTest, SpacesInsideTheTextSurviveButTheWholeTextIsTrimmed) {
    store().PlayerCount = 1;
    auto& player = store().PlayerList[1];
    // With a single player, Name begins the whole text and QualityPts ends it. Only their outer
    // spaces are trimmed; the leading space of the password in the middle stays.
    player[PlayerField::Name] = " Ann";
    player[PlayerField::Password] = " pw#1";
    player[PlayerField::QualityPts] = "0 ";
    EXPECT_TRUE(SavePlayerList(store()).Written());
    store().PlayerCount = 0;
    LoadPlayerList(store());
    EXPECT_EQ(store().PlayerCount, 1);
    EXPECT_EQ(player[PlayerField::Name], "Ann");
    EXPECT_EQ(player[PlayerField::Password], " pw#1");
    EXPECT_EQ(player[PlayerField::QualityPts], "0");
}

TEST_F(DataFilesTest, StatisticsAreCompletedBeforeTheyAreWritten) {
    // Only Player is set for record 2, so the save first fills the empty fields with defaults, "0"
    // for counts and "0/0/0000" for dates, and leaves them in memory as well. Two records of 107
    // fields give 214 fields, that is, 213 separators.
    store().StatsCount = 2;
    store().StatsRecords[2][StatsField::Player] = "Bo";
    EXPECT_TRUE(SaveStatsRecords(store()).Written());
    EXPECT_EQ(store().StatsRecords[2][StatsField::OGComplete], "0");
    EXPECT_EQ(store().StatsRecords[2][StatsField::SHighScoreDate], "0/0/0000");
    const std::string plain = readShifted("sf1.ini");
    EXPECT_EQ(std::count(plain.begin(), plain.end(), ';'), 213);
    EXPECT_NE(plain.find(";Bo;;0;0;"), std::string::npos);
}

TEST_F(DataFilesTest, AMissingFileLoadsAsEmptyWithoutAMessage) {
    store().PlayerCount = 0;
    // The four loaders have the same signature, so the braced list deduces one function-pointer
    // type for load.
    for (const auto load : {LoadVitals, LoadMemorySettings, LoadPlayerList, LoadStatsRecords})
        EXPECT_EQ(load(store()), FileCondition::Sound);
    EXPECT_EQ(store().PlayerCount, 0);
    EXPECT_EQ(store().StatsCount, 0);
    // The defaults from SetUp are still in place, so a missing file changed no field.
    EXPECT_EQ(store().Vitals[VitalsField::EndGameWait], "7500");
    EXPECT_EQ(store().Memory[MemoryField::RecentEmailSlot], "0");
    EXPECT_TRUE(test::Messages().shown.empty());
}

// A table's fields make whole records (the empty last field of its last record included); a single
// record holds no field beyond its last. Anything else is damage the next save would make permanent.
TEST_F(DataFilesTest, AFileIsDamagedWhenItsFieldsMakeNoWholeRecordsOrOverflowASingleRecord) {
    // A table is Sound only when its fields make whole records, where the last record may end in
    // an empty field that makes up its count. "player;" has 10 fields and fails because it is one
    // past a whole record. A single record may be short, or exactly full with empty last fields,
    // but 14 vitals fields or 19 memory fields are Damaged even when the extra field is empty.
    // Statistics with 160 fields are one whole record plus 53 fields.
    const auto sound = FileCondition::Sound, damaged = FileCondition::Damaged;
    const std::string player = Fields(1, 9);
    const struct {
        const char* what;
        const char* file;
        std::string plain;
        FileCondition (*load)(RecordStore&);
        FileCondition expected;
    } cases[] = {
        {"two whole players", "pl1.ini", player + ";" + player, LoadPlayerList, sound},
        {"a last player with an empty last field", "pl1.ini", player + ";" + Fields(1, 8) + ";",
         LoadPlayerList, sound},
        {"a player a field short", "pl1.ini", player + ";" + Fields(1, 8), LoadPlayerList, damaged},
        {"a player a field long", "pl1.ini", player + ";" + Fields(1, 10), LoadPlayerList, damaged},
        {"a separator after the last player", "pl1.ini", player + ";", LoadPlayerList, damaged},
        {"an empty player list", "pl1.ini", "", LoadPlayerList, sound},
        {"two whole statistics records", "sf1.ini", Fields(1, 214), LoadStatsRecords, sound},
        {"statistics cut in the second record", "sf1.ini", Fields(1, 160), LoadStatsRecords, damaged},
        {"vitals of 13 fields", "vitals1.ini", Fields(1, 13), LoadVitals, sound},
        {"vitals with two empty last fields", "vitals1.ini", Fields(1, 11) + ";;", LoadVitals, sound},
        {"vitals of 11 fields", "vitals1.ini", Fields(1, 11), LoadVitals, sound},
        {"vitals of 14 fields", "vitals1.ini", Fields(1, 14), LoadVitals, damaged},
        {"vitals whose 14th field is empty", "vitals1.ini", Fields(1, 11) + ";;;", LoadVitals, damaged},
        {"memory settings of 18 fields", "mf1.ini", Fields(1, 18), LoadMemorySettings, sound},
        {"memory settings of 19 fields", "mf1.ini", Fields(1, 19), LoadMemorySettings, damaged},
    };
    for (const auto& c : cases) {
        writeShifted(c.file, c.plain);
        EXPECT_EQ(c.load(store()), c.expected) << c.what;
    }
    // Damage is only reported in the result; none of these loads shows a message.
    EXPECT_TRUE(test::Messages().shown.empty());
}

// Whatever a loader read, a save writes the record in memory and nothing of the file's text.
TEST_F(DataFilesTest, ASaveAfterADamagedLoadWritesOnlyTheRecord) {
    // Twenty fields load as Damaged. InitVitals then resets the record, and the save writes 13
    // fields from memory with nothing of f3 to f20 except what the init kept.
    writeShifted("vitals1.ini", Fields(1, 20));
    EXPECT_EQ(LoadVitals(store()), FileCondition::Damaged);
    InitVitals(store());
    EXPECT_TRUE(SaveVitals(store()).Written());
    // HostName and LastStatsPlayer are kept by the init.
    EXPECT_EQ(readShifted("vitals1.ini"), ";f2;;;;2000;500;2500;1500;f10;7500;;");
}

// Ties each shifted file to its loader, its saver and the messages its read or save failure must
// produce. vitals1.ini and mf1.ini share the KVVital messages.
struct FileCase {
    const char* file;
    FileCondition (*load)(RecordStore&);
    SaveResult (*save)(RecordStore&);
    const char* readMessage;
    const char* saveMessage;
};

const FileCase Files[] = {
    {"vitals1.ini", LoadVitals, [](RecordStore& s) { return SaveVitals(s); },
     "Unable to read KVVital settings!", "Unable to save KVVital settings!"},
    {"mf1.ini", LoadMemorySettings, [](RecordStore& s) { return SaveMemorySettings(s); },
     "Unable to read KVVital settings!", "Unable to save KVVital settings!"},
    {"pl1.ini", LoadPlayerList, [](RecordStore& s) { return SavePlayerList(s); },
     "Unable to read KVPL settings!", "Unable to save KVPL settings!"},
    {"sf1.ini", LoadStatsRecords, SaveStatsRecords, "Unable to read KVStats settings!",
     "Unable to save KVStats settings!"},
};

class DataFileFailureTest : public DataFilesTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(DataFileFailureTest, AFileThatIsThereButCannotBeReadStopsInsteadOfLoadingEmpty) {
    // A directory at the file's path makes the file present but unreadable. The load must stop
    // with the read message instead of treating it as missing and loading empty.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(dataFolder() + GetParam().file)));
    EXPECT_THROW(GetParam().load(store()), ProgramStopped);
    expectStopped(GetParam().readMessage);
}

TEST_P(DataFileFailureTest, AStoredCodeThatCannotBeDecodedStops) {
    // The stored byte 254 has no decoding, so the load stops rather than taking the text as it is.
    writeDataFile(GetParam().file, "abc" + std::string(1, static_cast<char>(254)) + "\r\n");
    EXPECT_THROW(GetParam().load(store()), ProgramStopped);
    expectStopped(GetParam().readMessage);
}

// A save that fails tells its caller with the file's message and leaves the file as it was; it shows
// nothing and ends nothing itself.
TEST_P(DataFileFailureTest, AFieldThatCannotBeShiftedFailsAndLeavesTheFileAsItWas) {
    // The file holds "old" beforehand, so the check below can tell whether the failed save touched
    // it.
    writeDataFile(GetParam().file, "old");
    // Byte 0x01 is put into one field of every record kind, so whichever saver this instance runs
    // meets a field it cannot shift.
    const std::string bad(1, '\x01');
    store().Vitals[VitalsField::AdminPass] = bad;
    store().Memory[MemoryField::LastSeat1] = bad;
    store().PlayerCount = 1;
    store().PlayerList[1][PlayerField::Password] = bad;
    store().StatsCount = 1;
    store().StatsRecords[1][StatsField::Player] = bad;
    // The save reports its failure through the file's save message and leaves showing a message,
    // and deciding whether to stop, to the caller.
    EXPECT_EQ(GetParam().save(store()).failure, GetParam().saveMessage);
    EXPECT_EQ(readDataFile(GetParam().file), "old");
    EXPECT_TRUE(test::Messages().shown.empty());
    EXPECT_EQ(stops, 0);
}

TEST_P(DataFileFailureTest, AFileThatCannotBeWrittenFailsInsteadOfPassingForSaved) {
    // A directory that holds an entry sits at the file's path, so writing the file cannot succeed.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(dataFolder() + GetParam().file + "/blocker")));
    EXPECT_EQ(GetParam().save(store()).failure, GetParam().saveMessage);
    EXPECT_TRUE(test::Messages().shown.empty());
    EXPECT_EQ(stops, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryShiftedFile, DataFileFailureTest, ::testing::ValuesIn(Files),
                         [](const auto& info) {
                             // Test names may not contain '.', so "vitals1.ini" gives the suffix
                             // "vitals1".
                             std::string name = info.param.file;
                             return name.substr(0, name.find('.'));
                         });

TEST_F(DataFilesTest, ATableFileThatHoldsMoreThanTheTableCanTakeStops) {
    // 999 players of 9 fields is 8991 fields, which exactly fills the table and loads, with the
    // last field "f8991" in player 999's QualityPts. One more field cannot fit, so the load stops
    // instead of reporting Damaged.
    writeShifted("pl1.ini", Fields(1, 999 * 9));
    LoadPlayerList(store());
    EXPECT_EQ(store().PlayerCount, 999);
    EXPECT_EQ(store().PlayerList[999][PlayerField::QualityPts], "f8991");

    writeShifted("pl1.ini", Fields(1, 999 * 9 + 1));
    EXPECT_THROW(LoadPlayerList(store()), ProgramStopped);
    expectStopped("Unable to read KVPL settings!");
}

TEST_F(DataFilesTest, AFullStatisticsFileLoadsAndOneFieldMoreStops) {
    // The empty stem makes each field just its number, so field 9999 × 107 = 1069893 is the 107th
    // field of record 9999. One field more goes past the 9999 records and stops.
    writeShifted("sf1.ini", Fields(1, 9999 * 107, ""));
    LoadStatsRecords(store());
    EXPECT_EQ(store().StatsCount, 9999);
    EXPECT_EQ(store().StatsRecords[9999][StatsField::CRecRank], "1069893");

    writeShifted("sf1.ini", Fields(1, 9999 * 107 + 1, ""));
    EXPECT_THROW(LoadStatsRecords(store()), ProgramStopped);
    expectStopped("Unable to read KVStats settings!");
}

// Hand-written files in the form the savers write: a load and a save give back the same bytes.
TEST_F(DataFilesTest, HandWrittenFilesComeBackByteForByteAfterALoadAndASave) {
    // Each player has 9 fields: Name first, Password as the 8th with a space and a '#', and
    // QualityPts as the 9th. The second player's 7th field is empty.
    const std::string player1 = "Ann;4711;Den;ACTIVE;1/2/2026;Newbie;Unknown;pw# 1;0";
    const std::string player2 = "Bo-2;99;Far away;TRANSIENT;12/31/2025;Veteran;;abcd;none";
    std::string stats;
    // Three statistics records of 107 fields each. Fields 83, 95 and 103 hold dates and the others
    // hold "17.25", so the saver's completion step has nothing to fill in.
    for (int record = 1; record <= 3; ++record) {
        stats += (record > 1 ? ";" : "") + std::string("P") + std::to_string(record) + ";4711";
        for (int field = 3; field <= 107; ++field)
            stats += ";" + std::string(field == 83 || field == 95 || field == 103 ? "3/4/2026" : "17.25");
    }
    const std::pair<const char*, std::string> files[] = {
        {"vitals1.ini", "4711;Den;1/2/2026;Ann;pw# 1;2000;500;2500;1500;Bo-2;7500;;"},
        {"mf1.ini", "Competition;2;Ann;Bo-2;;;Ann;a@b.c;d@e.f;;x@y.z;;;;;;;1"},
        {"pl1.ini", player1 + ";" + player2},
        {"sf1.ini", stats},
    };
    for (const auto& [name, text] : files)
        writeShifted(name, text);
    // The exact stored bytes are kept before loading, and after loading and saving every file must
    // match them, line end included.
    const std::string before[] = {readDataFile("vitals1.ini"), readDataFile("mf1.ini"),
                                  readDataFile("pl1.ini"), readDataFile("sf1.ini")};
    for (const auto& file : Files)
        file.load(store());
    EXPECT_EQ(store().PlayerCount, 2);
    EXPECT_EQ(store().StatsCount, 3);
    for (const auto& file : Files)
        EXPECT_TRUE(file.save(store()).Written()) << file.file;
    for (std::size_t i = 0; i < std::size(Files); ++i)
        EXPECT_EQ(readDataFile(Files[i].file), before[i]) << Files[i].file;
    EXPECT_EQ(stops, 0);
}

} // namespace
} // namespace mk
