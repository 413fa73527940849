#include "core/records/Shift.h"

#include "core/platform/RunTimeError.h"

namespace mk {
namespace {

constexpr int Offset = 3;

// Codes the file's own line end and two control codes become when shifted; a decoded file drops them.
bool Dropped(unsigned char stored) {
    return stored == 7 || stored == 10 || stored == 13 || stored == 23;
}

} // namespace

std::string EncodeShift(std::string text) {
    for (char& c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code < Offset)
            throw RunTimeError("Invalid procedure call or argument");
        c = static_cast<char>(code - Offset);
    }
    return text;
}

std::string DecodeShift(const std::string& text) {
    std::string plain;
    plain.reserve(text.size());
    AppendDecoded(text, plain);
    return plain;
}

void AppendDecoded(std::string_view stored, std::string& plain) {
    for (const char c : stored) {
        const auto code = static_cast<unsigned char>(c);
        if (Dropped(code))
            continue;
        if (code > 255 - Offset)
            throw RunTimeError("Invalid procedure call or argument");
        // A stored 32 is a "#" like any other code: dropping it would lose every "#" of a password.
        plain.push_back(static_cast<char>(code + Offset));
    }
}

} // namespace mk
