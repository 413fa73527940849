// Removes the game records of the players on the removal list in one pass: each record that stays
// moves up once, straight to its final place, so the order of the remaining records is kept.

#include <string_view>
#include <unordered_set>
#include <utility>

#include "core/records/GameRecordServices.h"
#include "core/records/TableCount.h"

namespace mk {

void DeleteGameRecordsOfPlayers(RecordStore& store) {
    const int listed = CheckedCount(store.RemovalCount, RemovalCapacity);
    const int count = CheckedCount(store.GameCount, GameCapacity);
    std::unordered_set<std::string_view> names;
    for (int i = 1; i <= listed; ++i)
        names.insert(store.RemovalNames[static_cast<std::size_t>(i)]);
    if (names.empty())
        return;
    int kept = 0;
    for (int i = 1; i <= count; ++i) {
        if (names.contains(store.GameRecords[i][GameField::Player]))
            continue;
        ++kept;
        if (kept != i)
            std::swap(store.GameRecords[kept], store.GameRecords[i]);
    }
    store.GameCount = kept;
}

} // namespace mk
