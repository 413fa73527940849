#pragma once
// The e-mails that end a shadow duel: the recorded game to the opponent after "Shadow-Create", the
// results file to the creator after "Shadow-Play". Each reports whether the mail was handed over.

namespace mk {

class Form;
struct World;

bool EmailShadowGame(World& world, Form& board);
bool EmailShadowResults(World& world, Form& board);

} // namespace mk
