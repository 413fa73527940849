/*
 * Maps Windows-1252 bytes to UTF-16 units and back: bytes outside 0x80..0x9F keep their own
 * number, those inside go through the table, so ToQt never fails while FromQt gives nothing for
 * any character outside the three ranges.
 */
#include "core/platform/CodePage.h"

#include <array>

namespace mk {
namespace {

// Code points of the bytes 0x80..0x9F. The five bytes that Windows-1252 leaves unassigned keep the
// C1 control of the same number, so every byte has a character and back.
constexpr std::array<char16_t, 32> high = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                           0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t toUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F)
        return high[byte - 0x80];
    return byte;
}

// Units below 0x80 or in 0xA0..0xFF return as they are; any other is searched in the table, e.g.
// 0x20AC is found at index 0, giving byte 0x80.
std::optional<unsigned char> toByte(char16_t unit) {
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return static_cast<unsigned char>(unit);
    for (std::size_t i = 0; i < high.size(); ++i)
        if (high[i] == unit)
            return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

} // namespace

QString ToQt(const std::string& bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (char c : bytes)
        text.append(QChar(toUnicode(static_cast<unsigned char>(c))));
    return text;
}

std::optional<std::string> FromQt(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (QChar ch : text) {
        auto byte = toByte(ch.unicode());
        // One unmappable character fails the whole text; nothing is dropped or replaced.
        if (!byte)
            return std::nullopt;
        bytes.push_back(static_cast<char>(*byte));
    }
    return bytes;
}

bool IsCodePageChar(QChar ch) {
    return toByte(ch.unicode()).has_value();
}

bool FitsInAField(const QString& text) {
    for (const QChar ch : text)
        if (ch == u';' || ch.category() == QChar::Other_Control)
            return false;
    return true;
}

} // namespace mk
