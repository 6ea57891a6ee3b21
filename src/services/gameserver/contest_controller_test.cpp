#include "services/gameserver/contest_controller.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

class ContestTest : public ::testing::Test {
protected:
  void SetUp() override { ContestController::ResetForTests(); }
  void TearDown() override { ContestController::ResetForTests(); }
};

TEST_F(ContestTest, NoSessionMeansNoContest) {
  EXPECT_FALSE(ContestController::InContest());
  EXPECT_FALSE(ContestController::CanContestDeal());
  EXPECT_EQ(ContestController::CurrentSession(), nullptr);
}

TEST_F(ContestTest, SessionCountsHandsAndWinsUntilCashedOut) {
  ContestSession session(2);
  int changes = 0;
  auto subscription = session.OnChange.Subscribe([&](ContestSession&) { ++changes; });
  session.DecrementHandsPlayed();
  session.AddGameWin(40);
  session.AddGameWin(5);
  EXPECT_EQ(session.HandsRemaining(), 1);
  EXPECT_EQ(session.HandsPlayed(), 1);
  EXPECT_EQ(session.TotalWin(), 45);
  EXPECT_EQ(changes, 3);

  session.CashOut();
  session.DecrementHandsPlayed();
  session.AddGameWin(100);
  EXPECT_EQ(session.HandsRemaining(), 0);
  EXPECT_EQ(session.TotalWin(), 45);
}

TEST_F(ContestTest, HandsRemainingNeverGoesBelowZero) {
  ContestSession session(1);
  session.DecrementHandsPlayed();
  session.DecrementHandsPlayed();
  EXPECT_EQ(session.HandsRemaining(), 0);
  EXPECT_EQ(session.HandsPlayed(), 1);
}

TEST_F(ContestTest, ScoreStopsAtTheTopOfItsRangeInsteadOfWrapping) {
  ContestSession session(1);
  session.AddGameWin(INT32_MAX - 1);
  session.AddGameWin(10);
  EXPECT_EQ(session.TotalWin(), INT32_MAX);
}

TEST_F(ContestTest, CanDealOnlyWithHandsLeftAndNotCashedOut) {
  auto session = std::make_shared<ContestSession>(1);
  ContestController::SetCurrentSession(session);
  EXPECT_TRUE(ContestController::InContest());
  EXPECT_TRUE(ContestController::CanContestDeal());
  session->DecrementHandsPlayed();
  EXPECT_FALSE(ContestController::CanContestDeal());
  EXPECT_TRUE(ContestController::InContest());
}

TEST_F(ContestTest, CashOutEndsAnOpenSessionElseAnnouncesTheCashOut) {
  auto session = std::make_shared<ContestSession>(3);
  ContestController::SetCurrentSession(session);
  ContestSession* announced = session.get();
  int cashOuts = 0;
  auto changed = ContestController::OnCurrentSessionChange().Subscribe(
      [&](ContestSession* current) { announced = current; });
  auto cashed = ContestController::OnCashOut().Subscribe([&] { ++cashOuts; });

  ContestController::CashOut();
  EXPECT_TRUE(session->HasCashedOut());
  EXPECT_FALSE(ContestController::InContest());
  EXPECT_EQ(announced, nullptr);
  EXPECT_EQ(cashOuts, 0);

  ContestController::CashOut();
  EXPECT_EQ(cashOuts, 1);
}

}  // namespace
