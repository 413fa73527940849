#include "core/exchange/ReceivedText.h"

#include <QChar>
#include <algorithm>
#include <array>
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

} // namespace

bool IsFieldText(std::string_view text) {
    const std::array<bool, 256>& controls = ControlBytes();
    return std::none_of(text.begin(), text.end(),
                        [&](char c) { return controls[static_cast<unsigned char>(c)]; });
}

bool IsReceivableName(std::string_view name) {
    return !name.empty() && name.size() <= static_cast<std::size_t>(MostNameCharacters) &&
           name.front() != ' ' && name.back() != ' ' && IsFieldText(name);
}

const std::string ReceivableNameRule = "Another computer takes only a player's name of 1 to " +
                                       std::to_string(MostNameCharacters) +
                                       " characters, with no blank at its start or end.";

} // namespace mk
