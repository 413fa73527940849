/*
 * Tests the shift coding of stored text. EncodeShift lowers each byte by 3, and DecodeShift raises
 * each byte by 3 and drops the results 10, 13, 16 and 26. Bytes that would leave 0 to 255 throw
 * RunTimeError. AppendDecoded decodes piece by piece with the same result.
 */
#include <gtest/gtest.h>

#include "core/platform/RunTimeError.h"
#include "core/records/Shift.h"

namespace mk {
namespace {

// Builds one byte from its code, so codes above 127 give the byte of that number.
std::string Byte(int code) {
    return std::string(1, static_cast<char>(code));
}

TEST(ShiftTest, EveryCodeFromThreeTo252RoundTripsExceptTheFourTheDecoderDrops) {
    for (int code = 3; code <= 252; ++code) {
        const std::string stored = EncodeShift(Byte(code));
        ASSERT_EQ(stored, Byte(code - 3));
        // These four codes decode to nothing, so they cannot come back.
        const bool lost = code == 10 || code == 13 || code == 16 || code == 26;
        EXPECT_EQ(DecodeShift(stored), lost ? "" : Byte(code)) << code;
    }
}

TEST(ShiftTest, AHashStoredAs32DecodesToAHash) {
    // 'p' is 112 and becomes 109 'm'; '#' is 35 and becomes 32, a space.
    EXPECT_EQ(EncodeShift("pa#s"), "m^ p");
    EXPECT_EQ(DecodeShift(EncodeShift("pa#s w;0")), "pa#s w;0");
}

TEST(ShiftTest, SeparatorsSpacesAndDigitsHaveTheirStoredCodes) {
    // Space 32 becomes 29, ';' 59 becomes 56, and '0' 48 becomes 45.
    EXPECT_EQ(EncodeShift(" ;0"), Byte(29) + Byte(56) + Byte(45));
}

TEST(ShiftTest, TheFileLineEndAndTheOtherDroppedCodesVanishOnDecoding) {
    // The raw "\r\n" decodes to 16 and 13, and both are dropped.
    EXPECT_EQ(DecodeShift(EncodeShift("ab") + "\r\n"), "ab");
    // Byte 7 decodes to 10 and byte 23 to 26, both dropped; '^' 94 becomes 97 'a'.
    EXPECT_EQ(DecodeShift(Byte(7) + "^" + Byte(23)), "a");
}

// Encoding 0 to 2 would go below 0, and decoding 253 to 255 would go above 255.
TEST(ShiftTest, CodesWithoutAShiftedFormAreRunTimeErrors) {
    for (int code : {0, 1, 2})
        EXPECT_THROW(EncodeShift("ok" + Byte(code)), RunTimeError) << code;
    for (int code : {253, 254, 255})
        EXPECT_THROW(DecodeShift("ok" + Byte(code)), RunTimeError) << code;
}

// Three-byte pieces, the last one shorter, are appended to the same string.
TEST(ShiftTest, DecodingInPiecesGivesTheSameAsDecodingAtOnce) {
    const std::string stored = EncodeShift("Alice;#1; x") + "\r\n";
    std::string plain;
    for (std::size_t i = 0; i < stored.size(); i += 3)
        AppendDecoded(std::string_view(stored).substr(i, 3), plain);
    EXPECT_EQ(plain, DecodeShift(stored));
}

} // namespace
} // namespace mk
