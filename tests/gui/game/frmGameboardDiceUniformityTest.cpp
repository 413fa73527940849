#include <array>

#include "gui/game/GameboardFixture.h"

namespace mk::test {
namespace {

// The dice through the real draw: the program's own random source, re-seeded from the clock before
// every shake tick, as on the board. Every face, every die and every pair of successive draws of a
// die must come up equally often; the bounds are chi-square values that a fair die exceeds about once
// in ten thousand runs.
class DiceDraw : public GameboardTest {
  protected:
    static double ChiSquare(const std::vector<int>& counts) {
        double total = 0;
        for (int count : counts)
            total += count;
        const double expected = total / static_cast<double>(counts.size());
        double chi = 0;
        for (int count : counts)
            chi += (count - expected) * (count - expected) / expected;
        return chi;
    }
};

TEST_F(DiceDraw, ShakeTicksDrawEveryFaceEquallyOftenAndIndependently) {
    SetRandomSource(nullptr);
    open("Practice", {"Ann"});
    std::array<std::array<QWidget*, 8>, 6> pips{};
    for (int die = 1; die <= 5; ++die)
        for (int pip = 1; pip <= 7; ++pip)
            pips[static_cast<std::size_t>(die)][static_cast<std::size_t>(pip)] =
                control<QWidget>(QStringLiteral("Pos%1_%2").arg(pip).arg(die));
    // The face from the number of pips that show (the patterns themselves are tested elsewhere).
    auto faceOf = [&](int die) {
        int shown = 0;
        for (int pip = 1; pip <= 7; ++pip)
            shown += !pips[static_cast<std::size_t>(die)][static_cast<std::size_t>(pip)]->isHidden();
        return shown;
    };

    constexpr int Ticks = 4000;
    std::vector<int> faces(6), perDie(30), pairs(36);
    std::array<int, 6> previous{};
    click(button("cmdRoll_1")); // the first roll of the turn: every die rolls at every tick
    for (int tick = 0; tick < Ticks; ++tick) {
        timer("tmrDieChange")->tick();
        for (int die = 1; die <= 5; ++die) {
            const int face = faceOf(die);
            ASSERT_TRUE(face >= 1 && face <= 6) << face;
            ++faces[static_cast<std::size_t>(face - 1)];
            ++perDie[static_cast<std::size_t>((die - 1) * 6 + face - 1)];
            if (tick > 0)
                ++pairs[static_cast<std::size_t>((previous[static_cast<std::size_t>(die)] - 1) * 6 + face -
                                                 1)];
            previous[static_cast<std::size_t>(die)] = face;
        }
    }
    EXPECT_LT(ChiSquare(faces), 26.3); // 5 degrees of freedom
    for (int die = 0; die < 5; ++die)
        EXPECT_LT(ChiSquare(std::vector<int>(perDie.begin() + die * 6, perDie.begin() + die * 6 + 6)), 26.3)
            << "die " << die + 1;
    EXPECT_LT(ChiSquare(pairs), 75.2); // 35 degrees of freedom
}

} // namespace
} // namespace mk::test
