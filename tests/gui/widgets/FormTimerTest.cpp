// The screens' timers keep the countdown rules the screens are written for: enabling a timer that
// runs already leaves its countdown alone, a new interval starts it again, and a manual timer (the
// tests') never runs by itself. Read through the underlying QTimer's remaining time, a few
// milliseconds apart.

#include <QTimer>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

#include "gui/widgets/FormTimer.h"

namespace mk {
namespace {

class RealTimers : public ::testing::Test {
  protected:
    void SetUp() override { FormTimer::SetManual(false); }
    void TearDown() override { FormTimer::SetManual(true); }
};

QTimer& Underlying(FormTimer& timer) {
    return *timer.findChild<QTimer*>();
}

TEST_F(RealTimers, EnablingARunningTimerKeepsItsCountdownAndANewIntervalRestartsIt) {
    QObject owner;
    FormTimer timer(&owner, "tmrTest", 60000);
    EXPECT_FALSE(Underlying(timer).isActive());

    timer.setEnabled(true);
    ASSERT_TRUE(Underlying(timer).isActive());
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const int left = Underlying(timer).remainingTime();
    EXPECT_LT(left, 60000 - 10);
    timer.setEnabled(true);
    EXPECT_LE(Underlying(timer).remainingTime(), left);

    timer.setInterval(60000);
    EXPECT_GT(Underlying(timer).remainingTime(), left);

    timer.setEnabled(false);
    EXPECT_FALSE(Underlying(timer).isActive());
    timer.setInterval(1000); // a stopped timer stays stopped
    EXPECT_FALSE(Underlying(timer).isActive());
}

TEST(ManualTimers, NeverRunAndTickOnlyWhenEnabled) {
    QObject owner;
    FormTimer timer(&owner, "tmrTest", 1000, true);
    EXPECT_FALSE(Underlying(timer).isActive());
    int ticks = 0;
    QObject::connect(&timer, &FormTimer::timeout, [&ticks] { ++ticks; });
    timer.tick();
    timer.setEnabled(false);
    timer.tick();
    EXPECT_EQ(ticks, 1);
}

} // namespace
} // namespace mk
