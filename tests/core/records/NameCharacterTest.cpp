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

} // namespace
} // namespace mk
