#pragma once
// The record types the editor shows: the items of its type list, the table each names, and the labels
// of that table's fields as the grid's heading row spells them.

#include <array>
#include <string>
#include <vector>

namespace mk {

enum class RecordKind { None, Games, Players, Stats, Vitals };

// The type list in its order: a prompt that names no type, then the four record types.
inline const std::array<std::string, 5> RecordTypeItems = {"Click record layout", "PRORAVore",
                                                           "PROKVPlayerList", "PROKVStats", "PROKVVitals"};

// The type a text names, compared exactly; any other text names none.
RecordKind KindNamed(const std::string& text);

// Tables with a count (the vitals are one record without one).
inline bool IsCounted(RecordKind kind) {
    return kind == RecordKind::Games || kind == RecordKind::Players || kind == RecordKind::Stats;
}

// The labels of the fields the grid shows, in field order (none for no type).
const std::vector<std::string>& FieldLabels(RecordKind kind);

} // namespace mk
