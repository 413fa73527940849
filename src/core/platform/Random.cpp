/*
 * Routes every random draw through one source: a Mersenne Twister seeded from the clock and the
 * system device, or whatever SetRandomSource installed. RandomWhole scales Rnd onto a whole range.
 */
#include "core/platform/Random.h"

#include <chrono>
#include <cmath>
#include <random>

namespace mk {
namespace {

class MersenneSource : public RandomSource {
  public:
    MersenneSource() { Randomize(); }
    void Randomize() override {
        auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
        std::seed_seq seed{static_cast<unsigned>(ticks), static_cast<unsigned>(ticks >> 32),
                           std::random_device{}()};
        engine_.seed(seed);
    }
    double Rnd() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

  private:
    std::mt19937_64 engine_;
};

RandomSource& ownSource() {
    static MersenneSource source;
    return source;
}
RandomSource* installed = nullptr;

RandomSource& source() {
    return installed ? *installed : ownSource();
}

} // namespace

RandomSource* SetRandomSource(RandomSource* replacement) {
    // Reports the own source rather than nullptr when none was installed, so the pointer it
    // returns can be installed again as it is.
    RandomSource* previous = installed ? installed : &ownSource();
    installed = replacement;
    return previous;
}

void Randomize() {
    source().Randomize();
}
double Rnd() {
    return source().Rnd();
}

int RandomWhole(int low, int high) {
    // With low 1 and high 6: a draw of 0.99 gives 0.99 * 6 = 5.94, floored to 5, plus 1 is 6; a
    // draw of 0.0 gives 1.
    return static_cast<int>(std::floor(Rnd() * (high - low + 1))) + low;
}

} // namespace mk
