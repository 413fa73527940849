#include "core/exchange/ReceivedText.h"

#include <QChar>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/platform/CodePage.h"
#include "core/records/Roster.h"

namespace mk {
namespace {

// Per byte: whether the code page makes it a control character (assigned or not).
const std::array<bool, 256>& ControlBytes() {
    static const std::array<bool, 256> controls = [] {
        std::array<bool, 256> bytes{};
        for (std::size_t byte = 0; byte < bytes.size(); ++byte)
            bytes[byte] =
                ToQt(std::string(1, static_cast<char>(byte))).front().category() == QChar::Other_Control;
        return bytes;
    }();
    return controls;
}

// Whether any of eight bytes lies outside printable ASCII (32 to 126): the bytes every code page
// leaves printable, tested eight at a time.
bool AnyOutsidePrintableAscii(std::uint64_t bytes) {
    constexpr std::uint64_t Ones = 0x0101010101010101;
    constexpr std::uint64_t Highs = 0x8080808080808080;
    const std::uint64_t belowBlank = (bytes - Ones * ' ') & ~bytes;
    const std::uint64_t del = bytes ^ (Ones * 0x7f);
    const std::uint64_t isDel = (del - Ones) & ~del;
    return ((bytes | belowBlank | isDel) & Highs) != 0;
}

} // namespace

bool IsFieldText(std::string_view text) {
    const std::array<bool, 256>& controls = ControlBytes();
    const auto control = [&](char c) { return controls[static_cast<unsigned char>(c)]; };
    // Most text is printable ASCII: only a group of eight bytes holding another byte is looked up.
    std::size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t bytes;
        std::memcpy(&bytes, text.data() + at, sizeof bytes);
        if (AnyOutsidePrintableAscii(bytes) && std::any_of(text.begin() + at, text.begin() + at + 8, control))
            return false;
    }
    return std::none_of(text.begin() + at, text.end(), control);
}

bool IsReceivableName(std::string_view name) {
    // A no-break space is drawn as a blank, and a soft hyphen as nothing at all.
    constexpr char NoBreakSpace = '\xa0';
    constexpr char SoftHyphen = '\xad';
    const auto blank = [](char c) { return c == ' ' || c == NoBreakSpace; };
    return !name.empty() && name.size() <= static_cast<std::size_t>(MostNameCharacters) &&
           !blank(name.front()) && !blank(name.back()) && name.find(SoftHyphen) == std::string_view::npos &&
           IsFieldText(name);
}

const std::string ReceivableNameRule =
    "Another computer takes only a player's name of 1 to " + std::to_string(MostNameCharacters) +
    " characters, with no blank or no-break space at its start or end and no soft hyphen.";

} // namespace mk
