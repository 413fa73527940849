#pragma once
// Merges a loaded exchange file into the record tables: received games appended, their players'
// roster entries following, each folded into the statistics; or received statistics records taking
// the place of the local ones, their players marked transient and their stored games deleted.

#include <string>

#include "core/exchange/ExchangeProgress.h"
#include "core/exchange/LoadedRecords.h"
#include "core/records/World.h"

namespace mk {

// The message box that ends a commit: information icon when records were added, critical when not.
struct CommitReport {
    bool Added = false;
    std::string Title;
    std::string Prompt;
};

// chosenPlayer: the load-side list's text, EverybodyChoice or one name of the file. A load of another
// kind commits nothing and has no box to show (an empty Title).
CommitReport CommitLoadedRecords(World& world, const LoadedRecords& loaded, const std::string& chosenPlayer,
                                 const ExchangeProgress& progress);

} // namespace mk
