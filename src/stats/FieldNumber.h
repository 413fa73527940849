#pragma once
// Reading the numbers held in record fields when a whole table of them is read at once.

#include <string>

namespace mk {

// The same value that Val gives, and the same run-time error for a blank or non-numeric text; the
// plain decimal texts that the engine writes itself ("17", "50.3333333333333") are read without
// building a trimmed copy first.
double FieldNumber(const std::string& text);

} // namespace mk
