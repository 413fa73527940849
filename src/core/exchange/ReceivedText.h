#pragma once
// The one rule for the text of a file received from another computer (an exchange file, a
// shadow-opponent file, a results file): only what this program can write into a record's field. A
// file that breaks it is not compatible as a whole.

#include <string_view>

namespace mk {

// Every character a field can hold: none of the control characters (codes 0 to 31 and 127) and none
// of the codes the code page leaves unassigned (which read as controls too). A name, a password or a
// computer's name holding one would look like another on the screens, or break the line of a data file.
bool IsFieldText(std::string_view text);

} // namespace mk
