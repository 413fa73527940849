#pragma once
// The one random source of the program. The game re-seeds it from a high-resolution clock where a
// fresh seed is wanted; tests install a scripted source.

namespace mk {

class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual void Randomize() = 0; // re-seed from the clock
    virtual double Rnd() = 0;     // uniform in [0, 1)
};

// Installs a source and returns the one it replaces; nullptr restores the program's own.
RandomSource* SetRandomSource(RandomSource* source);

void Randomize();
double Rnd();

// A whole number from low to high inclusive, each equally likely: Int(Rnd * (high - low + 1)) + low.
int RandomWhole(int low, int high);

} // namespace mk
