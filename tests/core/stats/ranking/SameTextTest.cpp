// The whole-table text comparison reads short texts a few characters at a time; it must still see
// every difference and nothing past a text's end.

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/stats/ranking/SameText.h"

namespace mk {
namespace {

// A remembered text followed by stray characters, as the standings keep one among others.
std::string Padded(const std::string& text) {
    return text + std::string(16, 'x');
}

TEST(SameTextTest, SeesEveryDifferenceAndNothingPastTheEnd) {
    for (std::size_t size = 0; size <= 40; ++size) {
        const std::string text(size, '7');
        std::string field = text;
        field.reserve(size % 3 == 0 ? 64 : size); // room past the end holds whatever was there
        field.append("junk");
        field.resize(size);
        const std::string remembered = Padded(text);
        EXPECT_TRUE(SameText(field, std::string_view(remembered.data(), size))) << size;
        EXPECT_FALSE(SameText(field + "7", std::string_view(remembered.data(), size))) << size;
        for (std::size_t at = 0; at < size; ++at) {
            std::string other = field;
            other[at] = '8';
            EXPECT_FALSE(SameText(other, std::string_view(remembered.data(), size))) << size << " at " << at;
        }
    }
}

// Texts in buffers of exactly their size, so that a read past either end is a fault the address
// sanitizer reports.
TEST(SameTextTest, ReadsOnlyWithinBothTexts) {
    for (std::size_t size = 1; size <= 20; ++size) {
        const std::vector<char> a(size, 'a'), b(size, 'a');
        std::vector<char> c = b;
        c[size - 1] = 'c';
        EXPECT_TRUE(SameText(std::string_view(a.data(), size), std::string_view(b.data(), size))) << size;
        EXPECT_FALSE(SameText(std::string_view(a.data(), size), std::string_view(c.data(), size))) << size;
    }
}

TEST(SameTextTest, ComparesWithAnotherTextOfItsOwn) {
    const std::string ranks[] = {"", "1", "12", "999", "9999"};
    for (const auto& a : ranks)
        for (const auto& b : ranks)
            EXPECT_EQ(SameText(a, b), a == b) << a << " " << b;
}

} // namespace
} // namespace mk
