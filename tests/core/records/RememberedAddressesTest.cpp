/*
 * Tests RememberAddress, which keeps an address in the seven recent-email fields of a MemoryRecord
 * and moves the slot number in RecentEmailSlot. Each test builds a record with MemoryWith, calls
 * RememberAddress, then compares the whole field list against a second record built the same way.
 * An address equal to a stored one, byte for byte, changes nothing. Otherwise the address goes to
 * the first blank slot without moving the number, or, when every slot is in use, to the slot after
 * the number, going from 7 back to 1.
 */
#include <array>
#include <gtest/gtest.h>
#include <string>

#include "core/records/RememberedAddresses.h"

namespace mk {
namespace {

using Slots = std::array<std::string, 7>;

// Seven distinct addresses, so every slot is in use and no new test address matches any of them.
const Slots Full = {"a1@x", "a2@x", "a3@x", "a4@x", "a5@x", "a6@x", "a7@x"};

// Fills every field, 1 to FieldCount, with its own filler, so a whole-record comparison also
// catches a write outside the address slots or the slot number.
MemoryRecord MemoryWith(const Slots& slots, const std::string& slot) {
    MemoryRecord memory;
    for (std::size_t field = 1; field <= MemoryRecord::FieldCount; ++field)
        memory[field] = "field " + std::to_string(field);
    // Slot i + 1 is field RecentEmail1 + i, so the seven address fields must follow one another.
    for (std::size_t i = 0; i < slots.size(); ++i)
        memory[MemoryField::RecentEmail1 + i] = slots[i];
    memory[MemoryField::RecentEmailSlot] = slot;
    return memory;
}

// Takes the slots by value and replaces the 1-based slot number, so With(With(Full, 3, a), 5, b)
// changes two slots of a copy and leaves Full untouched.
Slots With(Slots slots, std::size_t number, const std::string& address) {
    slots[number - 1] = address;
    return slots;
}

TEST(RememberAddress, AnAddressTakesTheFirstBlankSlotOrTheSlotAfterTheOneLastOverwritten) {
    struct Case {
        const char* what;
        Slots slots;
        std::string slot, address;
        Slots expected;
        std::string expectedSlot;
    };
    const Slots blank{};
    const Case cases[] = {
        {"a fresh memory", blank, "0", "new@x", With(blank, 1, "new@x"), "0"},
        {"a known address", Full, "3", "a5@x", Full, "3"},
        {"known in another letter case", With(Full, 7, ""), "0", "A5@x", With(Full, 7, "A5@x"), "0"},
        {"known with a blank more", With(Full, 7, ""), "0", "a5@x ", With(Full, 7, "a5@x "), "0"},
        {"the first blank slot, blanks only counting as blank", With(With(Full, 3, "   "), 5, ""), "6",
         "new@x", With(With(Full, 3, "new@x"), 5, ""), "6"},
        {"a blank slot before a damaged slot number", With(Full, 2, ""), "x", "new@x", With(Full, 2, "new@x"),
         "x"},
        {"all in use from the start", Full, "0", "new@x", With(Full, 1, "new@x"), "1"},
        {"all in use", Full, "3", "new@x", With(Full, 4, "new@x"), "4"},
        {"all in use after the last slot", Full, "7", "new@x", With(Full, 1, "new@x"), "1"},
        {"a slot number with blanks around", Full, " 2 ", "new@x", With(Full, 3, "new@x"), "3"},
        {"a slot number past the slots", Full, "8", "new@x", With(Full, 1, "new@x"), "1"},
        {"a negative slot number", Full, "-3", "new@x", With(Full, 1, "new@x"), "1"},
        {"a slot number with a fraction", Full, "2.5", "new@x", With(Full, 1, "new@x"), "1"},
        {"a slot number that is no number", Full, "slot", "new@x", With(Full, 1, "new@x"), "1"},
        {"a blank slot number", Full, "", "new@x", With(Full, 1, "new@x"), "1"},
        {"an enormous slot number", Full, "1e300", "new@x", With(Full, 1, "new@x"), "1"},
    };
    // Each case starts from a fresh record, and its description names the failing case.
    for (const Case& c : cases) {
        MemoryRecord memory = MemoryWith(c.slots, c.slot);
        RememberAddress(memory, c.address);
        const MemoryRecord expected = MemoryWith(c.expected, c.expectedSlot);
        EXPECT_EQ(memory.fields, expected.fields) << c.what;
    }
}

// From slot number "0", nine new addresses fill slots 1 to 7, then wrap to slots 1 and 2.
TEST(RememberAddress, NewAddressesOverwriteTheSlotsInTurn) {
    MemoryRecord memory = MemoryWith(Full, "0");
    const std::string expectedSlots[] = {"1", "2", "3", "4", "5", "6", "7", "1", "2"};
    for (int i = 0; i < 9; ++i) {
        const std::string address = "n" + std::to_string(i) + "@x";
        RememberAddress(memory, address);
        EXPECT_EQ(memory[MemoryField::RecentEmailSlot], expectedSlots[i]);
        // The expected slot number, read as a number, picks the field that must now hold the
        // address.
        EXPECT_EQ(memory[MemoryField::RecentEmail1 + std::stoul(expectedSlots[i]) - 1], address);
    }
}

// The second call must find what the first call wrote: "same@x" is not stored twice. From slot
// number "6", the first address takes slot 7 and the second wraps to slot 1.
TEST(RememberAddress, TwoAddressesInARowSeeEachOther) {
    MemoryRecord memory = MemoryWith({}, "0");
    RememberAddress(memory, "same@x");
    RememberAddress(memory, "same@x");
    EXPECT_EQ(memory.fields, MemoryWith(With({}, 1, "same@x"), "0").fields);

    memory = MemoryWith(Full, "6");
    RememberAddress(memory, "opponent@x");
    RememberAddress(memory, "own@x");
    EXPECT_EQ(memory.fields, MemoryWith(With(With(Full, 7, "opponent@x"), 1, "own@x"), "1").fields);
}

} // namespace
} // namespace mk
