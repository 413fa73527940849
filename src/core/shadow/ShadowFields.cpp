/*
 * Checks the written forms of received fields: whole numbers, calendar dates, times of day,
 * installation numbers, passwords, computer names and single e-mail addresses. Each check is a
 * pure test of the text that gives false or nothing on any departure from its form, so a caller
 * can refuse the whole file.
 */
#include "core/shadow/ShadowFields.h"

#include <QDate>
#include <algorithm>

#include "core/exchange/ReceivedText.h"
#include "core/util/Text.h"

namespace mk {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool AllDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

// Two digits from 00 to max.
bool TwoDigits(const std::string& text, std::size_t at, int max) {
    // Reads text[at] and text[at + 1] without a bounds check, so the caller must have checked the
    // length first, as IsTimeText does with its size of 8. With max 23, "23" passes and "24"
    // fails.
    return IsDigit(text[at]) && IsDigit(text[at + 1]) && (text[at] - '0') * 10 + (text[at + 1] - '0') <= max;
}

bool BoundedPlainText(const std::string& text, std::size_t fewest, std::size_t most) {
    return text.size() >= fewest && text.size() <= most && IsFieldText(text);
}

} // namespace

std::optional<int> WholeText(const std::string& text, int max) {
    // At most nine digits keeps std::stoi within int (999999999 fits), so the conversion never
    // overflows. "0" passes as 0, "07" fails for its leading zero, and "" fails in AllDigits.
    constexpr std::size_t MostDigits = 9;
    if (!AllDigits(text) || text.size() > MostDigits || (text.size() > 1 && text[0] == '0'))
        return std::nullopt;
    const int value = std::stoi(text);
    if (value > max)
        return std::nullopt;
    return value;
}

bool IsDateText(const std::string& text) {
    const auto first = text.find('/');
    // When there is no first slash, second stays npos and the text is refused.
    const auto second = first == std::string::npos ? first : text.find('/', first + 1);
    if (second == std::string::npos)
        return false;
    // Month 0 and day 0 pass WholeText but fail in QDate::isValid, as does an impossible day:
    // "2/30/2024" gives month 2 and day 30 and is refused.
    const std::optional<int> month = WholeText(text.substr(0, first), 12);
    const std::optional<int> day = WholeText(text.substr(first + 1, second - first - 1), 31);
    const std::string yearText = text.substr(second + 1);
    if (!month || !day || yearText.size() != 4 || !AllDigits(yearText))
        return false;
    return QDate::isValid(std::stoi(yearText), *month, *day);
}

bool IsTimeText(const std::string& text) {
    return text.size() == 8 && text[2] == ':' && text[5] == ':' && TwoDigits(text, 0, 23) &&
           TwoDigits(text, 3, 59) && TwoDigits(text, 6, 59);
}

bool IsHostNumberText(const std::string& text) {
    // Zero passes WholeText, so it is refused here by the lower bound.
    const std::optional<int> number = WholeText(text, 9999999);
    return number && *number >= 1;
}

bool IsPasswordText(const std::string& text) {
    return BoundedPlainText(text, 4, 8);
}

bool IsComputerNameText(const std::string& text) {
    // A fewest of 0 lets a blank computer name pass.
    return BoundedPlainText(text, 0, 10);
}

bool IsSingleAddressText(const std::string& text) {
    // Trimming first lets blanks surround the address; a blank left inside is then caught by
    // notInAddress, so " a@b " passes and "a b" fails.
    const std::string address = TrimSpaces(text);
    const std::string notInAddress = " ,;<>\"()\\";
    return !address.empty() && IsFieldText(address) &&
           address.find_first_of(notInAddress) == std::string::npos;
}

} // namespace mk
