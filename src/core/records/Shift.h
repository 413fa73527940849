#pragma once
// The character shift of the data files.

#include <string>
#include <string_view>

namespace mk {

// Every character's code lowered by 3. A code below 3 cannot be shifted: a run-time error. A text
// moved in is shifted in its own place.
std::string EncodeShift(std::string text);

// Codes 7, 10, 13 and 23 dropped, every other code raised by 3; a stored 32 (the form of "#")
// becomes "#". A code of 253 to 255 cannot be raised: a run-time error. Not trimmed.
std::string DecodeShift(const std::string& text);

// DecodeShift of a piece of a stored text, appended to plain (for decoding a long text in steps).
void AppendDecoded(std::string_view stored, std::string& plain);

} // namespace mk
