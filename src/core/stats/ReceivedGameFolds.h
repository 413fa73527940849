#pragma once
// The folds of a run of received game records, each as UpdateStatistics "UPDOWNOTHERS" makes it, with
// the ranking passes that the completed games call for put together. A ranking's ranks follow from
// the records' other fields alone, and the folds read no field that a ranking writes; so the one pass
// after the last completed fold writes every rank that the passes in between would have written,
// except where a record stopped taking a rank in a category: that field keeps the rank of the last
// pass that ranked it. Before a fold that would take a rank away, the owed pass runs first.

#include <string>
#include <string_view>
#include <unordered_map>

#include "core/records/World.h"

namespace mk {

class ReceivedGameFolds {
  public:
    // The players' records as they stand now; the run of folds keeps track of the records it adds.
    explicit ReceivedGameFolds(World& world);

    // Folds game record GameToFold into its player's first record (a new one when he has none); the
    // ranking pass that a completed game calls for is owed.
    void Fold();

    // Runs the owed ranking pass, if one is owed.
    void Rank();

  private:
    World& world_;
    std::unordered_map<std::string, int> firstRecordOf_;
    bool owed_ = false;
};

} // namespace mk
