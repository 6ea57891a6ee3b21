/*
 * Checks when a batch is sent and what its event holds, by playing rounds and reading the events
 * kept by a recording analytics adapter. The batch is static and outlives a test, so it is emptied
 * both before and after each one.
 */
#include "services/telemetry/game_logging_service.h"

#include <gtest/gtest.h>

#include "services/telemetry/recording_velkrin_adapter.h"

namespace {

class GameLoggingServiceTest : public ::testing::Test {
protected:
  void SetUp() override {
    GameLoggingService::ResetForTests();
    analytics = Tolvane::RecordingVelkrinAdapter::Install();
  }
  void TearDown() override { GameLoggingService::ResetForTests(); }

  // The defaults describe one kind of round, so a test names only the field it wants to differ;
  // family and hand count are fixed here.
  static void Round(std::int32_t bet, std::int32_t win, std::int32_t denom = 1,
                    bool contest = false, const std::string& game = "SinglePlay") {
    GameLoggingService::LogGame(game, "JacksBetter", 1, bet, win, denom, contest, 0, 0);
  }
  // Keeps game events only, so other events the adapter may have recorded do not upset the counts.
  std::vector<Tolvane::RecordingVelkrinAdapter::Event> GameEvents() const {
    std::vector<Tolvane::RecordingVelkrinAdapter::Event> events;
    for (const auto& event : analytics->events)
      if (event.name == "LogGame") events.push_back(event);
    return events;
  }

  std::shared_ptr<Tolvane::RecordingVelkrinAdapter> analytics;
};

TEST_F(GameLoggingServiceTest, LikeRoundsStayInOneBatchUntilSomethingDiffers) {
  Round(5, 0);
  Round(5, 10);
  Round(5, 0);
  EXPECT_TRUE(GameEvents().empty());
  // Only the denomination differs, which sends the three earlier rounds (bets 5 + 5 + 5, wins 0 +
  // 10 + 0) and leaves this one as the new batch.
  Round(5, 0, 25);
  const auto events = GameEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].parameters.at("gameCount"), "3");
  EXPECT_EQ(events[0].parameters.at("totalBet"), "15");
  EXPECT_EQ(events[0].parameters.at("totalWin"), "10");
  EXPECT_EQ(events[0].parameters.at("denom"), "1");
  EXPECT_EQ(GameLoggingService::CurrentBatch().size(), 1u);
}

TEST_F(GameLoggingServiceTest, EachDifferenceSplitsTheBatch) {
  Round(5, 0);
  // Each round from here changes one field of the one before: contest, game, family, then hand
  // count. Five rounds therefore make four events, with the last round still in the batch.
  Round(5, 0, 1, true);
  Round(5, 0, 1, true, "Trevane");
  GameLoggingService::LogGame("Trevane", "BonusPoker", 1, 5, 0, 1, true, 0, 0);
  GameLoggingService::LogGame("Trevane", "BonusPoker", 3, 5, 0, 1, true, 0, 0);
  EXPECT_EQ(GameEvents().size(), 4u);
  EXPECT_EQ(GameEvents()[0].parameters.at("contest"), "False");
  EXPECT_EQ(GameEvents()[1].parameters.at("contest"), "True");
}

TEST_F(GameLoggingServiceTest, TheTwentiethRoundSendsTheBatch) {
  // Nineteen rounds are one short of kBatchSize, so the next one must trigger the send by itself.
  for (int i = 0; i < 19; ++i) Round(1, 0);
  EXPECT_TRUE(GameEvents().empty());
  Round(1, 0);
  ASSERT_EQ(GameEvents().size(), 1u);
  EXPECT_EQ(GameEvents()[0].parameters.at("gameCount"), "20");
  EXPECT_TRUE(GameLoggingService::CurrentBatch().empty());
}

TEST_F(GameLoggingServiceTest, CoinSumsDoNotOverflowAtLargeDenominations) {
  const std::int32_t denom = 1000000;
  // Each round bets 5000 * 1000000 = 5000000000 coins and wins 4000000 * 1000000 = 4000000000000,
  // so a single product already needs 64 bits; the event holds twice these amounts.
  Round(5000, 4000000, denom);
  Round(5000, 4000000, denom);
  // Two like rounds do not fill a batch, so it is sent by hand.
  GameLoggingService::MergeLogsAndDispatch();
  ASSERT_EQ(GameEvents().size(), 1u);
  EXPECT_EQ(GameEvents()[0].parameters.at("totalCoinsBet"), "10000000000");
  EXPECT_EQ(GameEvents()[0].parameters.at("totalCoinsWon"), "8000000000000");
}

TEST_F(GameLoggingServiceTest, MergingAnEmptyBatchSendsNothing) {
  GameLoggingService::MergeLogsAndDispatch();
  EXPECT_TRUE(GameEvents().empty());
}

}  // namespace
