#pragma once
// The e-mails that end a shadow duel's games: the recorded game to the opponent after "Shadow-Create",
// the results to the creator after "Shadow-Play". Each says whether the mail was handed to the mail
// transport and, when it was not, where its file waits for the player to send it himself; a file that
// could not be written is never replaced by an older one.

#include <string>

#include "core/records/World.h"

namespace mk {

struct ShadowMailResult {
    bool sent = false;
    std::string keptAt; // a mail not sent: its file in the data folder, "" when none could be written
};

// The end time goes into the shadow record, which is written to the shadow-opponent file in the data
// folder and mailed to OpponentEmail. The file stays, sent or not.
ShadowMailResult SendShadowGame(World& world);

// The results file "ShadowResults.txt" is written into a new folder of its own among the temporary
// files (only the user may read either), mailed to the creator's address from the shadow record, and
// removed with its folder. A mail not sent leaves the file as ShadowResultsFilePath in the data folder
// (replacing an older one there), since the creator's computer records his game only from it; a sent
// one leaves an older file there as it was.
ShadowMailResult SendShadowResults(World& world);

} // namespace mk
