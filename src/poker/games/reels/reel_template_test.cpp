#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/ui_test_fixture.h"
#include "poker/core/card.h"
#include "poker/core/card_sprite_binding.h"
#include "poker/games/reels/st_interface_manager.h"
#include "poker/games/reels/st_reels_manager.h"
#include "poker/games/reels/st_segment.h"
#include "poker/games/reels/st_slot_system_manager.h"
#include "poker/round/dealer.h"
#include "poker/round/game_interface.h"
#include "poker/round/hand.h"

namespace {

using engine::SceneObject;

constexpr float kCardHeight = 100.0f;
constexpr int kReels = 5;
constexpr int kSegments = 3;

std::string FaceName(int eval) { return Card(eval).ToString(); }

// A 5 x 3 grid of extended segments, each a strip of three 100-high images, on the extended
// managers, with a dealer of three hands and the 52 faces named after their cards.
class ReelTemplateTest : public engine::UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    ResetInstances();
    SceneObject& canvas = MakeCanvas();
    auto& binding = canvas.AddComponent<CardSpriteBinding>();
    settings_ = &canvas.AddComponent<STInterfaceManager>();
    for (int eval = 0; eval < 52; ++eval) {
      const Card card(eval);
      binding.spritePairs.push_back({card.Rank, card.Suit, engine::Sprite::Named(FaceName(eval)), nullptr, nullptr, nullptr});
      settings_->symbolSprites.push_back(binding.spritePairs.back().sprite);
    }
    settings_->reelSpinSpeed = kCardHeight / 3.0f;
    settings_->reelSpinTime = 1.0f;
    settings_->reelStopTime = 0.4f;
    settings_->delayedReelSpinUpTime = 0.1f;
    settings_->delayedReelSpinDownTime = 0.15f;
    manager_ = &canvas.AddComponent<STExtendedReelManager>();
    system_ = &canvas.AddComponent<STExtendedSystemManager>();
    for (int r = 0; r < kReels; ++r) {
      SceneObject& reelObject = engine::AddUiChild(canvas, "Reel" + std::to_string(r));
      auto& reel = reelObject.AddComponent<STReel>();
      reel.reel = r;
      for (int s = 0; s < kSegments; ++s) {
        SceneObject& segmentObject = engine::AddUiChild(reelObject, "Segment" + std::to_string(s));
        for (int j = 0; j < STSegment::kSlots; ++j) {
          SceneObject& image = engine::AddUiChild(segmentObject, "Card" + std::to_string(j));
          engine::UiRect(image).SetSizeDelta({70.0f, kCardHeight});
          engine::UiRect(image).SetLocalPosition({0.0f, kCardHeight * static_cast<float>(1 - j), 0.0f});
          image.AddComponent<engine::Image>().sprite = engine::Sprite::Named("back");
        }
        reel.segments.push_back(&segmentObject.AddComponent<STExtendedSegment>());
      }
      manager_->reels.push_back(&reel);
    }
    SceneObject& round = ActiveScene().CreateObject("Round");
    dealer_ = &round.AddComponent<Dealer>();
    for (int h = 0; h < 3; ++h) {
      auto& hand = round.AddChild("Hand" + std::to_string(h)).AddComponent<Hands::Hand>();
      hand.Initialise(h);
      dealer_->hands.push_back(&hand);
    }
    Frames(1);
    // Hand h holds cards 10 h .. 10 h + 4.
    for (Hands::Hand* hand : dealer_->hands) {
      hand->Cards.clear();
      for (int c = 0; c < 5; ++c) hand->Cards.push_back(std::make_shared<Card>(10 * hand->Index + c));
    }
    stops_ = STReelsManager::spinStop.Subscribe([this] { ++stopCount_; });
  }
  void TearDown() override {
    stops_.Reset();
    UiTest::TearDown();
    ResetInstances();
  }
  static void ResetInstances() {
    STReelsManager::ResetInstance();
    STSlotSystemManager::ResetInstance();
    STInterfaceManager::ResetInstance();
    STReel::ResetInstance();
  }

  STSegment& Segment(int reel, int segment) const {
    return *manager_->reels[static_cast<std::size_t>(reel)]->segments[static_cast<std::size_t>(segment)];
  }
  std::string Visible(int reel, int segment) const {
    const engine::Image* image = Segment(reel, segment).GetCardShowingAt(1);
    return image ? image->SpriteName() : "";
  }
  // Every image of the segment rests on its slot's place.
  bool AtRest(int reel, int segment) const {
    const STSegment& one = Segment(reel, segment);
    for (int slot = 0; slot < STSegment::kSlots; ++slot)
      if (one.GetCardShowingAt(slot)->Object().Rect()->LocalPosition().y != one.CardTargetY[static_cast<std::size_t>(slot)])
        return false;
    return true;
  }
  // Frames until spinStop; -1 when it has not come after the limit.
  int FramesToStop(int limit = 600) {
    for (int frame = 1; frame <= limit; ++frame) {
      Frames(1);
      if (stopCount_ > 0) return frame;
    }
    return -1;
  }
  void Hold(int card) { dealer_->hands.front()->Cards[static_cast<std::size_t>(card)]->Held = true; }

  STInterfaceManager* settings_ = nullptr;
  STExtendedReelManager* manager_ = nullptr;
  STExtendedSystemManager* system_ = nullptr;
  Dealer* dealer_ = nullptr;
  engine::Subscription stops_;
  int stopCount_ = 0;
};

TEST_F(ReelTemplateTest, HandsZeroOneTwoFillRowsOneTwoZeroAndAFourthHandHasNoRow) {
  EXPECT_EQ(system_->GetSymbolMap().GetReelDimension(), kReels);
  EXPECT_EQ(system_->GetSymbolMap().GetSegmentDimension(), kSegments);
  auto& extra = dealer_->Object().AddChild("Hand3").AddComponent<Hands::Hand>();
  extra.Initialise(3);
  extra.Cards.push_back(std::make_shared<Card>(51));
  std::vector<Hands::Hand*> hands = dealer_->hands;
  hands.push_back(&extra);
  engine::LogCapture log;
  system_->SetSymbolMap(hands);

  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "3 not defined"));
  const std::vector<std::vector<int>> table = system_->GetSymbolTable();
  ASSERT_EQ(table.size(), 5u);
  EXPECT_EQ(table[1], (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(table[2], (std::vector<int>{10, 11, 12, 13, 14}));
  EXPECT_EQ(table[0], (std::vector<int>{20, 21, 22, 23, 24}));
  EXPECT_TRUE(table[3].empty());
  EXPECT_TRUE(table[4].empty());
  EXPECT_TRUE(system_->GetSymbolRow(7).empty());
  EXPECT_EQ(system_->GetSymbolRow(2), table[2]);
}

// The extended cycle lands every row on its own hand's card, the held reels never move, and the
// end is announced once.
TEST_F(ReelTemplateTest, TheRoundsCycleLandsEachRowOnItsHandAndKeepsHeldReelsStill) {
  for (const bool delayed : {false, true}) {
    SCOPED_TRACE(delayed);
    settings_->delayedReelSpin = delayed;
    stopCount_ = 0;
    Hold(1);
    Hold(3);
    system_->SetSymbolMap(dealer_->hands);
    const std::string heldFace = Visible(1, 1);
    manager_->SpinReels();
    int frames = 0;
    bool heldMoved = false;
    for (; frames < 600 && stopCount_ == 0; ++frames) {
      Frames(1);
      for (int s = 0; s < kSegments; ++s) heldMoved = heldMoved || !AtRest(1, s) || !AtRest(3, s);
      heldMoved = heldMoved || Visible(1, 1) != heldFace;
    }
    ASSERT_EQ(stopCount_, 1);
    EXPECT_GT(frames, 60);
    EXPECT_FALSE(heldMoved);
    for (int r : {0, 2, 4}) {
      EXPECT_EQ(Visible(r, 1), FaceName(r)) << r;
      EXPECT_EQ(Visible(r, 2), FaceName(10 + r)) << r;
      EXPECT_EQ(Visible(r, 0), FaceName(20 + r)) << r;
      for (int s = 0; s < kSegments; ++s) EXPECT_TRUE(AtRest(r, s)) << r << "," << s;
    }
    EXPECT_FALSE(manager_->AreReelsSpinning());
    Frames(30);
    EXPECT_EQ(stopCount_, 1);
    for (Hands::Hand* hand : dealer_->hands)
      for (const CardPtr& card : hand->Cards) card->Held = false;
  }
}

// The final face wins over the map's target: a map that disagrees with the hands still shows
// the hands' cards.
TEST_F(ReelTemplateTest, AnExtendedSegmentLandsOnItsFinalFaceNotOnTheMapsTarget) {
  for (int r = 0; r < kReels; ++r)
    for (int s = 0; s < kSegments; ++s) system_->symbolMap.SetSymbol(STSymbol(51), r, s);
  manager_->SpinReels();
  ASSERT_GT(FramesToStop(), 0);
  for (int r = 0; r < kReels; ++r) EXPECT_EQ(Visible(r, 1), FaceName(r)) << r;
}

// Turbo: every reel placed at once (no free spin, no least time), and the stop still comes once.
TEST_F(ReelTemplateTest, TurboPlacesTheMapsCardsAtOnce) {
  SceneObject& panelObject = ActiveScene().CreateObject("Panel");
  auto& panel = panelObject.AddComponent<GameInterface>();
  panel.timeBetweenCards = {0.0f};
  Frames(30);  // past one stop time, so the placing stop completes at once
  system_->SetSymbolMap(dealer_->hands);
  manager_->SpinReels();
  for (int r = 0; r < kReels; ++r)
    for (int s = 0; s < kSegments; ++s) EXPECT_FALSE(Segment(r, s).ContinuousSpinning());
  EXPECT_LE(FramesToStop(), 3);
  for (int r = 0; r < kReels; ++r) {
    EXPECT_EQ(Visible(r, 1), FaceName(r));
    EXPECT_EQ(Visible(r, 0), FaceName(20 + r));
  }
  Frames(10);
  EXPECT_EQ(stopCount_, 1);
}

TEST_F(ReelTemplateTest, AllFiveHeldSpinsNothingAndStopsAtOnce) {
  for (int c = 0; c < 5; ++c) Hold(c);
  manager_->SpinReels();
  EXPECT_FALSE(manager_->AreReelsSpinning());
  EXPECT_EQ(FramesToStop(), 1);
}

// Skipping ends the least spin time and drops the remaining pauses of a delayed cycle.
TEST_F(ReelTemplateTest, SkippingEndsTheSpinEarly) {
  settings_->delayedReelSpin = true;
  system_->SetSymbolMap(dealer_->hands);
  manager_->SpinReels();
  Frames(40);
  manager_->SkipReelsSpinEarly();
  const int frames = FramesToStop();
  // The full cycle would take 0.4 s of up pauses, 1 s of spin and 0.75 s of down pauses more.
  ASSERT_GT(frames, 0);
  EXPECT_LT(frames, 40);
  for (int r = 0; r < kReels; ++r) EXPECT_EQ(Visible(r, 1), FaceName(r));
}

// A plain segment lands on its target; stacked below the top one it feeds in the top one's cards.
TEST_F(ReelTemplateTest, APlainSegmentLandsOnItsTargetAndCopiesTheSegmentAbove) {
  SceneObject& reelObject = engine::AddUiChild(manager_->Object(), "PlainReel");
  auto& reel = reelObject.AddComponent<STReel>();
  for (int s = 0; s < 2; ++s) {
    SceneObject& segmentObject = engine::AddUiChild(reelObject, "PlainSegment" + std::to_string(s));
    for (int j = 0; j < STSegment::kSlots; ++j) {
      SceneObject& image = engine::AddUiChild(segmentObject, "Card" + std::to_string(j));
      engine::UiRect(image).SetSizeDelta({70.0f, kCardHeight});
      engine::UiRect(image).SetLocalPosition({0.0f, kCardHeight * static_cast<float>(1 - j), 0.0f});
      image.AddComponent<engine::Image>();
    }
    reel.segments.push_back(&segmentObject.AddComponent<STSegment>());
  }
  Frames(1);
  STSegment& top = *reel.segments[0];
  STSegment& below = *reel.segments[1];
  top.Spin(STSymbol(7));
  below.Spin(STSymbol(8));
  // The bottom segment moves first: it takes the card that entered the top one a wrap before,
  // which the top one now shows.
  for (int frame = 0; frame < 30; ++frame) {
    Frames(1);
    EXPECT_EQ(below.GetCardShowingAt(0)->sprite, top.GetCardShowingAt(1)->sprite) << frame;
  }
  EXPECT_NE(below.GetCardShowingAt(0)->sprite, nullptr);
  reel.StopReel();
  for (int frame = 0; frame < 60 && reel.IsSpinning(); ++frame) Frames(1);
  EXPECT_FALSE(reel.IsSpinning());
  EXPECT_EQ(top.GetCardShowingAt(1)->SpriteName(), FaceName(7));
  EXPECT_EQ(below.GetCardShowingAt(1)->SpriteName(), FaceName(8));
  for (const STSegment* one : {&top, &below})
    for (int slot = 0; slot < STSegment::kSlots; ++slot)
      EXPECT_EQ(one->GetCardShowingAt(slot)->Object().Rect()->LocalPosition().y, one->CardTargetY[static_cast<std::size_t>(slot)]);
}

// The middle row spins alone, held reels included, and lands on the first hand; the rows above
// and below never move.
TEST_F(ReelTemplateTest, TheMiddleRowSpinsAloneAndLandsOnTheFirstHand) {
  Hold(2);
  system_->SetSymbolMap(dealer_->hands);
  manager_->SpinMiddleRow();
  bool othersMoved = false;
  bool heldSpun = false;
  for (int frame = 0; frame < 600 && stopCount_ == 0; ++frame) {
    Frames(1);
    heldSpun = heldSpun || Segment(2, 1).IsSpinning();
    for (int r = 0; r < kReels; ++r) othersMoved = othersMoved || !AtRest(r, 0) || !AtRest(r, 2);
  }
  ASSERT_EQ(stopCount_, 1);
  EXPECT_TRUE(heldSpun);
  EXPECT_FALSE(othersMoved);
  for (int r = 0; r < kReels; ++r) {
    EXPECT_EQ(Visible(r, 1), FaceName(r)) << r;
    EXPECT_TRUE(AtRest(r, 1)) << r;
  }
}

TEST_F(ReelTemplateTest, SetSpecificSymbolChangesTheVisibleCardOfTheHandsRow) {
  manager_->SetSpecificSymbol(1, 3, STSymbol(44));
  EXPECT_EQ(Visible(3, 2), FaceName(44));
  manager_->SetCardBack(1, 3);
  EXPECT_EQ(Visible(3, 2), "back");
}

}  // namespace
