#include <gtest/gtest.h>

#include "core/records/Roster.h"

namespace mk {
namespace {

// The typed characters a name may hold, checked at the edges of each range of the plain alphabet.
TEST(NameCharacter, OnlyPlainLettersDigitsUnderscoreDashAndBackspaceAreTaken) {
    for (char16_t c : {u'0', u'9', u'A', u'Z', u'a', u'z', u'_', u'-', u'\b'})
        EXPECT_TRUE(IsNameCharacter(c)) << static_cast<int>(c);
    for (char16_t c : {u'/', u':', u'@', u'[', u'`', u'{', u' ', u';', u'.', u'\t', u'\u00e9', u'\u20ac'})
        EXPECT_FALSE(IsNameCharacter(c)) << static_cast<int>(c);
}

// A name that creating a player can give: what the name box can hold after typing through its key
// filter.
TEST(NameCharacter, ACreatableNameIsOneToEightCharactersTheNameBoxTakes) {
    for (const std::string name : {"A", "z", "0", "_", "-", "Zz_9-Ab1", "dave", "ANN-2"})
        EXPECT_TRUE(IsCreatableName(name)) << name;
    const std::string refused[] = {
        "",
        "Annabelle",
        std::string(5000, 'a'),
        "Ann Lee",
        " Ann",
        "Ann ",
        "J.Doe",
        "Ann;B",
        "Ann\tB",
        "dav\x03\x04\x05\x03e",
        "Ann\b",
        "Ann\x7f",
        "Jos\xe9",
        "An\x81n",
        "Ann#",
        std::string("An\0n", 4),
    };
    for (const std::string& name : refused)
        EXPECT_FALSE(IsCreatableName(name)) << name;
}

} // namespace
} // namespace mk
