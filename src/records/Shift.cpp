#include "records/Shift.h"

#include "ui/RunTimeError.h"

// Being built (record store): see Shift.h.
namespace mk {

std::string EncodeShift(const std::string& text) { return text; }
std::string DecodeShift(const std::string& text) { return text; }

} // namespace mk
