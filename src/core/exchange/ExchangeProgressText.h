#pragma once
// The percentage captions of the exchange's long passes: "<step> - n%", n the whole percentage of the
// pass done (halves going up), shown only when it is greater than the last one shown in the same pass,
// which starts at 0.

#include <string>

#include "core/exchange/ExchangeProgress.h"

namespace mk {

class PercentCaption {
  public:
    PercentCaption(const ExchangeProgress& progress, std::string step);

    // done of whole reached (whole > 0).
    void Reached(long long done, long long whole);
    // The least done of whole (whole > 0) that shows the next caption: a pass that looks at many
    // points can skip to it.
    long long NextShown(long long whole) const;

  private:
    const ExchangeProgress& progress_;
    std::string step_;
    long long lastShown_ = 0;
};

} // namespace mk
