// The main of every test program: each test starts with the game's clock fixed at one instant and
// a zero local offset, so no test reads the real time or the machine's time zone unless it asks.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/clock.h"

namespace {

class FixedClockPerTest : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { engine::Clock::Reset(); }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  using namespace std::chrono;
  engine::Clock::SetFixed(sys_days{year{2026} / 3 / 4} + 12h);
  engine::Clock::SetLocalOffset(seconds{0});
  engine::Clock::KeepAsDefault();
  testing::UnitTest::GetInstance()->listeners().Append(new FixedClockPerTest);
  return RUN_ALL_TESTS();
}
