/*
 * Writes and reads the shadow record's file: nine header fields, then rolls of six fields (five
 * dice and the chosen line), all joined with ';' and passed through the character shift. Saving
 * builds ShadowText from the header and ShadowRollText from rolls 1 to ShadowRollCount, joins them
 * and encodes them. Parsing decodes the text and deals its fields back in the same order, so
 * Header and RollField fix the file layout for both directions. Rolls are indexed from 1.
 */
#include "core/shadow/ShadowFile.h"

#include "core/platform/Files.h"
#include "core/platform/ProgramEnd.h"
#include "core/platform/RunTimeError.h"
#include "core/records/DataText.h"
#include "core/records/Shift.h"

namespace mk {
namespace {

constexpr int HeaderFields = 9;
constexpr int RollFields = 6;

// The header fields in file order.
std::array<std::string*, HeaderFields> Header(ShadowRecord& shadow) {
    return {&shadow.CreatorName,     &shadow.CreatorHostNumber, &shadow.CreatorHostName,
            &shadow.CreatorPassword, &shadow.CreatorEmail,      &shadow.CreatorGameType,
            &shadow.GameDate,        &shadow.GameTimeStart,     &shadow.GameTimeEnd};
}

// Field k (1 to 6) of a roll in file order: the five dice, then the line chosen.
std::string& RollField(ShadowRoll& roll, int k) {
    // k 1 to 5 map to Die[0] to Die[4]; k 6 maps to Choice.
    return k <= 5 ? roll.Die[static_cast<std::size_t>(k - 1)] : roll.Choice;
}

void AppendJoined(std::string& text, const std::string& field, bool first) {
    if (!first)
        text += ';';
    text += field;
}

} // namespace

void InitShadowRecord(RecordStore& store) {
    ShadowRecord& shadow = store.Shadow;
    for (std::string* field : Header(shadow))
        field->clear();
    for (int k = 1; k <= RollFields; ++k)
        RollField(shadow.Rolls[1], k).clear();
    shadow.ShadowText.clear();
    shadow.ShadowRollText.clear();
    shadow.ShadowRollCount = 0;
}

bool SaveShadowRecord(RecordStore& store) {
    ShadowRecord& shadow = store.Shadow;
    shadow.ShadowRollText.clear();
    shadow.ShadowText.clear();
    bool first = true;
    for (std::string* field : Header(shadow)) {
        AppendJoined(shadow.ShadowText, *field, first);
        first = false;
    }
    try {
        // Keeps r within 1 to ShadowRollCapacity below; a count outside that range stops the
        // program through the catch, just as a character the shift cannot encode does.
        if (shadow.ShadowRollCount < 0 || shadow.ShadowRollCount > ShadowRollCapacity)
            throw RunTimeError("Subscript out of range");
        for (int r = 1; r <= shadow.ShadowRollCount; ++r) {
            // Passing k == 1 as first starts each roll without a separator; the ';' after it
            // separates rolls, so two rolls give "d;d;d;d;d;c;d;d;d;d;d;c".
            for (int k = 1; k <= RollFields; ++k)
                AppendJoined(shadow.ShadowRollText, RollField(shadow.Rolls[static_cast<std::size_t>(r)], k),
                             k == 1);
            if (r < shadow.ShadowRollCount)
                shadow.ShadowRollText += ';';
        }
        // The header and the rolls are joined by one ';', so with no rolls the joined text ends in
        // ';'.
        shadow.ShadowText = EncodeShift(shadow.ShadowText + ";" + shadow.ShadowRollText);
    } catch (const RunTimeError&) {
        StopProgram("Unable to save KVRoll settings!");
    }
    return WriteTextFile(store.ShadowFilePath, shadow.ShadowText, false);
}

bool ParseShadowRecord(RecordStore& store) {
    return ParseShadowRecord(store.Shadow);
}

bool ParseShadowRecord(ShadowRecord& shadow) {
    try {
        // A decode failure returns before any header field or roll is touched.
        shadow.ShadowText = TrimSpaces(DecodeShift(shadow.ShadowText));
    } catch (const RunTimeError&) {
        return false;
    }
    const auto header = Header(shadow);
    // counter, roll and complete live outside the lambda, so a roll's fields may run across data
    // lines and still be dealt in one sequence.
    int counter = 0;
    int roll = 1;
    bool complete = false;
    bool tooManyRolls = false;
    const auto deal = [&](std::string& field) {
        if (tooManyRolls)
            return;
        ++counter;
        // complete is reset on every field and set again only by the sixth field of a roll. With 9
        // + 12 fields, rolls 1 and 2 are filled, ShadowRollCount is 2 and the result is true; 9 +
        // 13 fields, or only the 9 header fields, give false.
        complete = false;
        if (counter <= HeaderFields) {
            *header[static_cast<std::size_t>(counter - 1)] = std::move(field);
            return;
        }
        // A text with more rolls than a game can have is no shadow record.
        if (roll > ShadowRollCapacity) {
            tooManyRolls = true;
            return;
        }
        const int k = counter - HeaderFields;
        RollField(shadow.Rolls[static_cast<std::size_t>(roll)], k) = std::move(field);
        if (k == RollFields) {
            // The roll just completed becomes the count before roll moves on; counter drops back
            // to HeaderFields so the next field is k 1 of the next roll.
            shadow.ShadowRollCount = roll++;
            complete = true;
            counter = HeaderFields;
        }
    };
    // A received file whose last roll lacks its chosen line is incomplete, not a roll with a blank line.
    ForEachDataLine(shadow.ShadowText,
                    [&](const std::string& line) { ForEachField(line, deal, FinalSeparator::EndsLine); });
    return complete && !tooManyRolls;
}

} // namespace mk
