#include "core/exchange/ExchangeProgressText.h"

namespace mk {

PercentCaption::PercentCaption(const ExchangeProgress& progress, std::string step)
    : progress_(progress), step_(std::move(step)) {}

void PercentCaption::Reached(long long done, long long whole) {
    // The whole percentage is (200 done + whole) / (2 whole), rounded down; it passes the last one shown
    // exactly when the numerator reaches the next multiple of the denominator. Comparing first keeps
    // the division out of passes that look at every fourth character.
    if (200 * done + whole < (lastShown_ + 1) * 2 * whole)
        return;
    lastShown_ = (200 * done + whole) / (2 * whole);
    progress_.ShowCaption(step_ + " - " + std::to_string(lastShown_) + "%");
}

long long PercentCaption::NextShown(long long whole) const {
    // The least done with 200 done + whole >= (lastShown_ + 1) 2 whole.
    const long long least = (2 * lastShown_ + 1) * whole;
    return (least + 199) / 200;
}

} // namespace mk
