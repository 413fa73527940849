#include <gtest/gtest.h>

#include "core/records/Init.h"
#include "core/records/Roster.h"
#include "core/records/Words.h"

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

// A player removed in the record editor leaves his entry in the slot after the last; a new player made
// there keeps none of it.
TEST(AddPlayer, ANewEntryKeepsNothingOfAnEntryThatStoodInItsSlot) {
    World world;
    RecordStore& store = world.store;
    InitPlayerList(store);
    store.Vitals[VitalsField::HostNumber] = "4242";
    store.Vitals[VitalsField::HostName] = "Home";
    PlayerRecord& removed = store.PlayerList[1];
    for (std::size_t field = 1; field <= PlayerRecord::FieldCount; ++field)
        removed[field] = "87";
    AddPlayer(store, "Ann", "secret");
    ASSERT_EQ(store.PlayerCount, 1);
    const PlayerRecord& ann = store.PlayerList[1];
    EXPECT_EQ(ann[PlayerField::Name], "Ann");
    EXPECT_EQ(ann[PlayerField::HomeHost], "4242");
    EXPECT_EQ(ann[PlayerField::HostName], "Home");
    EXPECT_EQ(ann[PlayerField::Status], PlayerStatus::Active);
    EXPECT_EQ(ann[PlayerField::Experience], "Newbie");
    EXPECT_EQ(ann[PlayerField::Skill], "Unknown");
    EXPECT_EQ(ann[PlayerField::Password], "secret");
    EXPECT_EQ(ann[PlayerField::QualityPts], "0");
}

} // namespace
} // namespace mk
