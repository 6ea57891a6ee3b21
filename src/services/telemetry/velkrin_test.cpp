#include "services/telemetry/velkrin.h"

#include <gtest/gtest.h>

namespace {

TEST(VelkrinTest, RecordsTheDoubleUpGameWithItsParameters) {
  Velkrin::ResetForTests();
  Velkrin::LogDoubleUpGame(40, 3, 0);
  ASSERT_EQ(Velkrin::RecordedEvents().size(), 1u);
  const auto& event = Velkrin::RecordedEvents().front();
  EXPECT_EQ(event.name, "LogDoubleUpGame");
  EXPECT_EQ(event.parameters.at("CreditsWon"), "40");
  EXPECT_EQ(event.parameters.at("RoundsPlayed"), "3");
  EXPECT_EQ(event.parameters.at("FinishingWin"), "0");
  Velkrin::ResetForTests();
}

}  // namespace
