#pragma once
// A whole shadow duel as files: Ann's recorded game on installation 1234567 (the shadow-opponent
// file) and the results file that Bob's installation sends back after Bob lost to it, field by field,
// so that a test can spoil any one field.

#include <string>
#include <vector>

#include "core/records/Shift.h"
#include "core/records/World.h"

namespace mk::test {

// Ann's game: 12 turns of one to three rolls, each line once (63 + 388 = 451 points).
inline ShadowRecord AnnsShadowGame() {
    ShadowRecord shadow;
    shadow.CreatorName = "Ann";
    shadow.CreatorHostNumber = "1234567";
    shadow.CreatorHostName = "AnnsPC";
    shadow.CreatorPassword = "secret";
    shadow.CreatorEmail = "ann@example.org";
    shadow.CreatorGameType = "Shadow-Create";
    shadow.GameDate = "3/4/2026";
    shadow.GameTimeStart = "10:11:12";
    shadow.GameTimeEnd = "10:30:00";
    const std::vector<std::pair<std::string, std::string>> rolls = {
        {"12345", ""},           {"66623", "6s"},          {"55551", "5s"},          {"11111", ""},
        {"22222", ""},           {"44123", "4s"},          {"33312", "3s"},          {"22134", "2s"},
        {"11116", "1s"},         {"66666", "5 of a kind"}, {"66665", "4 of a kind"}, {"12345", "Vok's Run"},
        {"22333", "Full House"}, {"33333", "3 of a kind"}, {"12346", "? chance"},
    };
    for (const auto& [dice, choice] : rolls) {
        ShadowRoll& roll = shadow.Rolls[static_cast<std::size_t>(++shadow.ShadowRollCount)];
        for (std::size_t d = 0; d < 5; ++d)
            roll.Die[d] = std::string(1, dice[d]);
        roll.Choice = choice;
    }
    return shadow;
}

// The fields of a shadow record in file order.
inline std::vector<std::string> ShadowFields(const ShadowRecord& shadow) {
    std::vector<std::string> fields = {
        shadow.CreatorName,     shadow.CreatorHostNumber, shadow.CreatorHostName,
        shadow.CreatorPassword, shadow.CreatorEmail,      shadow.CreatorGameType,
        shadow.GameDate,        shadow.GameTimeStart,     shadow.GameTimeEnd};
    for (int r = 1; r <= shadow.ShadowRollCount; ++r) {
        const ShadowRoll& roll = shadow.Rolls[static_cast<std::size_t>(r)];
        fields.insert(fields.end(), roll.Die.begin(), roll.Die.end());
        fields.push_back(roll.Choice);
    }
    return fields;
}

// Fields joined by ";" and shifted, as a file holds them.
inline std::string EncodedFields(const std::vector<std::string>& fields) {
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i)
        text += (i ? ";" : "") + fields[i];
    return EncodeShift(text);
}

inline std::string ShadowFileText(const ShadowRecord& shadow) {
    return EncodedFields(ShadowFields(shadow));
}

// The 43 fields of a results file's record, numbered as in the file (entry 0 unused).
using ResultFields = std::vector<std::string>;
namespace ResultField {
enum : std::size_t { Password = 26, StartDate, Skill, Experience, HomeHost, HostName };
constexpr std::size_t RoundPts(int round) {
    return 31 + static_cast<std::size_t>(round);
}
} // namespace ResultField

inline ResultFields ResultRecord(const std::vector<std::string>& gameFields,
                                 const std::vector<std::string>& roster,
                                 const std::vector<std::string>& rounds) {
    ResultFields fields = {""};
    fields.insert(fields.end(), gameFields.begin(), gameFields.end());
    fields.insert(fields.end(), roster.begin(), roster.end());
    fields.insert(fields.end(), rounds.begin(), rounds.end());
    return fields;
}

// Bob's game, lost 62 to 451 on installation 7654321 (chance first, then the upper sheet, then five
// zeros).
inline ResultFields BobsResult() {
    return ResultRecord({"Bob", "Competition", "7654321", "3/9/2026", "20:00:01", "20:14:59", "yes", "0", "1",
                         "12",  "10",          "8",       "6",        "4",        "2",        "42",  "0", "0",
                         "0",   "0",           "0",       "20",       "20",       "62",       "17"},
                        {"bobpass", "1/2/2025", "Unknown", "Newbie", "7654321", "BobsBox"},
                        {"20", "32", "42", "50", "56", "60", "62", "62", "62", "62", "62", "62"});
}

// Ann's recorded game as Bob's board replayed and recorded it.
inline ResultFields AnnsResult() {
    return ResultRecord({"Ann", "Competition", "1234567", "3/4/2026", "10:11:12", "10:30:00", "yes",
                         "1",   "0",           "18",      "20",       "8",        "9",        "4",
                         "4",   "63",          "130",     "99",       "65",       "33",       "45",
                         "16",  "388",         "451",     "1"},
                        {"secret", "", "Unknown", "Newbie", "1234567", "AnnsPC"},
                        {"18", "38", "46", "55", "59", "63", "193", "292", "357", "390", "435", "451"});
}

inline std::string ResultsFileText(const std::vector<ResultFields>& records,
                                   const std::string& word = "SHADOW-PLAY") {
    std::vector<std::string> fields = {word};
    for (const ResultFields& record : records)
        fields.insert(fields.end(), record.begin() + 1, record.end());
    return EncodedFields(fields);
}

} // namespace mk::test
