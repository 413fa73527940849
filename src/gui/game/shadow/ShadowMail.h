#pragma once
// The e-mails that end a shadow duel: the recorded game to the opponent after "Shadow-Create", the
// results file to the creator after "Shadow-Play". Each reports whether the mail was handed over and
// where the file waits when it was not.

#include "core/shadow/ShadowSend.h"

namespace mk {

class Form;

ShadowMailResult EmailShadowGame(World& world, Form& board);
ShadowMailResult EmailShadowResults(World& world, Form& board);

} // namespace mk
