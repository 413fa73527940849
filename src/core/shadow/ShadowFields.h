#pragma once
// The forms that the fields of a received shadow or results file must have, as this program writes
// them: anything else cannot have come from a game and is refused with the whole file. A text field
// holds only characters that a field can hold (IsFieldText), a player's name is one another computer
// may hold (IsReceivableName).

#include <optional>
#include <string>

namespace mk {

// A whole number written as the records write one: digits only, no sign, no leading zero, at most max.
std::optional<int> WholeText(const std::string& text, int max);

// A date "m/d/yyyy" (no leading zeros in month and day) of the calendar.
bool IsDateText(const std::string& text);
// A time of day "hh:mm:ss".
bool IsTimeText(const std::string& text);
// An installation's number, 1 to 9999999.
bool IsHostNumberText(const std::string& text);

// A password: 4 to 8 characters.
bool IsPasswordText(const std::string& text);
// A computer's name: at most 10 characters.
bool IsComputerNameText(const std::string& text);
// One e-mail address, blanks around it allowed: no blank inside and none of the characters that
// would name a second recipient or a display name.
bool IsSingleAddressText(const std::string& text);

} // namespace mk
