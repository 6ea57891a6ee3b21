/*
 * Checks the rules of the wheel bonus without loading a game scene: the weighted prize table,
 * which hands and pay rows can start the wheel, and how the two wheels turn, stop and skip. The
 * fixture resets the engine, the tweens and the paytable controller around each test, and the
 * tests build just the objects they need. Time moves only when Frame steps the engine, so the spin
 * tests have exact durations.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "economy/skip_button.h"
#include "engine/button.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/rect_transform.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/tween.h"
#include "poker/core/card.h"
#include "poker/core/game_type_config.h"
#include "poker/core/paytable.h"
#include "poker/core/paytable_controller.h"
#include "poker/core/paytable_values.h"
#include "poker/games/reels/pellmire_bonus_manager.h"
#include "poker/games/reels/pellmire_wheel.h"
#include "poker/games/reels/wheel_weights.h"
#include "poker/round/hand.h"

namespace {

CardPtr C(Card::Ranks rank, Card::Suits suit) { return std::make_shared<Card>(rank, suit); }

class PellmireRulesTest : public ::testing::Test {
protected:
  // Tweens and the active paytable live in singletons, so they are reset before a test as well as
  // after it.
  void SetUp() override {
    engine::Engine::Reset();
    engine::TweenManager::Reset();
    engine::Log::SetConsoleEnabled(false);
    PaytableController::ResetInstance();
  }
  void TearDown() override {
    engine::Engine::Reset();
    engine::TweenManager::Reset();
    PaytableController::ResetInstance();
  }
  // Makes a paytable of that family the active one.
  void UsePaytable(Paytable::Family family) {
    engine::SceneObject& object = engine::CreateObject("Paytables");
    auto& paytable = object.AddChild("Paytable").AddComponent<Paytable>();
    ASSERT_TRUE(PaytableValues::FillPaytable(paytable, family));
    auto& controller = object.AddComponent<PaytableController>();
    // The controller gets a single configuration with a single paytable, so SetDefault has nothing
    // else to choose. The assertion after it compares addresses, not just the family.
    controller.gameConfigs = {GameTypeConfig{paytable.familyType, {&paytable}}};
    controller.SetDefault();
    ASSERT_EQ(PaytableController::Active(), &paytable);
  }
  Hands::Hand& NewHand() { return engine::CreateObject("Hand").AddComponent<Hands::Hand>(); }
  static void Frame(float dt) { engine::Engine::Instance().Step(dt); }
};

TEST_F(PellmireRulesTest, SegmentsAreTheTableInWheelOrderAndAddUpTo154) {
  const std::array<int, 11> wins{400, 2000, 100, 500, 200, 1000, 150, 800, 250, 600, 300};
  // These add up to 26 + 3 + 5 + 22 + 18 + 9 + 8 + 9 + 26 + 7 + 21 = 154, the total checked below.
  const std::array<int, 11> weights{26, 3, 5, 22, 18, 9, 8, 9, 26, 7, 21};
  for (int i = 0; i < WheelWeights::kSegments; ++i) {
    const WheelSegmentInfo& row = WheelWeights::WheelWins()[static_cast<std::size_t>(i)];
    EXPECT_EQ(row.index, i);
    EXPECT_EQ(row.winValue, wins[static_cast<std::size_t>(i)]);
    EXPECT_EQ(row.weight, weights[static_cast<std::size_t>(i)]);
    EXPECT_EQ(WheelWeights::GetSpecificSegment(i)->winValue, wins[static_cast<std::size_t>(i)]);
  }
  EXPECT_EQ(WheelWeights::TotalWeight(), 154);
  // Index 11 is one past the last segment and has to give an empty result, not a wrapped or
  // clamped row.
  EXPECT_FALSE(WheelWeights::GetSpecificSegment(11).has_value());
}

TEST_F(PellmireRulesTest, EachDrawIsTheFirstRowWhoseWeightExceedsWhatIsLeft) {
  for (std::uint64_t seed = 1; seed <= 500; ++seed) {
    engine::Random::InitState(seed);
    int left = engine::Random::Range(0, 154);
    int expected = 0;
    // Walks the table, taking off the weight of each row passed. A draw of 30 leaves 4 after the
    // first row (26) and 1 after the second (3), which is below the third row's 5, so index 2 is
    // expected.
    while (left >= WheelWeights::WheelWins()[static_cast<std::size_t>(expected)].weight)
      left -= WheelWeights::WheelWins()[static_cast<std::size_t>(expected++)].weight;
    // Seeding again makes GetRandomSegment start from the same random number as the calculation
    // above. It must therefore take one number in the same range.
    engine::Random::InitState(seed);
    ASSERT_EQ(WheelWeights::GetRandomSegment()->index, expected) << "seed " << seed;
  }
}

TEST_F(PellmireRulesTest, DrawsFollowTheWeights) {
  engine::Random::InitState(62);
  // A multiple of the total weight gives whole expected counts, 400 times the weight: 10,400 for a
  // weight of 26 and 1,200 for a weight of 3.
  constexpr int draws = 154 * 400;
  std::array<int, 11> counts{};
  for (int i = 0; i < draws; ++i) ++counts[static_cast<std::size_t>(WheelWeights::GetRandomSegment()->index)];
  double chiSquare = 0;
  for (const WheelSegmentInfo& row : WheelWeights::WheelWins()) {
    const double expected = draws * row.weight / 154.0;
    const double off = counts[static_cast<std::size_t>(row.index)] - expected;
    // Dividing by the expected count puts rare and common rows on one scale; a miss of 100 adds
    // about 0.96 at 10,400 expected draws and 8.3 at 1,200.
    chiSquare += off * off / expected;
  }
  // Ten degrees of freedom: 29.59 is the 0.1% point.
  EXPECT_LT(chiSquare, 29.59);
}

// The cards themselves are counted by rank. A wild deuce does not stand in for the fourth card,
// four real deuces do count, and an empty slot is passed over.
TEST_F(PellmireRulesTest, OnlyFourNaturalCardsOfOneRankActivateTheWheel) {
  UsePaytable(Paytable::F9SF2);
  struct Case {
    const char* name;
    std::vector<CardPtr> cards;
    bool activates;
  };
  const std::vector<Case> cases = {
      {"four sevens", {C(Card::Seven, Card::Spades), C(Card::Seven, Card::Clubs), C(Card::Seven, Card::Hearts),
                       C(Card::Seven, Card::Diamonds), C(Card::Two, Card::Spades)}, true},
      {"three sevens and a wild deuce", {C(Card::Seven, Card::Spades), C(Card::Seven, Card::Clubs),
                                         C(Card::Seven, Card::Hearts), C(Card::Two, Card::Diamonds),
                                         C(Card::Nine, Card::Spades)}, false},
      {"four natural deuces", {C(Card::Two, Card::Spades), C(Card::Two, Card::Clubs), C(Card::Two, Card::Hearts),
                               C(Card::Two, Card::Diamonds), C(Card::Nine, Card::Spades)}, true},
      {"four with an empty slot", {C(Card::Ace, Card::Spades), C(Card::Ace, Card::Clubs), nullptr,
                                   C(Card::Ace, Card::Hearts), C(Card::Ace, Card::Diamonds)}, true},
      {"a full house", {C(Card::Seven, Card::Spades), C(Card::Seven, Card::Clubs), C(Card::Seven, Card::Hearts),
                        C(Card::Two, Card::Diamonds), C(Card::Two, Card::Spades)}, false},
  };
  for (const Case& c : cases) {
    Hands::Hand& hand = NewHand();
    // The cards are set without evaluating the hand, so the answer has to come from the cards and
    // not from a stored result.
    hand.Cards = c.cards;
    EXPECT_EQ(PellmireBonusManager::HandActivatesBonus(hand), c.activates) << c.name;
  }
}

TEST_F(PellmireRulesTest, AHandNotYetDealtIsNoFourOfAKind) {
  const Hands::Hand& hand = NewHand();
  ASSERT_EQ(hand.Cards.size(), 5u);
  // The slots are not null, so a count by rank sees five cards here and still must not find four
  // alike.
  ASSERT_NE(hand.Cards[0], nullptr) << "a new hand's slots hold placeholders";
  EXPECT_FALSE(PellmireBonusManager::HandActivatesBonus(hand));
}

TEST_F(PellmireRulesTest, PayRowsThatCanStartTheWheelFollowThePaytable) {
  using E = EvalType;
  struct Case {
    Paytable::Family family;
    std::vector<E> bonus;
  };
  const std::vector<E> all{E::RoyalFlush, E::StraightFlush, E::FourKind, E::FullHouse, E::Flush, E::FourAces,
                           E::Four234s, E::Four5thruKs, E::Four234s_A234Kicker, E::FourAces_234Kicker,
                           E::FourWilds, E::FourTwos_AceKicker, E::Four2thru10s, E::FiveKind_1Deuce,
                           E::FourKind_NoWild, E::FiveKind};
  // The same row can count in one family and not in another: FourKind starts the wheel under the
  // first and third but not under the second. FiveKind is in none of the lists.
  const std::vector<Case> cases = {
      {Paytable::F0SF0, {E::FourKind, E::FourAces, E::Four234s, E::Four5thruKs, E::Four234s_A234Kicker,
                         E::FourAces_234Kicker, E::Four2thru10s}},
      {Paytable::F9SF2, {E::FourWilds, E::FourTwos_AceKicker, E::FiveKind_1Deuce, E::FourKind_NoWild}},
      {Paytable::F10SF0, {E::FourKind, E::FourWilds, E::FourTwos_AceKicker, E::FiveKind_1Deuce, E::FourKind_NoWild}},
  };
  for (const Case& c : cases) {
    // Each case adds its own controller, so the one from the case before has to go first.
    PaytableController::ResetInstance();
    UsePaytable(c.family);
    // Goes through the full list and not just the expected rows, so a row wrongly accepted fails
    // as well as one wrongly refused.
    for (E eval : all) {
      const bool expected = std::find(c.bonus.begin(), c.bonus.end(), eval) != c.bonus.end();
      EXPECT_EQ(PellmireBonusManager::IsPotentialBonusEval(eval), expected)
          << Paytable::GetFamilyName(c.family) << " eval " << static_cast<int>(eval);
    }
  }
}

// A wheel of eleven segments on its own object, with a pointer and a skip button.
struct WheelParts {
  PellmireWheel_Portrait* wheel = nullptr;
  engine::SceneObject* firework = nullptr;
  engine::Button* skip = nullptr;
};

// Wires the wheel by hand, as scene data would. The disc carries the component and is also the
// part that turns; the pointer, firework and skip button hang on the root and so do not turn with
// it.
WheelParts NewPortraitWheel() {
  engine::SceneObject& root = engine::CreateObject("WheelRoot");
  engine::SceneObject& disc = engine::AddUiChild(root, "Wheel");
  auto& wheel = disc.AddComponent<PellmireWheel_Portrait>();
  wheel.wheel = &engine::UiRect(disc);
  wheel.numberSegments = 11;
  wheel.pointer = &engine::UiRect(engine::AddUiChild(root, "Pointer"));
  engine::SceneObject& firework = root.AddChild("Firework");
  wheel.firework = &firework;
  engine::SceneObject& skip = engine::AddUiChild(root, "Skip");
  wheel.skipBtn = &skip.AddComponent<engine::Button>();
  skip.AddComponent<SkipButton>();
  // Starts hidden, so a test that finds the button active knows that the spin showed it.
  skip.SetActive(false);
  return {&wheel, &firework, wheel.skipBtn};
}

TEST_F(PellmireRulesTest, TheLandscapeWheelStopsInTheMiddleOfItsSegmentAndShowsTheFirework) {
  engine::SceneObject& disc = engine::AddUiChild(engine::CreateObject("Root"), "Wheel");
  auto& wheel = disc.AddComponent<PellmireWheel>();
  wheel.wheel = &engine::UiRect(disc);
  wheel.numberSegments = 11;
  engine::SceneObject& firework = disc.AddChild("Firework");
  wheel.firework = &firework;
  // The firework is active when created; the wheel's first frame has to hide it.
  Frame(0.016f);
  EXPECT_FALSE(firework.ActiveSelf());
  // -16380/11 is about -1489.09 degrees: four full turns (1440) and 49.09 more, which is one and a
  // half segments of 360/11. The half puts the stop in the middle of a segment and not on an edge.
  EXPECT_NEAR(wheel.GetRotationAngle(9), -16380.0f / 11.0f, 1e-3f);
  int completions = 0;
  const engine::Subscription done = wheel.OnSpinComplete.Subscribe([&completions] { ++completions; });
  wheel.SpinWithDelay(9, PellmireBonusManager::WheelPreSpinDelay);
  // Seven seconds cover the delay before the spin as well as the spin itself.
  for (int i = 0; i < 60 * 7; ++i) Frame(1.0f / 60.0f);
  EXPECT_EQ(completions, 1);
  // The angle is compared with its full turns included, so stopping at the same place after fewer
  // turns would fail.
  EXPECT_NEAR(wheel.wheel->LocalEulerAngles().z, -16380.0f / 11.0f, 0.01f);
  EXPECT_TRUE(firework.ActiveSelf());
  wheel.ResetWheel();
  EXPECT_FALSE(firework.ActiveSelf());
  EXPECT_EQ(wheel.lastSegment, 0);
  EXPECT_EQ(wheel.wheel->LocalEulerAngles().z, 0.0f);
}

TEST_F(PellmireRulesTest, APortraitSkipJumpsToTheEndAndCompletesTheSpinOnce) {
  const WheelParts parts = NewPortraitWheel();
  Frame(0.016f);
  int completions = 0;
  const engine::Subscription done = parts.wheel->OnSpinComplete.Subscribe([&completions] { ++completions; });
  // The delay of 5 seconds is there to be ignored: half a second later the skip button must
  // already be showing.
  parts.wheel->SpinWithDelay(4, 5.0f);
  for (int i = 0; i < 30; ++i) Frame(1.0f / 60.0f);
  ASSERT_TRUE(parts.skip->Object().ActiveSelf()) << "the spin starts at once whatever the delay";
  SkipButton::OnSkipPressed().Raise();
  EXPECT_EQ(completions, 1);
  // The skip must leave the wheel where the full spin would have ended, so the segment shown still
  // matches the one asked for.
  EXPECT_NEAR(parts.wheel->wheel->LocalEulerAngles().z, parts.wheel->GetRotationAngle(4), 0.01f);
  EXPECT_FALSE(parts.skip->Object().ActiveSelf());
  // A skip once the spin is over, and the frames after it, raise nothing more.
  SkipButton::OnSkipPressed().Raise();
  // Six more seconds go past the 5 second delay, so a delayed start or a leftover tween would show
  // up as a second completion.
  for (int i = 0; i < 60 * 6; ++i) Frame(1.0f / 60.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(parts.firework->ActiveSelf());
}

TEST_F(PellmireRulesTest, TheIdlingPortraitWheelFlicksItsPointerOncePerSegmentRoundAfterRound) {
  const WheelParts parts = NewPortraitWheel();
  Frame(0.016f);
  parts.wheel->SetIdle(true);
  std::vector<int> segments;
  // Counting starts from the segment the wheel reports now, so its starting position is not taken
  // for a flick.
  int last = parts.wheel->currentSegment;
  constexpr float dt = 1.0f / 60.0f;
  // A quarter segment a second: 100 s turn the wheel past two full rounds.
  for (int i = 0; i < 6000; ++i) {
    Frame(dt);
    // WheelAngle must stay within one turn, 0 included and 360 excluded, even after the wheel has
    // gone round more than once.
    const float angle = parts.wheel->WheelAngle();
    ASSERT_GE(angle, 0.0f);
    ASSERT_LT(angle, 360.0f);
    if (parts.wheel->currentSegment != last) {
      // The modulo lets segment 10 be followed by 0. A jump of two would mean that a flick was
      // lost between frames.
      EXPECT_EQ(parts.wheel->currentSegment, (last + 1) % 11) << "a segment was missed";
      last = parts.wheel->currentSegment;
      segments.push_back(last);
    }
  }
  // 100 s x 360/44 degrees a second, less the first 0.875 segment before the first flick.
  const int turnedSegments = static_cast<int>(100.0f / 4.0f - 0.875f) + 1;
  EXPECT_EQ(static_cast<int>(segments.size()), turnedSegments);
  // The wheel turns towards negative angles, hence the minus sign. 100 s at 360/44 degrees a
  // second is 818.18 degrees, or 98.18 past two full turns; the half degree allows for rounding
  // built up over 6,000 steps.
  EXPECT_NEAR(std::fmod(-parts.wheel->wheel->LocalEulerAngles().z, 360.0f), std::fmod(100.0f * 360.0f / 44.0f, 360.0f), 0.5f);
}

}  // namespace
