/*
 * Game-record services done record by record, for comparison with the engine: each game is ranked
 * by how many games have a strictly greater total, and every record of each name in the removal
 * list is deleted by moving the later records up one place.
 */
#include "reference/LiteralGameRecords.h"

#include "core/util/Numbers.h"

namespace mk::reference {

void LiteralRankGamesByTotal(RecordStore& store) {
    // Records run from 1 to GameCount. Equal totals share a rank and leave a gap: totals 9, 7, 7,
    // 5 give ranks 1, 2, 2, 4.
    for (int i = 1; i <= store.GameCount; ++i) {
        int greater = 0;
        for (int j = 1; j <= store.GameCount; ++j)
            if (Val(store.GameRecords[j][GameField::TotalPts]) >
                Val(store.GameRecords[i][GameField::TotalPts]))
                ++greater;
        store.GameRecords[i][GameField::RankAtTime] = IntText(greater + 1);
    }
}

void LiteralDeleteGameRecordsOfPlayers(RecordStore& store) {
    for (int n = 1; n <= store.RemovalCount; ++n) {
        int i = 1;
        while (i <= store.GameCount) {
            if (store.GameRecords[i][GameField::Player] != store.RemovalNames[static_cast<std::size_t>(n)]) {
                ++i;
                continue;
            }
            // The shift writes a new record into slot i, so i is not advanced and that record is
            // tested next. The last old slot keeps a copy that now lies beyond the lowered count.
            for (int j = i; j < store.GameCount; ++j)
                store.GameRecords[j] = store.GameRecords[j + 1];
            --store.GameCount;
        }
    }
}

} // namespace mk::reference
