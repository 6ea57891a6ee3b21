#include "scenes/glm_spin_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "economy/credit_manager.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/sprite.h"
#include "poker/core/paytable.h"
#include "poker/core/paytable_controller.h"
#include "poker/games/reels/glm_paylines_renderer.h"
#include "poker/games/reels/glm_spin_audio.h"
#include "poker/games/reels/glm_spin_bonus_animation_manager.h"
#include "poker/games/reels/glm_spin_bonus_manager.h"
#include "poker/games/reels/glm_spin_segment_image.h"
#include "poker/games/reels/line_bet_manager.h"
#include "poker/games/reels/spin_dealer.h"
#include "poker/games/reels/spin_hand.h"
#include "poker/games/reels/spin_hand_interface.h"
#include "poker/games/reels/spin_reel.h"
#include "poker/round/bet_button.h"
#include "poker/round/game_interface.h"
#include "poker/round/hold.h"
#include "poker/round/idle.h"
#include "poker/round/rollup.h"
#include "poker/round/state_manager.h"
#include "poker/round/swipeable_cards.h"
#include "scenes/built_screen_test_fixture.h"
#include "shell/audio_controller.h"

namespace {

// The built Glintmark reel screen at ten lines, 5 a line and the full bonus bet.
class GLMSpinScreenTest : public BuiltScreenTest {
protected:
  void SetUp() override {
    PanelTest::SetUp();
    ResetBuiltScreen();
    GLMSpinBonusManager::ResetForTests();
    GLMSpinBonusAnimationManager::ResetForTests();
    OpenScreen("GLMSpin", 5);
    ASSERT_NE(GLMSpinBonusManager::Instance(), nullptr);
    LineBetManager& bets = *LineBetManager::_instance();
    while (bets.LinesBet() < 10) bets.IncrementLines();
    while (bets.GetBonusBetForHand(0) < 5) bets.IncrementBonusBet(0, 1);
    Run(0.2f);
  }
  void TearDown() override {
    PanelTest::TearDown();
    ResetBuiltScreen();
    GLMSpinBonusManager::ResetForTests();
    GLMSpinBonusAnimationManager::ResetForTests();
  }

  static SpinHand& MainHand() { return *dynamic_cast<SpinHand*>(SpinDealer::_instance()->hands.front()); }
  template <typename T>
  static bool In() {
    return dynamic_cast<T*>(StateManager::_instance()->ActiveState()) != nullptr;
  }
  template <typename T>
  static bool RunUntil(float dt = 0.05f) {
    for (int frame = 0; frame < 4000; ++frame) {
      if (In<T>()) return true;
      Frame(dt);
    }
    return In<T>();
  }
  // Plays plain rounds until a deal draws a multiplier; stops one frame into that deal.
  static bool DealUntilBonus() {
    for (int round = 0; round < 200; ++round) {
      GameInterface::_instance()->DealPressed();
      Frame(0.016f);
      if (GLMSpinBonusManager::BonusActive()) return true;
      if (!RunUntil<Hold>()) return false;
      Run(0.1f);
      GameInterface::_instance()->DrawPressed();
      if (!RunUntil<Idle>()) return false;
    }
    return false;
  }
  static bool HoldingEnabled() {
    const auto* view = MainHand().View();
    return view && view->swipeableCardsArea && view->swipeableCardsArea->SwipingEnabled;
  }
  // Some strip image of the main segment's reel shows that segment.
  static bool MainSegmentShown() {
    const SpinReel& reel = *MainHand().View()->Reels[static_cast<std::size_t>(GLMSpinBonusManager::ActiveBonusSpriteIndex())];
    const auto images = reel.Object().GetComponentsInChildren<GLMSpinSegmentImage>();
    return std::any_of(images.begin(), images.end(), [](const GLMSpinSegmentImage* image) {
      return image->sprite == GLMSpinBonusManager::Instance()->bonusSegmentSprites[1];
    });
  }
};

TEST(GLMSpinBonusManagerTest, MultipliersMapToTheirFaceIndexAndOthersAreStoredWithAWarning) {
  const std::pair<int, int> cases[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {8, 5}, {10, 6}};
  for (const auto& [multiplier, index] : cases) EXPECT_EQ(GLMSpinBonusManager::ConvertMultiplierToIndex(multiplier), index);
  engine::LogCapture log;
  GLMSpinBonusManager::SetCurrentMultiplier(6);
  EXPECT_EQ(GLMSpinBonusManager::CurrentMultiplier(), 6);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Not a valid multiplier value, set anyway"));
  EXPECT_EQ(GLMSpinBonusManager::ReturnCurrentMultiplierAsIndex(), 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No index for multiplier: 6"));
  GLMSpinBonusManager::ResetForTests();
}

TEST(GLMPaylinesRendererTest, ThePanelLineShowsTheMultiplicationAboveOne) {
  EXPECT_EQ(GLMPaylinesRenderer::PanelText(EvalType::TwoPair, 40, 8), "2 Pair PAYS 5 X 8 = 40");
  EXPECT_EQ(GLMPaylinesRenderer::PanelText(EvalType::TwoPair, 40, 1), "2 Pair PAYS 40");
}

// One press of BONUS buys the whole bonus bet and the next takes it off: no part of it, which
// would buy the same multiplier odds for less.
TEST_F(GLMSpinScreenTest, TheBonusButtonAddsOrRemovesTheWholeBonusBet) {
  LineBetManager& bets = *LineBetManager::_instance();
  while (bets.GetBonusBetForHand(0) > 0) bets.IncrementBonusBet(0, 5);
  ASSERT_EQ(bets.GetTotalBet(), 50);
  engine::SceneObject* bonus = engine::SceneManager::Instance().ActiveScene().Find("BonusBetButton");
  ASSERT_NE(bonus, nullptr);
  for (const int expected : {5, 0, 5}) {
    bonus->GetComponent<BetButton>()->Pressed();
    EXPECT_EQ(bets.GetBonusBetForHand(0), expected);
    EXPECT_EQ(bets.GetTotalBet(), 10 * (5 + expected));
  }
}

// The first reel never carries the main segment; the reels before it show segment 0, after it
// segment 2. Without the bonus bet no multiplier is ever drawn.
TEST_F(GLMSpinScreenTest, TheMainSegmentLiesOnReelsOneToFourWithTheOthersInOrder) {
  GLMSpinBonusManager& manager = *GLMSpinBonusManager::Instance();
  // Three pictures told apart, whatever the screen shows either side of the logo.
  manager.bonusSegmentSprites = {engine::Sprite::Named("before"), engine::Sprite::Named("main"),
                                 engine::Sprite::Named("after")};
  std::set<int> mains;
  for (int draw = 0; draw < 3000; ++draw) {
    manager.SetMultiplier();
    if (!GLMSpinBonusManager::BonusActive()) continue;
    const int main = GLMSpinBonusManager::ActiveBonusSpriteIndex();
    mains.insert(main);
    for (int reel = 0; reel < 5; ++reel) {
      const std::size_t expected = reel < main ? 0u : reel == main ? 1u : 2u;
      EXPECT_EQ(manager.ReturnBonusSprite(reel), manager.bonusSegmentSprites[expected]) << reel << " main " << main;
    }
  }
  EXPECT_EQ(mains, (std::set<int>{1, 2, 3, 4}));

  LineBetManager& bets = *LineBetManager::_instance();
  bets.BonusBets = {0};
  for (int draw = 0; draw < 3000; ++draw) {
    manager.SetMultiplier();
    ASSERT_EQ(GLMSpinBonusManager::CurrentMultiplier(), 1);
  }
}

// In a bonus round holding waits for the animation, the masked strip images show their faces at
// its end, and every winning line pays the multiplier times its maximum-bet pay.
TEST_F(GLMSpinScreenTest, ABonusRoundHoldsAfterTheAnimationAndPaysEveryLineAtTheMultiplier) {
  ASSERT_TRUE(DealUntilBonus());
  const int multiplier = GLMSpinBonusManager::CurrentMultiplier();
  ASSERT_TRUE(RunUntil<Hold>());
  Frame(0.016f);
  EXPECT_TRUE(GLMSpinBonusAnimationManager::IsAnimating());
  EXPECT_FALSE(HoldingEnabled());
  EXPECT_TRUE(MainSegmentShown());
  while (GLMSpinBonusAnimationManager::IsAnimating()) Frame(0.05f);
  Frame(0.016f);
  EXPECT_TRUE(HoldingEnabled());
  EXPECT_FALSE(MainSegmentShown());

  GameInterface::_instance()->DrawPressed();
  ASSERT_TRUE(RunUntil<States::Rollup>());
  const Paytable& paytable = *PaytableController::Active();
  std::int64_t total = 0;
  for (const PaylineWinInfo& win : MainHand().GetWinInfos()) {
    EXPECT_EQ(win.wins, paytable.CalculateWin(win.eval, true) * multiplier) << win.paylineIndex;
    total += win.wins;
  }
  EXPECT_EQ(MainHand().Win(), total);
}

// The fast phase steps through the logo's faces 0.1 s apart, then 0.11, then 0.121, while the
// roll-up clip plays.
TEST_F(GLMSpinScreenTest, TheFastPhaseWaitsGrowByATenthEachPass) {
  AudioController::Get<GLMSpinAudio>()->bonusMultiplierRollup = Clip("rollup", 4.0f);
  ASSERT_TRUE(DealUntilBonus());
  ASSERT_TRUE(RunUntil<Hold>(0.002f));
  const auto& images = GLMSpinBonusAnimationManager::Instance()->_multiplierImages;
  std::vector<float> changes;
  int lit = -1;
  float clock = 0.0f;
  while (changes.size() < 19 && clock < 10.0f) {
    Frame(0.002f);
    clock += 0.002f;
    // Once stepping, exactly one face is white.
    const auto white = std::count_if(images.begin(), images.end(),
                                     [](const engine::Image* image) { return image->color == engine::Color::White(); });
    if (white != 1) continue;
    const int now = static_cast<int>(std::find_if(images.begin(), images.end(), [](const engine::Image* image) {
                                       return image->color == engine::Color::White();
                                     }) - images.begin());
    if (now != lit) {
      lit = now;
      changes.push_back(clock);
    }
  }
  ASSERT_EQ(changes.size(), 19u);
  const float expected[] = {0.1f, 0.11f, 0.121f};
  for (std::size_t step = 1; step < 18; ++step)
    EXPECT_NEAR(changes[step] - changes[step - 1], expected[step / 6], 0.0045f) << step;
}

// A dealt top award in a bonus round: the deal completes into the Hold state, and only when the
// animation has ended are the cards held and every line paid at the multiplier, without a count-up.
TEST_F(GLMSpinScreenTest, ADealtTopAwardInABonusRoundWaitsForTheAnimation) {
  ASSERT_TRUE(DealUntilBonus());
  const int multiplier = GLMSpinBonusManager::CurrentMultiplier();
  SpinHand& main = MainHand();
  std::vector<CardPtr> cards;
  while (!main.Pack->Cards().empty()) cards.push_back(main.Pack->Deal());
  const std::vector<int> royal{8, 9, 10, 11, 12};
  std::stable_partition(cards.begin(), cards.end(), [&](const CardPtr& card) {
    return std::find(royal.begin(), royal.end(), card->Eval) != royal.end();
  });
  main.Pack = std::make_unique<Pack>(cards);
  ASSERT_TRUE(RunUntil<Hold>());
  Frame(0.016f);
  EXPECT_TRUE(GLMSpinBonusAnimationManager::IsAnimating());
  EXPECT_FALSE(main.Cards[0]->Held);
  const std::int64_t coins = CreditManager::Credits();
  while (GLMSpinBonusAnimationManager::IsAnimating()) {
    EXPECT_TRUE(In<Hold>());
    EXPECT_EQ(CreditManager::Credits(), coins);
    Frame(0.05f);
  }
  Frame(0.016f);
  EXPECT_TRUE(In<States::Rollup>());
  for (const CardPtr& card : main.Cards) EXPECT_TRUE(card->Held);
  const int royalPay = PaytableController::Active()->CalculateWin(EvalType::RoyalFlush, true);
  EXPECT_EQ(main.Win(), 10 * royalPay * multiplier);
  Run(1.0f);
  EXPECT_GE(CreditManager::Credits(), coins + 10 * royalPay * multiplier);
}

}  // namespace
