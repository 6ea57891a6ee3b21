#include "platform/forced_crash.h"

#include <gtest/gtest.h>

namespace {

TEST(ForcedCrashDeathTest, TheNativeFormAbortsTheProcess) {
  ::testing::FLAGS_gtest_death_test_style = "threadsafe";
  platform::ForcedCrash::ResetForTests();
  EXPECT_DEATH(platform::ForcedCrash::Current().Crash(), "");
}

TEST(ForcedCrashTest, AStandInTakesThePlaceOfTheNativeFormUntilReset) {
  auto recording = std::make_unique<platform::RecordingForcedCrash>();
  platform::RecordingForcedCrash* standIn = recording.get();
  platform::ForcedCrash::Set(std::move(recording));
  platform::ForcedCrash::Current().Crash();
  EXPECT_EQ(standIn->crashes, 1);
  platform::ForcedCrash::ResetForTests();
  EXPECT_NE(dynamic_cast<platform::NativeForcedCrash*>(&platform::ForcedCrash::Current()), nullptr);
}

}  // namespace
