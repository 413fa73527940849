#pragma once
// The text of a rank ("1", "2", ...), as the engine writes it into rank fields.

#include <span>
#include <string>

namespace mk {

// Ranks up to the capacity of a record table come from a table made once, since a ranking writes
// tens of thousands of them.
const std::string& RankText(int rank);

// The whole table: entry r is the text of rank r.
std::span<const std::string> RankTexts();

} // namespace mk
