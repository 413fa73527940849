#pragma once
// The seven remembered e-mail addresses of the memory settings (RecentEmail1 to RecentEmail7): an
// address not yet among them takes the first blank slot, or, all seven in use, the slot after the one
// last overwritten (RecentEmailSlot), in turn from 1 to 7.

#include <string>

#include "core/records/RecordTypes.h"

namespace mk {

void RememberAddress(MemoryRecord& memory, const std::string& address);

} // namespace mk
