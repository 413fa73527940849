#pragma once
// What the exchange screen offers: the players whose records can be saved for each kind of file, the
// test that lets a typed address be sent to, and the e-mail that carries a saved file.

#include <string>
#include <vector>

#include "core/records/World.h"

namespace mk {

// EverybodyChoice, then in roster order the players whose records the kind may carry: the "ACTIVE"
// ones for ExchangeKind::Game, every one not "RETIRED" for any other kind.
std::vector<std::string> PlayersOfferedForSaving(const RecordStore& store, const std::string& kind);

// An address of at least 6 characters that is not all blanks; nothing else of it is tested.
bool AddressUsable(const std::string& address);

inline const std::string ExchangeMailSubject = "MirraboKelvaro Statistics";
inline const std::string ExchangeMailBody =
    "I would like to add my stats to yours. If you would like to add my stats to see how they compare to "
    "yours please download stats and load to application (Upload-Download w/Others).";

} // namespace mk
