#include "core/records/RememberedAddresses.h"

#include <cmath>

#include "core/util/Numbers.h"
#include "core/util/Text.h"

namespace mk {
namespace {

constexpr int SlotCount = 7;

std::string& Slot(MemoryRecord& memory, int number) {
    return memory[MemoryField::RecentEmail1 + static_cast<std::size_t>(number) - 1];
}

// The slot last overwritten. A damaged value (not a whole number from 0 to 7) counts as 0, so the
// address still finds a slot: the mail that made it has gone out by then.
int LastOverwritten(const std::string& text) {
    const auto value = TryVal(text);
    if (!value || *value < 0 || *value > SlotCount || std::trunc(*value) != *value)
        return 0;
    return static_cast<int>(*value);
}

} // namespace

void RememberAddress(MemoryRecord& memory, const std::string& address) {
    for (int number = 1; number <= SlotCount; ++number)
        if (Slot(memory, number) == address)
            return;
    for (int number = 1; number <= SlotCount; ++number)
        if (IsBlank(Slot(memory, number))) {
            Slot(memory, number) = address;
            return;
        }
    int next = LastOverwritten(memory[MemoryField::RecentEmailSlot]) + 1;
    if (next > SlotCount)
        next = 1;
    memory[MemoryField::RecentEmailSlot] = IntText(next);
    Slot(memory, next) = address;
}

} // namespace mk
