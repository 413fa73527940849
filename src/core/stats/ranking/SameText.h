#pragma once
// Equality of a field's text with a remembered text, for the engine's whole-table comparisons: a
// ranking makes hundreds of thousands of them, nearly all on texts of at most 16 characters, which
// are compared as two 8-byte words without a loop.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace mk {

// Characters that a remembered text keeps readable after its end, so that its last 16 can be read
// whole.
constexpr std::size_t TextPadding = 16;

// The first n bytes of a word read from memory, the others cleared.
inline std::uint64_t FirstBytes(std::uint64_t word, std::size_t n) {
    return n >= 8 ? word : word & ((std::uint64_t{1} << (8 * n)) - 1);
}

// remembered: 16 characters readable from its start (TextPadding, or a text of its own of capacity 15
// or more). A field text of capacity 15 or more (every text here: that is the smallest capacity a
// text has) holds 16 readable characters too.
inline bool SameText(const std::string& field, std::string_view remembered) {
    const std::size_t size = field.size();
    if (size != remembered.size())
        return false;
    if (size <= 16 && field.capacity() >= 15) {
        std::uint64_t a[2], b[2];
        std::memcpy(a, field.data(), 16);
        std::memcpy(b, remembered.data(), 16);
        const std::uint64_t low = FirstBytes(a[0] ^ b[0], size);
        const std::uint64_t high = size > 8 ? FirstBytes(a[1] ^ b[1], size - 8) : 0;
        return (low | high) == 0;
    }
    return std::memcmp(field.data(), remembered.data(), size) == 0;
}

} // namespace mk
