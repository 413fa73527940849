#pragma once
// The ranking pass: ranks the qualified players (more than 9 completed games) in every category, then
// sets every player's experience level.

#include "core/records/World.h"

namespace mk {

// Among the qualified records whose value in a category competes (above 0; for the average rank
// also below 9999), the best value ranks 1, the next 2, and so on; equal values never share a rank,
// the lower record number going first. A record that takes no rank keeps its rank text. Every value is
// read before anything is written, so a value that is no number stops the pass with nothing changed.
void RankPlayers(RecordStore& store);

} // namespace mk
