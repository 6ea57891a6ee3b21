/*
 * Checks the stage button, the image flash, the pay lookup for a bet and the maximum-bet nag. The
 * first two need just the scene and clock of the panel fixture, while BetWidgetsTest adds a
 * paytable, its controller and a bet manager. No paytable is active until a test calls SetDefault,
 * and both bet tests also check what happens before that call.
 */
#include <gtest/gtest.h>

#include "poker/core/test_cards.h"
#include "poker/round/hand_bet_nag.h"
#include "poker/round/image_flash.h"
#include "poker/round/multi_stage_button.h"
#include "poker/round/panel_test_fixture.h"
#include "poker/round/win_amount_helper.h"

namespace {

class WidgetsTest : public PanelTest {};

TEST_F(WidgetsTest, AStageButtonWrapsOnPressAndClampsWithoutAnEvent) {
  engine::SceneObject& object = engine::CreateObject("Speed");
  object.AddComponent<engine::Button>();
  engine::Image& image = object.AddComponent<engine::Image>();
  auto& button = object.AddComponent<MultiStageButton>();
  button.stages = {engine::Sprite::Named("slow"), engine::Sprite::Named("fast"), engine::Sprite::Named("turbo")};
  std::vector<int> raised;
  auto subscription = button.stateChanged.Subscribe([&](int index) { raised.push_back(index); });

  button.SetIndex(2);
  // A click on the last of three stages wraps from 2 to 0. The single entry in raised shows that
  // SetIndex(2) raised nothing.
  button.Btn->onClick.Raise();
  EXPECT_EQ(button.Index, 0);
  EXPECT_EQ(image.SpriteName(), "slow");
  EXPECT_EQ(raised, std::vector<int>{0});

  // Values out of range are clamped, not wrapped: 5 becomes 2 and -3 becomes 0, again without an
  // event.
  button.SetIndex(5);
  EXPECT_EQ(button.Index, 2);
  EXPECT_EQ(image.SpriteName(), "turbo");
  button.SetIndex(-3);
  EXPECT_EQ(button.Index, 0);
  EXPECT_EQ(raised.size(), 1u);
}

TEST_F(WidgetsTest, AFlashVanishesEveryCycleForItsOffPeriod) {
  engine::SceneObject& object = engine::CreateObject("Flash");
  // Inactive while it is put together, so the flash begins with its image already in place.
  object.SetActive(false);
  engine::Image& image = object.AddComponent<engine::Image>();
  object.AddComponent<ImageFlash>();
  object.SetActive(true);
  // The checks fall at 6.9 s visible, 7.1 s hidden, 9.1 s visible and 14.1 s hidden. Blinks thus
  // start 7 s apart, with the off period counted inside the cycle.
  Run(6.9f);
  EXPECT_TRUE(image.Enabled());
  Run(0.2f);
  EXPECT_FALSE(image.Enabled());
  Run(2.0f);
  EXPECT_TRUE(image.Enabled());
  Run(5.0f);
  EXPECT_FALSE(image.Enabled()) << "the next cycle, 14 s in";

  // This falls at 14.1 s, in the middle of a blink. Switching on again restarts the count, so the
  // next blink is seen 7.1 s after that.
  object.SetActive(false);
  EXPECT_TRUE(image.Enabled()) << "switched off mid-blink it stays visible";
  object.SetActive(true);
  Run(6.9f);
  EXPECT_TRUE(image.Enabled());
  Run(0.2f);
  EXPECT_FALSE(image.Enabled()) << "and blinks the right way round again";
}

class BetWidgetsTest : public WidgetsTest {
protected:
  void SetUp() override {
    // The base set-up comes first because the objects below are created in the scene it prepares;
    // TearDown goes in the opposite order.
    WidgetsTest::SetUp();
    jacks = test_cards::FromSchedule(Paytable::F0SF0);
    controller.gameConfigs = {{Paytable::JacksBetter, {jacks.get()}}};
    controller.Awake();
    engine::SceneObject& object = engine::CreateObject("Bets");
    bets = &object.AddComponent<BetManager>();
    bets->Initialise();
  }
  void TearDown() override {
    PaytableController::ResetInstance();
    WidgetsTest::TearDown();
  }
  // Declared before controller and so destroyed after it, since the controller's configs hold a
  // plain pointer to this paytable.
  std::unique_ptr<Paytable> jacks;
  PaytableController controller;
  BetManager* bets = nullptr;
};

TEST_F(BetWidgetsTest, TheMaximumBetUsesTheRowsMaximumBetPay) {
  EXPECT_EQ(WinAmountHelper::GetWinFor(1, EvalType::RoyalFlush), 0) << "no active paytable";
  controller.SetDefault();
  const Paytable* paytable = PaytableController::Active();
  ASSERT_NE(paytable, nullptr);
  const int max = bets->maximumBetPerHand;
  EXPECT_EQ(WinAmountHelper::GetWinFor(1, EvalType::RoyalFlush), paytable->CalculateWin(EvalType::RoyalFlush, 1));
  EXPECT_EQ(WinAmountHelper::GetWinFor(max, EvalType::RoyalFlush),
            paytable->CalculateWin(EvalType::RoyalFlush, true));
  // The maximum-bet pay is more than a multiple of the one-credit pay, so a lookup that merely
  // scaled the pay would fail here.
  EXPECT_NE(WinAmountHelper::GetWinFor(max, EvalType::RoyalFlush),
            max * paytable->CalculateWin(EvalType::RoyalFlush, 1));
}

TEST_F(BetWidgetsTest, TheNagAsksForTheMaximumBetUntilItIsPlaced) {
  engine::SceneObject& object = engine::CreateObject("Nag");
  engine::SceneObject& container = object.AddChild("Container");
  engine::Text& label = container.AddComponent<engine::Text>();
  auto& nag = object.AddComponent<HandBetNag>();
  nag.containerObject = &container;
  nag.label = &label;
  EXPECT_EQ(HandBetNag::Instance(), &nag);

  nag.CheckNagStatus();
  EXPECT_TRUE(container.ActiveSelf()) << "before the first paytable change every bet nags";

  controller.SetDefault();
  // Gives the nag time to take in the paytable change before its maximum and label are read.
  Run(0.5f);
  EXPECT_EQ(nag.maxBet, bets->GetMaximumTotalBet());
  EXPECT_EQ(label.text, "PLAY " + std::to_string(nag.maxBet) + " CREDITS");
  bets->SetBetMax();
  EXPECT_FALSE(container.ActiveSelf());
  // One credit from zero is below the maximum again, so the nag has to come back.
  bets->ZeroBets();
  bets->BetOne();
  EXPECT_TRUE(container.ActiveSelf());
}

}  // namespace
