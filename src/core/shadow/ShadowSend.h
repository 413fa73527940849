#pragma once
// The e-mails that end a shadow duel's games: the recorded game to the opponent after "Shadow-Create",
// the results to the creator after "Shadow-Play". Each says whether the mail was handed to the mail
// transport; a file that could not be written is never replaced by an older one.

#include "core/records/World.h"

namespace mk {

// The end time goes into the shadow record, which is written to the shadow-opponent file in the data
// folder and mailed to OpponentEmail. The file stays, sent or not.
bool SendShadowGame(World& world);

// The results file "ShadowResults.txt" is written into a new folder of its own among the temporary
// files (only the user may read either), mailed to the creator's address from the shadow record, and
// removed with its folder, sent or not.
bool SendShadowResults(World& world);

} // namespace mk
