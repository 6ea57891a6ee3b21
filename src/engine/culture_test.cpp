/*
 * Checks number texts under a changed culture, and that a second thread can read the loop's frame
 * count.
 */
#include "engine/culture.h"

#include <thread>

#include <gtest/gtest.h>

#include "engine/time.h"

namespace engine {
namespace {

TEST(CultureTest, NumbersTakeTheCurrentDecimalSeparatorAndTheDeviceStartsInEnUs) {
  Culture::ResetForTests();
  EXPECT_EQ(Culture::Current().name, "en-US");
  EXPECT_EQ(Culture::Localise("1.5"), "1.5");
  Culture::SetCurrent({.name = "de-DE", .decimalSeparator = ',', .regionCurrency = "EUR"});
  EXPECT_EQ(Culture::Localise("1.500"), "1,500");
  EXPECT_EQ(Culture::Current().regionCurrency, "EUR");
  // Restores the process-wide culture so later tests see the default.
  Culture::ResetForTests();
}

TEST(TimeTest, AnotherThreadReadsTheFrameCountTheLoopHasReached) {
  Time::Reset();
  Time::Advance(0.1f);
  Time::Advance(0.1f);
  std::int64_t seen = -1;
  std::thread watcher([&seen] { seen = Time::FrameCountFromAnyThread(); });
  // Joining first makes the watcher's write to seen visible here; the initial -1 could not pass
  // for the expected count.
  watcher.join();
  EXPECT_EQ(seen, 2);
  Time::Reset();
  EXPECT_EQ(Time::FrameCountFromAnyThread(), 0);
}

}  // namespace
}  // namespace engine
