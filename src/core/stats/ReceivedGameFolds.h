#pragma once
// The folds of a run of received game records, each as UpdateStatistics "UPDOWNOTHERS" makes it, with
// the ranking passes that the completed games call for put together. A ranking's ranks follow from
// the records' other fields alone, and the folds read no field that a ranking writes; so the one pass
// after the last completed fold writes every rank that the passes in between would have written,
// except where a record stopped taking a rank in a category: that field keeps the rank of the last
// pass that ranked it. Before a fold that would take a rank away, the owed pass runs first.

#include "core/records/World.h"

namespace mk {

class ReceivedGameFolds {
  public:
    explicit ReceivedGameFolds(World& world) : world_(world) {}

    // Folds game record GameToFold into its player's first record, firstRecord (0: he has none, and
    // the fold makes one); the ranking pass that a completed game calls for is owed.
    void Fold(int firstRecord);

    // Runs the owed ranking pass, if one is owed.
    void Rank();

  private:
    World& world_;
    bool owed_ = false;
};

} // namespace mk
