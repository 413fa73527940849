/*
 * String helpers where only code 32 counts as a blank and breaks are CR LF; GetWord keeps a
 * 1-based position that SplitWords carries through repeated calls.
 */
#include "core/util/Text.h"

#include "core/platform/RunTimeError.h"

namespace mk {
namespace {

// More line breaks than a text can hold is the run time's string-space error, not a wrapped count.
constexpr double MostNewLines = 1 << 29;

} // namespace

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

std::string NewLines(double n) {
    // Written as a negation so that a NaN count also gives no breaks.
    if (!(n >= 1))
        return {};
    // Checked before the cast, so a huge or infinite count never reaches the size_t conversion.
    if (n > MostNewLines)
        throw RunTimeError("Out of string space");
    const auto count = static_cast<std::size_t>(n);
    std::string lines;
    lines.reserve(count * CrLf.size());
    for (std::size_t i = 0; i < count; ++i)
        lines += CrLf;
    return lines;
}

bool GetWord(const std::string& text, const std::string& delimiter, int& position, std::string& word) {
    word.clear();
    const auto length = static_cast<long long>(text.size());
    // The end check comes before the clamp, so any position below 1 reads from the first byte; an
    // empty text still gives one empty word, after which the position is 2.
    if (position > length)
        return false;
    if (position < 1)
        position = 1;
    const auto start = static_cast<std::size_t>(position - 1);
    std::size_t place = delimiter.empty() ? std::string::npos : text.find(delimiter, start);
    if (place == std::string::npos)
        place = text.size();
    word.assign(text, start, place - start);
    // Steps past the delimiter; with none found it lands beyond the end: "a," gives "a" at
    // position 3, past length 2, so the next call fails.
    position = static_cast<int>(place + 1 + delimiter.size());
    return true;
}

void SplitWords(const std::string& text, const std::string& delimiter, std::span<std::string> words,
                int& count) {
    count = 0;
    // GetWord's clamp turns 0 into the first byte.
    int position = 0;
    std::size_t slot = 0;
    std::string word;
    while (GetWord(text, delimiter, position, word)) {
        ++count;
        if (slot < words.size())
            words[slot++] = std::move(word);
    }
}

std::string TrimSpaces(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string TrimTrailingSpaces(const std::string& text) {
    const auto last = text.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

} // namespace mk
