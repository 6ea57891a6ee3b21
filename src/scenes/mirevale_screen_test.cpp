/*
 * Plays whole rounds on the built bonus-card screen and checks the cards, the log and the reel
 * pictures. The fixture opens the screen, makes the bonus certain and steps frames until the bonus
 * map is ready, so a test can deal at once. Tests press deal and draw through GameInterface, then
 * use RunUntil to step frames until the state they need is active. Singletons carry the shared
 * state, so the screen is reset both before and after a test.
 */
#include "scenes/mirevale_screen.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <chrono>

#include <set>
#include <vector>

#include "economy/credit_manager.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene_manager.h"
#include "poker/core/paytable_controller.h"
#include "poker/games/reels/line_bet_manager.h"
#include "poker/games/reels/mirevale_bonus_behaviour.h"
#include "poker/games/reels/mirevale_dealer.h"
#include "poker/games/reels/mirevale_hand.h"
#include "poker/games/reels/mirevale_paytable.h"
#include "poker/games/reels/mirevale_views.h"
#include "poker/games/reels/spin_reel_single_segment.h"
#include "poker/games/reels/spin_segment.h"
#include "poker/round/game_interface.h"
#include "poker/round/hand_interface.h"
#include "poker/round/idle.h"
#include "poker/round/state_manager.h"
#include "scenes/built_screen_test_fixture.h"

namespace {

// The bonus-card screen at the maximum bet, its bonus made certain, once its map has loaded.
class MirevaleScreenTest : public BuiltScreenTest {
protected:
  void SetUp() override {
    PanelTest::SetUp();
    ResetBuiltScreen();
    OpenScreen("SpinMirevale", 23, 100000000);
    ASSERT_NE(MirevaleDealer::_instance(), nullptr);
    // The trigger compares r in 0..999 with this weight, so 999 accepts any r. All paytables are
    // changed, which keeps the bonus certain whichever one is in use.
    for (const GameTypeConfig& type : PaytableController::Instance()->gameConfigs)
      for (Paytable* paytable : type.paytables) dynamic_cast<MirevalePaytable&>(*paytable).MirevaleActiveWeight = 999;
    LineBetManager::_instance()->SetMaxBet();
    const MirevaleBonusBehaviour& bonus = *MirevaleBonusBehaviour::_instance();
    // The map loads on a worker thread; a loaded machine can take seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Frames are stepped while waiting so the main thread can pick up the loaded map, and the
    // short sleep leaves time for the worker. After the deadline the loop just ends, and the
    // assertion below reports the failure.
    while (!bonus.Ready() && std::chrono::steady_clock::now() < deadline) {
      Frame();
      usleep(2000);
    }
    ASSERT_TRUE(bonus.Ready());
  }
  void TearDown() override {
    PanelTest::TearDown();
    ResetBuiltScreen();
  }
  static MirevaleDealer& TheDealer() { return *MirevaleDealer::_instance(); }
  static MirevaleHand& HandAt(int i) { return *dynamic_cast<MirevaleHand*>(TheDealer().hands[static_cast<std::size_t>(i)]); }
  template <typename T>
  static bool In() {
    return dynamic_cast<T*>(StateManager::_instance()->ActiveState()) != nullptr;
  }
  template <typename T>
  static bool RunUntil() {
    // Allows 1200 frames of 0.05 s, which is 60 s of game time. The state is tested before a frame
    // is stepped, so a state that is already active returns at once.
    for (int frame = 0; frame < 1200; ++frame) {
      if (In<T>()) return true;
      Frame(0.05f);
    }
    return In<T>();
  }
  // No card code twice among a hand's cards, its grid and its deck, and every code once in all.
  static void ExpectNoCardInTwoPlaces(int h) {
    MirevaleHand& hand = HandAt(h);
    // Hands, grid and deck may share one Card object, which counts once by its address. Two
    // different objects with the same Eval give that code a count of 2 and fail.
    std::set<const Card*> objects;
    std::multiset<int> codes;
    auto count = [&](const CardPtr& card) {
      if (card && objects.insert(card.get()).second) codes.insert(card->Eval);
    };
    for (const CardPtr& card : hand.Cards) count(card);
    for (const auto& row : hand.SpinCards())
      for (const CardPtr& card : row) count(card);
    for (const CardPtr& card : hand.GetActivePack()->Cards()) count(card);
    for (int code : codes) EXPECT_EQ(codes.count(code), 1u) << "hand " << h << " card " << code;
  }
};

TEST_F(MirevaleScreenTest, TriggeredRoundsWithExchangesNeverPutTwoEqualCardsInPlay) {
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE(round);
    GameInterface::_instance()->DealPressed();
    // Hold is asked for first because Idle might still be the active state right after the press.
    // A round that ends on the deal uses up the wait for Hold, and then the Idle check succeeds at
    // once.
    ASSERT_TRUE(RunUntil<MirevaleHold>() || RunUntil<Idle>());
    if (In<Idle>()) continue;  // a dealt top award
    ASSERT_TRUE(MirevaleBonusBehaviour::_instance()->MirevaleActive());
    // Every fourth round holds reel 4 before the exchanges, so both held and unheld bonus cards
    // are covered.
    if (round % 4 == 0) static_cast<Hands::Hand&>(HandAt(0)).Interface->OnHoldStateChanged(4, true);
    // Makes 0 to 6 exchanges, forward in odd rounds and back in even ones: round 8 steps back
    // once, round 9 steps forward twice.
    for (int press = 0; press < round % 7; ++press) TheDealer().SetMirevale(round % 2 ? 1 : -1);
    for (int h = 0; h < 3; ++h) {
      // An exchange has to reach all three hands, so their fifth cards must still be equal.
      EXPECT_EQ(HandAt(h).Cards[4]->Eval, HandAt(0).Cards[4]->Eval);
      ExpectNoCardInTwoPlaces(h);
    }
    GameInterface::_instance()->DrawPressed();
    ASSERT_TRUE(RunUntil<Idle>());
    for (int h = 0; h < 3; ++h) ExpectNoCardInTwoPlaces(h);
  }
}

// Without a map (a paytable whose map never came) the round deals without the bonus instead of
// waiting in the deal, and says so once.
TEST_F(MirevaleScreenTest, WithoutAMapTheRoundDealsWithoutTheBonus) {
  MirevaleBonusBehaviour::_instance()->OnPaytableChanged(nullptr);
  ASSERT_FALSE(MirevaleBonusBehaviour::_instance()->Ready());
  engine::LogCapture log;
  // Two rounds are needed: a single warning after both shows that the second deal does not repeat
  // it.
  for (int round = 0; round < 2; ++round) {
    GameInterface::_instance()->DealPressed();
    ASSERT_TRUE(RunUntil<MirevaleHold>() || RunUntil<Idle>());
    EXPECT_FALSE(MirevaleBonusBehaviour::_instance()->MirevaleActive());
    if (In<MirevaleHold>()) {
      GameInterface::_instance()->DrawPressed();
      ASSERT_TRUE(RunUntil<Idle>());
    }
  }
  int warnings = 0;
  for (const auto& entry : log.Entries())
    if (entry.message.find("Bonus card map not loaded") != std::string::npos) ++warnings;
  EXPECT_EQ(warnings, 1);
}

// The screen's own binding gives the placeholder the bonus picture, so reel 4 spins it in
// instead of the face the placeholder's empty card value would name (the two of spades).
TEST_F(MirevaleScreenTest, ThePlaceholderSpinsInWithTheBonusPicture) {
  ASSERT_NE(dynamic_cast<const MirevaleCardSpriteBinding*>(CardSpriteBinding::_instance()), nullptr);
  GameInterface::_instance()->DealPressed();
  bool shown = false;
  // Steps of 0.02 s, finer than RunUntil's, sample the segments while they are still spinning. The
  // limit of 400 frames is 8 s.
  for (int frame = 0; frame < 400 && !In<MirevaleHold>(); ++frame) {
    Frame(0.02f);
    for (int h = 0; h < 3; ++h) {
      const auto* display = dynamic_cast<const SpinHandInterface*>(static_cast<Hands::Hand&>(HandAt(h)).Interface);
      ASSERT_NE(display, nullptr);
      const auto* reel = dynamic_cast<const SpinReelSingleSegment*>(display->Reels[4]);
      ASSERT_NE(reel, nullptr);
      for (int slot = 0; slot < reel->Segment->SlotCount(); ++slot) {
        const SpinSegmentImage* image = reel->Segment->ImageAt(slot);
        // Seeing the picture on the main hand is recorded apart from the check below, which runs
        // just when a placeholder is found and would pass unnoticed if none ever appeared.
        if (h == 0 && image->sprite && image->sprite->name == "bonus_card") shown = true;
        if (dynamic_cast<const MirevaleCard*>(image->ShownCard().get())) {
          EXPECT_EQ(image->SpriteName(), "bonus_card");
        }
      }
    }
  }
  ASSERT_TRUE(In<MirevaleHold>());
  EXPECT_TRUE(shown);
}

}  // namespace
