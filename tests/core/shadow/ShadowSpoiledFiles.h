/*
 * Builds lists of named texts for the loaders' refusal tests. Each opponent-file case copies Ann's
 * game, spoils one field or roll, and encodes the result. Each results-file case spoils one field
 * of Bob's or Ann's record and encodes both records. Hand-built texts of the wrong shape or size
 * are appended to each list. Because every case starts from a fresh copy, exactly one thing
 * differs from a text the loaders accept.
 */
#pragma once
// Texts that no duel can have produced: Ann's shadow-opponent file and the duel's results file, each
// spoiled in one field or in its shape. Every one is "not compatible" on either shadow screen.

#include <functional>
#include <string>
#include <vector>

#include "core/shadow/ShadowTestFiles.h"

namespace mk::test {

// The what field labels the case in test traces; text is the whole file content.
struct SpoiledFile {
    std::string what;
    std::string text;
};

inline std::vector<SpoiledFile> SpoiledOpponentFiles() {
    struct Case {
        const char* what;
        std::function<void(ShadowRecord&)> spoil;
    };
    // Rolls are indexed by roll number from 1, as ShadowFields reads them. Roll 2 holds 6s and
    // roll 3 holds 5s, so giving roll 3 the choice 6s takes that line twice.
    const auto roll = [](ShadowRecord& s, int r) -> ShadowRoll& {
        return s.Rolls[static_cast<std::size_t>(r)];
    };
    const Case cases[] = {
        {"another game type", [](ShadowRecord& s) { s.CreatorGameType = "Shadow-Play"; }},
        {"a date with a leading zero", [](ShadowRecord& s) { s.GameDate = "03/4/2026"; }},
        {"a date not in the calendar", [](ShadowRecord& s) { s.GameDate = "2/30/2026"; }},
        {"a two-digit year", [](ShadowRecord& s) { s.GameDate = "3/4/26"; }},
        {"a start time of one hour digit", [](ShadowRecord& s) { s.GameTimeStart = "1:11:12"; }},
        {"an end time past midnight", [](ShadowRecord& s) { s.GameTimeEnd = "24:00:00"; }},
        {"host number 0", [](ShadowRecord& s) { s.CreatorHostNumber = "0"; }},
        {"host number of eight digits", [](ShadowRecord& s) { s.CreatorHostNumber = "12345678"; }},
        {"host number with a leading zero", [](ShadowRecord& s) { s.CreatorHostNumber = "0123"; }},
        {"host number not a number", [](ShadowRecord& s) { s.CreatorHostNumber = "12a"; }},
        {"no name", [](ShadowRecord& s) { s.CreatorName = ""; }},
        {"a name of nine characters", [](ShadowRecord& s) { s.CreatorName = "Annabelle"; }},
        {"a name with a trailing blank", [](ShadowRecord& s) { s.CreatorName = "Ann "; }},
        {"a password of three characters", [](ShadowRecord& s) { s.CreatorPassword = "abc"; }},
        {"a password of nine characters", [](ShadowRecord& s) { s.CreatorPassword = "abcdefghi"; }},
        {"a password with a tab", [](ShadowRecord& s) { s.CreatorPassword = "se\tcret"; }},
        {"a computer name of eleven characters", [](ShadowRecord& s) { s.CreatorHostName = "ElevenChars"; }},
        {"a computer name with a control character", [](ShadowRecord& s) { s.CreatorHostName = "PC\x05"; }},
        {"no address", [](ShadowRecord& s) { s.CreatorEmail = "  "; }},
        {"two addresses", [](ShadowRecord& s) { s.CreatorEmail = "ann@example.org,eve@example.org"; }},
        {"an address with a blank inside", [](ShadowRecord& s) { s.CreatorEmail = "ann @example.org"; }},
        {"an address with a display name", [](ShadowRecord& s) { s.CreatorEmail = "<ann@example.org>"; }},
        {"a die of 7", [&](ShadowRecord& s) { roll(s, 2).Die[4] = "7"; }},
        {"a die of 0", [&](ShadowRecord& s) { roll(s, 1).Die[0] = "0"; }},
        {"a blank die", [&](ShadowRecord& s) { roll(s, 3).Die[2] = ""; }},
        {"a die of two digits", [&](ShadowRecord& s) { roll(s, 3).Die[2] = "66"; }},
        {"a line that the board does not have", [&](ShadowRecord& s) { roll(s, 2).Choice = "7s"; }},
        {"a line taken twice", [&](ShadowRecord& s) { roll(s, 3).Choice = "6s"; }},
        {"a turn of four rolls",
         [&](ShadowRecord& s) {
             // The third turn (rolls 4 to 6) rolls once more before its line.
             for (int r = ++s.ShadowRollCount; r > 4; --r)
                 roll(s, r) = roll(s, r - 1);
         }},
        {"eleven turns", [](ShadowRecord& s) { --s.ShadowRollCount; }},
        {"a last turn without its line", [&](ShadowRecord& s) { roll(s, 15).Choice.clear(); }},
        {"a roll after the twelfth turn",
         [&](ShadowRecord& s) {
             // Copying roll 1 into roll 16 and counting it starts a thirteenth turn after all
             // twelve lines are taken.
             roll(s, 16) = roll(s, 1);
             ++s.ShadowRollCount;
         }},
    };
    std::vector<SpoiledFile> files;
    for (const Case& c : cases) {
        // A fresh copy per case, so the spoils never accumulate.
        ShadowRecord shadow = AnnsShadowGame();
        c.spoil(shadow);
        files.push_back({c.what, ShadowFileText(shadow)});
    }
    const std::string good = ShadowFileText(AnnsShadowGame());
    // Dropping the final field, the choice of roll 15, leaves 9 + 15 × 6 − 1 = 98 fields, one
    // short of a whole roll.
    std::vector<std::string> lastMissing = ShadowFields(AnnsShadowGame());
    lastMissing.pop_back();
    // Appending 22 rolls of five ones with no choice gives 15 + 22 = 37 rolls, more than any game
    // has.
    std::vector<std::string> rolls37 = ShadowFields(AnnsShadowGame());
    for (int r = 0; r < 22; ++r)
        rolls37.insert(rolls37.end(), {"1", "1", "1", "1", "1", ""});
    const std::vector<SpoiledFile> texts = {
        {"the header alone", EncodedFields({"Ann", "1234567", "AnnsPC", "secret", "ann@example.org",
                                            "Shadow-Create", "3/4/2026", "10:11:12", "10:30:00"})},
        {"the last field missing", EncodedFields(lastMissing)},
        {"more rolls than a game has", EncodedFields(rolls37)},
        {"a byte that cannot be decoded", good + "\xFD"},
        {"larger than a shadow file can be", good + std::string(70000, '\x1d')},
        {"plain words", "hello world"},
    };
    // The whole-text cases follow the one-field cases.
    files.insert(files.end(), texts.begin(), texts.end());
    return files;
}

inline std::vector<SpoiledFile> SpoiledResultsFiles() {
    struct Case {
        const char* what;
        // The two records are always encoded as Bob's first and Ann's second; this flag picks
        // which one is spoiled.
        bool bobs; // the spoiled record: Bob's, else Ann's
        std::function<void(ResultFields&)> spoil;
    };
    // Returns a spoiler that overwrites one numbered entry of a record. Entry 0 is the unused
    // slot, so the numbers match the file's.
    const auto set = [](std::size_t field, const char* value) {
        return [field, value](ResultFields& r) { r[field] = value; };
    };
    namespace RF = ResultField;
    // Worked cases: RoundPts(8) is entry 39, Bob's eighth running score of 62. Setting it to 61
    // drops it below the seventh, which is also 62. Ann's twelfth running score of 451 set to 450
    // no longer meets her total of 451. "Two records of one player" renames Ann's record to Bob.
    const Case cases[] = {
        {"a name of nine characters", true, set(GameField::Player, "Bobbinson")},
        {"a game type not a competition", true, set(GameField::Type, "Shadow-Play")},
        {"host number 0", false, set(GameField::HostNumber, "0")},
        {"a date not in the calendar", true, set(GameField::Date, "2/29/2026")},
        {"a time without seconds", false, set(GameField::TimeStart, "10:11")},
        {"an end time of letters", true, set(GameField::TimeEnd, "ab:cd:ef")},
        {"an unfinished game", true, set(GameField::Completed, "no")},
        {"the loser marked as winner", true, set(GameField::Win, "1")},
        {"the winner marked with a loss", false, set(GameField::Loss, "1")},
        {"a sixes score no dice give", true, set(GameField::SixPts, "7")},
        {"a full house score no dice give", false, set(GameField::FullPts, "21")},
        {"a score with a sign", true, set(GameField::TwoPts, "+4")},
        {"a score with a leading zero", true, set(GameField::TwoPts, "04")},
        {"an upper total that is not the sum", true, set(GameField::LTotalPts, "43")},
        {"a lower total that is not the sum", false, set(GameField::RTotalPts, "387")},
        {"a total that is not the sum", true, set(GameField::TotalPts, "61")},
        {"rank 0", false, set(GameField::RankAtTime, "0")},
        {"a blank rank", true, set(GameField::RankAtTime, "")},
        {"a password of three characters", true, set(RF::Password, "abc")},
        {"a start date of month 13", true, set(RF::StartDate, "13/1/2025")},
        {"a skill with a control character", true, set(RF::Skill, "Un\x05known")},
        {"home 0", false, set(RF::HomeHost, "0")},
        {"a computer name of eleven characters", true, set(RF::HostName, "ElevenChars")},
        {"a running score that falls", true, set(RF::RoundPts(8), "61")},
        {"a running score that misses the total", false, set(RF::RoundPts(12), "450")},
        {"a round that scored no line's score", true, set(RF::RoundPts(1), "19")},
        {"two records of one player", false, set(GameField::Player, "Bob")},
    };
    std::vector<SpoiledFile> files;
    for (const Case& c : cases) {
        // Both records are rebuilt for every case, so each text has exactly one spoiled field.
        ResultFields bob = BobsResult(), ann = AnnsResult();
        c.spoil(c.bobs ? bob : ann);
        files.push_back({c.what, ResultsFileText({bob, ann})});
    }
    const ResultFields bob = BobsResult(), ann = AnnsResult();
    // Ann's record with its last running score popped has 42 entries instead of 43.
    ResultFields short42 = ann;
    short42.pop_back();
    const std::vector<SpoiledFile> texts = {
        {"another first word", ResultsFileText({bob, ann}, "SHADOW-PLAYED")},
        {"one record", ResultsFileText({bob})},
        {"three records", ResultsFileText({bob, ann, bob})},
        {"five records", ResultsFileText({bob, ann, bob, ann, bob})},
        {"a record one field short", ResultsFileText({bob, short42})},
        {"a byte that cannot be decoded", ResultsFileText({bob, ann}) + "\xFE"},
        {"larger than a results file can be", ResultsFileText({bob, ann}) + std::string(70000, '\x1d')},
    };
    // The shape cases follow the one-field cases.
    files.insert(files.end(), texts.begin(), texts.end());
    return files;
}

} // namespace mk::test
