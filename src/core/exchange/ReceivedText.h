#pragma once
// The one rule for the text of a file received from another computer (an exchange file, a
// shadow-opponent file, a results file): only what this program can write into a record's field, and
// a player's name that can stand beside the names of this roster. A file that breaks it is not
// compatible as a whole; and this program writes no such file itself.

#include <string>
#include <string_view>

namespace mk {

// Every character a field can hold: none of the control characters (codes 0 to 31 and 127) and none
// of the codes the code page leaves unassigned (which read as controls too). A name, a password or a
// computer's name holding one would look like another on the screens, or break the line of a data file.
bool IsFieldText(std::string_view text);

// A player's name as it may come from another computer: 1 to MostNameCharacters characters, each one a
// field can hold (IsFieldText), neither the first nor the last a blank or a no-break space, and no soft
// hyphen anywhere (each would let a name look like a name taken here: "Ann " or "A-nn" drawn as "Ann").
// Wider than what the create screen's key filter lets a name be typed with: a roster may hold names
// pasted past it in an older edition, or set in the record editor.
bool IsReceivableName(std::string_view name);

// Why a name cannot go to another computer, as the saves that refuse it say.
extern const std::string ReceivableNameRule;

} // namespace mk
