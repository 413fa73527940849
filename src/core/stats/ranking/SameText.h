#pragma once
// Equality of a field's text with a remembered text, for the engine's whole-table comparisons: a
// ranking makes hundreds of thousands of them, nearly all on texts of at most 16 characters, which are
// compared a few characters at a time without a loop. Only characters within the texts are read.

#include <cstdint>
#include <cstring>
#include <string_view>

namespace mk {

template <class Word> Word LoadWord(const char* at) {
    Word word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// Whether the first and the last sizeof(Word) characters of a and b are the same (they overlap when
// the texts are shorter than two words): the whole of texts of one to two words.
template <class Word> bool SameEnds(const char* a, const char* b, std::size_t size) {
    const std::size_t last = size - sizeof(Word);
    return ((LoadWord<Word>(a) ^ LoadWord<Word>(b)) |
            (LoadWord<Word>(a + last) ^ LoadWord<Word>(b + last))) == 0;
}

inline bool SameText(std::string_view field, std::string_view remembered) {
    const std::size_t size = field.size();
    if (size != remembered.size())
        return false;
    const char* a = field.data();
    const char* b = remembered.data();
    if (size > 16)
        return std::memcmp(a, b, size) == 0;
    if (size >= 8)
        return SameEnds<std::uint64_t>(a, b, size);
    if (size >= 4)
        return SameEnds<std::uint32_t>(a, b, size);
    // Up to three characters: the first, the middle and the last are all of them.
    return size == 0 || (a[0] == b[0] && a[size / 2] == b[size / 2] && a[size - 1] == b[size - 1]);
}

} // namespace mk
