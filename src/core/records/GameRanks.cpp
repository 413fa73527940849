// Ranks every stored game by its total: 1 + the number of games with a strictly greater total, so that
// equal totals share a rank and the next rank skips past them.

#include <algorithm>
#include <functional>
#include <vector>

#include "core/records/GameRecordServices.h"
#include "core/records/RankText.h"
#include "core/records/TableCount.h"
#include "core/util/Numbers.h"

namespace mk {

void RankGamesByTotal(RecordStore& store) {
    const int count = CheckedCount(store.GameCount, GameCapacity);
    // Every total is read before any rank is written: a total that is no number stops the call with
    // the table unchanged.
    std::vector<double> totals(static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i)
        totals[static_cast<std::size_t>(i - 1)] = Val(store.GameRecords[i][GameField::TotalPts]);
    std::vector<double> highestFirst = totals;
    std::sort(highestFirst.begin(), highestFirst.end(), std::greater<>());
    for (int i = 1; i <= count; ++i) {
        const double total = totals[static_cast<std::size_t>(i - 1)];
        const auto greater =
            std::lower_bound(highestFirst.begin(), highestFirst.end(), total, std::greater<>()) -
            highestFirst.begin();
        store.GameRecords[i][GameField::RankAtTime] = RankText(static_cast<int>(greater) + 1);
    }
}

} // namespace mk
