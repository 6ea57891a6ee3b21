/*
 * Drives a PaytableController through creation, default selection and switching, with two game
 * types and three paytables. The fixture records both static events as strings in one list, so
 * tests can check their order as well as their content. A counting starter shows how often the
 * round was advanced.
 */
#include "poker/core/paytable_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "poker/core/test_cards.h"

namespace {

// Stands in for the state machine and counts how often it is advanced.
class CountingStarter : public RoundStarter {
public:
  void BeginNextState() override { ++begun; }
  int begun = 0;
};

class PaytableControllerTest : public ::testing::Test {
protected:
  void SetUp() override {
    jacks = test_cards::FromSchedule(Paytable::F0SF0);
    jacks6 = test_cards::FromSchedule(Paytable::F0SF4);
    deuces = test_cards::FromSchedule(Paytable::F9SF1);
    // The order matters: jacks is the first paytable of the first type, which makes it the one
    // SetDefault selects.
    controller.gameConfigs = {{Paytable::JacksBetter, {jacks.get(), jacks6.get()}},
                              {Paytable::DeucesWild, {deuces.get()}}};
    controller.roundStarter = &starter;
    // Called by hand to publish the instance and stamp the types.
    controller.Awake();
    subscriptions.push_back(PaytableController::onGameTypeChanged.Subscribe(
        [this](Paytable::FamilyType type) { events.push_back("type " + std::to_string(type)); }));
    subscriptions.push_back(PaytableController::onPaytableChanged.Subscribe([this](Paytable* p) {
      events.push_back("paytable " + Paytable::GetFamilyName(p->family));
    }));
  }
  // The instance pointer is static while the controller is a fixture member, so it is cleared
  // before the controller goes away.
  void TearDown() override { PaytableController::ResetInstance(); }

  std::unique_ptr<Paytable> jacks, jacks6, deuces;
  CountingStarter starter;
  PaytableController controller;
  std::vector<engine::Subscription> subscriptions;
  std::vector<std::string> events;
};

TEST_F(PaytableControllerTest, CreationPublishesAndStampsFamilyTypes) {
  EXPECT_EQ(PaytableController::Instance(), &controller);
  EXPECT_EQ(deuces->familyType, Paytable::DeucesWild);
  EXPECT_EQ(jacks6->familyType, Paytable::JacksBetter);
  // Awake publishes the controller but selects nothing, so there is no active paytable and the top
  // award falls back to the plain royal.
  EXPECT_EQ(PaytableController::Active(), nullptr);
  EXPECT_EQ(PaytableController::TopAwardEval(), EvalType::RoyalFlush);
}

TEST_F(PaytableControllerTest, SetDefaultAnnouncesTypeThenPaytableAndBeginsTheRound) {
  controller.SetDefault();
  // "type 0" is the numeric value of JacksBetter.
  EXPECT_EQ(events, (std::vector<std::string>{"type 0", "paytable F0SF0"}));
  EXPECT_EQ(PaytableController::Active(), jacks.get());
  EXPECT_EQ(starter.begun, 1);
}

TEST_F(PaytableControllerTest, OnlyTheFirstGameTypeBeginsTheRound) {
  controller.LoadGameType(Paytable::DeucesWild);
  EXPECT_EQ(starter.begun, 1);
  EXPECT_EQ(PaytableController::TopAwardEval(), EvalType::RoyalFlush_NoWilds);

  events.clear();
  // Repeating the active type returns early, so neither event is raised.
  controller.LoadGameType(Paytable::DeucesWild);
  EXPECT_TRUE(events.empty());

  // A real switch announces again, yet the count stays at 1 because the round has already begun.
  controller.LoadGameType(Paytable::JacksBetter);
  EXPECT_EQ(events, (std::vector<std::string>{"type 0", "paytable F0SF0"}));
  EXPECT_EQ(starter.begun, 1);
}

TEST_F(PaytableControllerTest, UnknownGameTypeLogsAndLeavesNoActiveConfiguration) {
  controller.SetDefault();
  events.clear();
  engine::LogCapture capture;
  // USA is a valid type, but neither configuration uses it.
  controller.LoadGameType(Paytable::USA);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "No game found for USA"));
  EXPECT_EQ(controller.ActiveConfig(), nullptr);
  // The failed load clears the configuration but leaves the old paytable in place.
  EXPECT_EQ(controller.ActivePaytable(), jacks.get());
  EXPECT_TRUE(events.empty());

  // Coming back from the failed load must not advance the running round.
  controller.LoadGameType(Paytable::JacksBetter);
  EXPECT_EQ(starter.begun, 1);
}

TEST_F(PaytableControllerTest, LoadPaytablePicksAFamilyOfTheActiveType) {
  controller.SetDefault();
  events.clear();
  controller.LoadPaytable(Paytable::F0SF4);
  EXPECT_EQ(controller.ActivePaytable(), jacks6.get());
  EXPECT_EQ(events, std::vector<std::string>{"paytable F0SF4"});

  events.clear();
  engine::LogCapture capture;
  // F9SF1 is configured, but under DeucesWild, and the search covers just the active type.
  controller.LoadPaytable(Paytable::F9SF1);
  EXPECT_EQ(controller.ActivePaytable(), jacks6.get());
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "F9SF1"));
}

TEST_F(PaytableControllerTest, TopAwardEvalFollowsTheActiveFamily) {
  // F9SF4 is in neither the wild nor the joker set, so it expects the plain royal even under the
  // DeucesWild type: the family decides, not the type.
  const std::pair<Paytable::Family, EvalType> cases[] = {
      {Paytable::F9SF1, EvalType::RoyalFlush_NoWilds},
      {Paytable::F8SF0, EvalType::RoyalFlush_NoWilds},
      {Paytable::F0SF0, EvalType::RoyalFlush},
      {Paytable::F9SF4, EvalType::RoyalFlush}};
  for (const auto& [family, top] : cases) {
    deuces->family = family;
    // Passing through JacksBetter makes the next DeucesWild load a real switch instead of an early
    // return.
    controller.LoadGameType(Paytable::JacksBetter);
    controller.LoadGameType(Paytable::DeucesWild);
    EXPECT_EQ(PaytableController::TopAwardEval(), top) << Paytable::GetFamilyName(family);
  }
}

}  // namespace
