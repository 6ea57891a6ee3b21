/*
 * Plays the hundred-hand screen through a simulated engine and checks bets, deal and draw pacing,
 * win columns, mini-hand layout, the portrait hand list and result sounds. The main fixture loads
 * the real scene and keeps pointers to its dealer, bets, panel and win display, so the tests drive
 * the same objects the state machine uses. Time moves only when a test asks for frames, and rounds
 * advance through StateManager until the wanted state is active. Several of the components keep
 * static state, which is why it is reset both before and after each screen test. The portrait and
 * sound tests at the end build just the few objects they need.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio_clip.h"
#include "engine/canvas.h"
#include "engine/scroll_rect.h"
#include "engine/engine.h"
#include "engine/layout_group.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/rect_transform.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/screen.h"
#include "engine/stored_settings.h"
#include "engine/time.h"
#include "economy/credit_manager.h"
#include "poker/core/card_sprite_binding.h"
#include "poker/core/paytable_controller.h"
#include "poker/games/multihand/corlith_hand_views.h"
#include "poker/games/multihand/corlith_panel.h"
#include "poker/games/multihand/corlith_round.h"
#include "poker/games/multihand/corlith_win_display.h"
#include "poker/round/deal.h"
#include "poker/round/draw.h"
#include "poker/round/game_see_pays_controller.h"
#include "poker/round/hand.h"
#include "poker/round/hold.h"
#include "poker/round/idle.h"
#include "poker/round/multi_stage_button.h"
#include "poker/round/panel_test_fixture.h"
#include "poker/round/rollup.h"
#include "scenes/register_all.h"
#include "shell/dialog_system.h"
#include "shell/screen_safe_area.h"
#include "tutorials/corlith_tutorial.h"

namespace {

// The hundred-hand screen as the player gets it, on a tablet-shaped screen.
class CorlithScreenTest : public PanelTest {
protected:
  // The screen size is set before the scene loads, so the layout first sees the tablet shape. The
  // fixed random seed makes the shuffles, and so the wins, the same on each run.
  void SetUp() override {
    PanelTest::SetUp();
    Reset();
    engine::Random::InitState(7);
    engine::Screen::SetSize(720, 1280);
    GiveCoins(100000);
    // Past the first level-up, so a round here pays only its win.
    FederatedUserSystem::GetUser().level = 2;
    FederatedUserSystem::GetUser().xp = 2;
    scenes::RegisterAll();
    engine::SceneManager::Instance().Load("Corlith");
    // The mini hands appear a frame after the start, and hand and bet set-up wait for them, so the
    // pointers below are taken only after several frames have let that finish.
    for (int i = 0; i < 10; ++i) Frame();
    dealer = dynamic_cast<CorlithDealer*>(Dealer::_instance());
    bets = dynamic_cast<CorlithHandsBetManager*>(BetManager::_instance());
    panel = dynamic_cast<CorlithGameInterface*>(GameInterface::_instance());
    display = CorlithWinDisplay::Instance();
  }
  void TearDown() override {
    PanelTest::TearDown();
    Reset();
  }
  // Clears what outlives a scene: the static win list, the colour table's instance and the
  // tutorial's progress would otherwise carry over from one test to the next.
  static void Reset() {
    ResetBuiltScreen();
    CorlithWinDisplay::ResetForTests();
    EvaluationColours::ResetForTests();
    CorlithTutorial::ResetForTests();
  }
  static State* Active() { return StateManager::_instance()->ActiveState(); }
  // Steps frames until the active state is an S and returns how many it took, 0 if S is already
  // active. It gives up at the limit without failing, so a caller that depends on the state must
  // check something afterwards.
  template <typename S>
  static int FramesUntil(int limit = 20000) {
    int frames = 0;
    while (!dynamic_cast<S*>(Active()) && frames < limit) {
      Frame();
      ++frames;
    }
    return frames;
  }
  static void SetTurbo() { engine::StoredSettings::SetInt(GameInterface::SpeedKey, 3); }
  // Gives each suit a block of 13 codes, matching Card::Eval: rank 5 in suit 2 is 5 + 13 * 2 = 31.
  static int Code(Card::Ranks rank, Card::Suits suit) { return rank + 13 * suit; }

  CorlithDealer* dealer = nullptr;
  CorlithHandsBetManager* bets = nullptr;
  CorlithGameInterface* panel = nullptr;
  CorlithWinDisplay* display = nullptr;
};

// Checks the end of set-up: each of the 100 slots holds a hand with its own index and pack, and
// the bet is 100 hands at 5 credits, 500 in all.
TEST_F(CorlithScreenTest, EveryHandIsSetUpAndPackedOnceTheMiniHandsExistAndTheScreenOpensAtBetMax) {
  ASSERT_NE(dealer, nullptr);
  ASSERT_NE(bets, nullptr);
  ASSERT_EQ(dealer->NumHands(), 100);
  EXPECT_TRUE(dealer->handSetupComplete);
  // A set keeps one copy of equal orders, so its size falls below 100 as soon as two packs hold
  // their cards in the same sequence.
  std::set<std::vector<int>> orders;
  for (int i = 0; i < dealer->NumHands(); ++i) {
    const Hands::Hand* hand = dealer->hands[static_cast<std::size_t>(i)];
    ASSERT_NE(hand, nullptr) << i;
    EXPECT_EQ(hand->Index, i);
    ASSERT_NE(hand->Pack, nullptr) << "hand " << i << " has no pack";
    std::vector<int> order;
    for (const CardPtr& card : hand->Pack->Cards()) order.push_back(card->Eval);
    orders.insert(order);
  }
  // Each pack was shuffled on its own: no two hands would draw the same cards.
  EXPECT_EQ(orders.size(), 100u);
  EXPECT_EQ(bets->HandsBet, 100);
  EXPECT_EQ(bets->BetPerHand, 5);
  EXPECT_EQ(bets->GetTotalBet(), 500);
}

TEST_F(CorlithScreenTest, TenHandsStepsToTheNextMultipleOfTenThenBackToOneAndNeverPastTheHands) {
  // Pairs of hands bet before and after one press: 15 goes up to 20 rather than 25, and the full
  // 100 wraps to 1.
  const std::pair<int, int> steps[] = {{1, 10}, {15, 20}, {95, 100}, {100, 1}};
  for (const auto& [from, to] : steps) {
    bets->HandsBet = from;
    bets->IncrementTenHandsBet();
    EXPECT_EQ(bets->HandsBet, to) << from;
  }
  // A screen whose hand count is no multiple of ten stops at its last hand.
  dealer->hands.resize(25);
  // With 25 hands the next multiple after 20 would be 30, so the bet stops at 25; the press after
  // that wraps to 1.
  bets->HandsBet = 20;
  bets->IncrementTenHandsBet();
  EXPECT_EQ(bets->HandsBet, 25);
  bets->IncrementTenHandsBet();
  EXPECT_EQ(bets->HandsBet, 1);
}

TEST_F(CorlithScreenTest, DuringTheTutorialTheBetsStayAtTheirStartAndAShortDealComesFromThePack) {
  // The flag alone is set here, without starting the tutorial, to show that Initialise skips the
  // maximum bet while it is on.
  panel->tutorialActive = true;
  bets->Initialise();
  EXPECT_EQ(bets->HandsBet, 1);
  EXPECT_EQ(bets->BetPerHand, 1);
  panel->tutorialActive = false;
  // Puts the maximum bet back, so that the total of 1 expected below can only come from
  // ActivateTutorial.
  bets->StartAtBetMax();

  // Started after the screen opened at the maximum: the tutorial returns the bets to one hand.
  auto* tutorial = dynamic_cast<CorlithTutorial*>(panel->tutorial);
  ASSERT_NE(tutorial, nullptr);
  // Cutting the scripted deal to three cards leaves positions 3 and 4 without a pick, which forces
  // the dealer to fill them from the pack.
  tutorial->dealPickOne.resize(3);
  panel->ActivateTutorial();
  EXPECT_EQ(bets->GetTotalBet(), 1);
  tutorial->deal->onClick.Raise();
  ASSERT_EQ(CorlithTutorial::StepIndex(), 2);
  FramesUntil<Hold>();
  EXPECT_EQ(CorlithTutorial::StepIndex(), 3);
  const Hands::Hand& main = *dealer->hands.front();
  for (const CardPtr& card : main.Cards) ASSERT_NE(card, nullptr);
  EXPECT_EQ(main.Cards[0]->Eval, Code(Card::Jack, Card::Clubs));
  EXPECT_EQ(main.Cards[2]->Eval, Code(Card::Jack, Card::Spades));
  // The two cards the step does not give came from the pack: no card twice.
  std::set<int> dealt;
  for (const CardPtr& card : main.Cards) dealt.insert(card->Eval);
  // Five cards give five distinct codes only if the pack no longer offers the three scripted ones.
  EXPECT_EQ(dealt.size(), 5u);
}

// Every mini hand waits four times the time between cards after it is drawn: at the default speed
// the whole draw still ends within a few seconds, not after more than a minute.
TEST_F(CorlithScreenTest, ADrawAtTheDefaultSpeedRevealsAllHundredHandsWithinSixSeconds) {
  // Guards the premise: speed setting 0 is the default, and a setting left by another test would
  // make the time limit below meaningless.
  ASSERT_EQ(engine::StoredSettings::GetInt(GameInterface::SpeedKey, 0), 0);
  StateManager::_instance()->BeginNextState();
  FramesUntil<Hold>();
  int lastDrawn = -1;
  // Keeps the highest index raised so far, so the loop below ends when hand 99 has been evaluated.
  // The handler writes to a local by reference, so its handle stays in the same scope.
  auto drawn = CorlithDealer::OnDrawnHand.Subscribe([&lastDrawn](int index) { lastDrawn = std::max(lastDrawn, index); });
  StateManager::_instance()->BeginNextState();
  // The clock starts as the draw begins. The loop gives up after 120 seconds, so a draw that
  // stalls fails the checks instead of hanging the run.
  const float drawStart = static_cast<float>(engine::Time::Now());
  while (lastDrawn < 99 && static_cast<float>(engine::Time::Now()) - drawStart < 120.0f) Frame();
  EXPECT_EQ(lastDrawn, 99);
  EXPECT_LE(static_cast<float>(engine::Time::Now()) - drawStart, 6.0f);
}

// Plays a whole turbo round: the main hand keeps a visible pace, the 99 mini hands share one
// frame, no result sound plays on the draw, and the credits balance at the end.
TEST_F(CorlithScreenTest, TurboDealsTheMainHandVisiblyAndFillsEveryMiniHandInOneSilentFrame) {
  SetTurbo();
  ASSERT_TRUE(GameInterface::IsTurbo());
  // Read before the deal, because the round's 500-credit bet is part of the sum checked at the
  // end.
  const std::int64_t before = CreditManager::Credits();
  // Turbo's own entry is 0: the main hand is paced by the first speed's interval instead.
  ASSERT_FALSE(panel->timeBetweenCards.empty());
  const float firstSpeed = panel->timeBetweenCards.front();
  ASSERT_GT(firstSpeed, 0.0f);
  EXPECT_FLOAT_EQ(panel->TimeBetweenCard(), firstSpeed);
  StateManager::_instance()->BeginNextState();
  const float dealStart = static_cast<float>(engine::Time::Now());
  FramesUntil<Hold>();
  // Five cards at three times the first speed's interval, less a frame.
  EXPECT_GE(static_cast<float>(engine::Time::Now()) - dealStart, 5 * 3 * firstSpeed - 1.0f / 60.0f);

  // Holds the frame in which each hand was evaluated, with -1 for a hand not drawn yet; equal
  // entries mean that no wait came between those hands.
  std::vector<std::int64_t> frameOfHand(100, -1);
  auto drawn = CorlithDealer::OnDrawnHand.Subscribe(
      [&frameOfHand](int index) { frameOfHand[static_cast<std::size_t>(index)] = engine::Time::FrameCount(); });
  // Forgets the clips played during the deal, so the silence checked below concerns the draw
  // alone.
  Device().Clear();
  StateManager::_instance()->BeginNextState();
  // Without this screen's own sound strategy in place, the absence of its clips would prove
  // nothing.
  ASSERT_NE(dynamic_cast<CorlithEvalAudioStrategy*>(AudioController::Get<GameAudio>()->handEvalStrategy), nullptr);
  while (frameOfHand[99] < 0 && static_cast<float>(engine::Time::Now()) < 60.0f) Frame();
  ASSERT_GE(frameOfHand[0], 0);
  ASSERT_GE(frameOfHand[1], frameOfHand[0]);
  for (int i = 1; i < 100; ++i) EXPECT_EQ(frameOfHand[static_cast<std::size_t>(i)], frameOfHand[1]) << i;
  for (const std::string& clip : Device().PlayedClips())
    EXPECT_EQ(clip.rfind("corlith_eval_", 0), std::string::npos) << clip;
  FramesUntil<Idle>();
  EXPECT_GT(dealer->TotalWin(), 0);
  // The balance is the start less the bet plus the win: a win of 120 credits would leave the value
  // of 500 taken off and the value of 120 added. The fixture's level keeps a level-up reward out
  // of this sum.
  EXPECT_EQ(CreditManager::Credits(),
            before - CreditManager::GetCoinValueOfCredits(500) + CreditManager::GetCoinValueOfCredits(dealer->TotalWin()));
}

// Presses the same button in two states: one frame into the deal it must leave instantDeal off,
// while during the draw it must bring the rollup within ten frames.
TEST_F(CorlithScreenTest, TheJamButtonCannotHurryTheDealButFinishesTheDraw) {
  StateManager::_instance()->BeginNextState();
  Frame();
  panel->JamPressed();
  EXPECT_FALSE(dealer->instantDeal);
  // The speed may still change once Idle has ended.
  ASSERT_NE(panel->speedBtn, nullptr);
  EXPECT_TRUE(panel->speedBtn->Btn->interactable);
  FramesUntil<Hold>();
  StateManager::_instance()->BeginNextState();
  // One second lets the draw get under way but is far too short for 99 paced hands, so the press
  // has a running draw to cut short.
  Run(1.0f, 0.05f);
  panel->JamPressed();
  // The rest of the 99 hands in a few frames, where their pauses would take over a minute.
  EXPECT_LT(FramesUntil<States::Rollup>(), 10);
}

// --- win columns ---

TEST_F(CorlithScreenTest, ResultsCountInTheOrderMetAndTheFourthOpensTheSecondColumn) {
  ASSERT_NE(display, nullptr);
  ASSERT_EQ(display->columns.size(), 5u);
  for (int i = 0; i < 40; ++i) display->AddWin(EvalType::TwoPair);
  display->AddWin(EvalType::Flush);
  display->AddWin(EvalType::Flush);
  const auto& indicators = CorlithWinDisplay::WinIndicators();
  ASSERT_EQ(indicators.size(), 2u);
  EXPECT_EQ(indicators[0].Eval(), EvalType::TwoPair);
  EXPECT_EQ(indicators[0].AmountPresent(), 40);
  EXPECT_EQ(indicators[1].AmountPresent(), 2);
  // The indicator's children are read by position: child 3 shows the count and child 2 the pay for
  // one hand.
  EXPECT_EQ(indicators[1].ObjectInScene()->Child(3).GetComponent<engine::Text>()->text, "2");
  // Two pair pays 10 a hand at the maximum bet.
  EXPECT_EQ(indicators[0].ObjectInScene()->Child(2).GetComponent<engine::Text>()->text, "10");

  display->AddWin(EvalType::ThreeKind);
  display->AddWin(EvalType::FullHouse);
  engine::SceneObject& first = display->columns[0]->Object();
  engine::SceneObject& second = display->columns[1]->Object();
  EXPECT_EQ(indicators[3].ObjectInScene()->Parent(), &second);
  EXPECT_FALSE(first.ActiveSelf());
  EXPECT_TRUE(second.ActiveSelf());
  // Each column stays up for three seconds. Just past that the display moves from the second
  // column to the first, and three seconds later it is back on the second.
  Run(3.05f, 0.05f);
  EXPECT_TRUE(first.ActiveSelf());
  EXPECT_FALSE(second.ActiveSelf());
  Run(3.0f, 0.05f);
  EXPECT_TRUE(second.ActiveSelf());

  // A reset in the middle of the cycle must also stop it, or the second column would come back on
  // its own.
  display->Reset();
  EXPECT_TRUE(CorlithWinDisplay::WinIndicators().empty());
  EXPECT_TRUE(first.ActiveSelf());
  EXPECT_FALSE(second.ActiveSelf());
  EXPECT_FALSE(display->IsCyclingColumns());
}

TEST_F(CorlithScreenTest, ColoursAndColumnsLogWhatIsMissing) {
  EXPECT_EQ(EvaluationColours::GetColour(EvalType::None), engine::Color::White());
  const engine::Color flush = EvaluationColours::GetColour(EvalType::Flush);
  EXPECT_NE(flush, engine::Color::White());
  EXPECT_EQ(flush.a, 1.0f);
  engine::LogCapture log;
  // More results than five columns of three.
  for (int eval = 0; eval < 16; ++eval) display->AddWin(static_cast<EvalType>(eval));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Not enough columns assigned. Returned null."));
  // With the colour component disabled there is no instance to ask, so a result that had its own
  // colour a moment ago now falls back to white and logs an error.
  EvaluationColours::_instance()->SetEnabled(false);
  EXPECT_EQ(EvaluationColours::GetColour(EvalType::Flush), engine::Color::White());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GLMColors not found."));
}

TEST_F(CorlithScreenTest, ACompletedFourIsPricedAsTheFourItPays) {
  // Checked first, because two prices of zero would also be equal and let the comparison below
  // pass.
  EXPECT_GT(CorlithWinDisplay::PayPerHand(EvalType::FourKind), 0);
  EXPECT_EQ(CorlithWinDisplay::PayPerHand(EvalType::FourKind_LB), CorlithWinDisplay::PayPerHand(EvalType::FourKind));
}

// --- mini-hand layout ---

TEST_F(CorlithScreenTest, ATabletLaysTheMiniHandsInTenRowsWithTheShortRowLowest) {
  CorlithDynamicMiniHands* layout = nullptr;
  for (engine::SceneObject* root : engine::SceneManager::Instance().ActiveScene().GetRootObjects())
    if (engine::SceneObject* area = root->FindInSubtree("MiniHands")) layout = area->GetComponent<CorlithDynamicMiniHands>();
  ASSERT_NE(layout, nullptr);
  EXPECT_EQ(layout->numberOfRows, 10);
  EXPECT_EQ(layout->GetHandsPerRow(), 10);
  const auto y = [this](int hand) { return dealer->hands[static_cast<std::size_t>(hand)]->Object().Rect()->AnchoredPosition().y; };
  for (int hand = 2; hand <= 9; ++hand) EXPECT_FLOAT_EQ(y(hand), y(1));
  EXPECT_GT(y(10), y(9));
  EXPECT_FLOAT_EQ(y(19), y(10));
  EXPECT_GT(y(20), y(19));
}

TEST_F(CorlithScreenTest, AWidePhoneUsesEightRowsOfThirteen) {
  engine::SceneObject& object = engine::CreateObject("Layout");
  auto& layout = object.AddComponent<CorlithDynamicMiniHands>();
  engine::Screen::SetSize(2400, 1080);
  ASSERT_TRUE(ScreenSafeArea::IsWidescreen());
  // The layout picks up the new screen shape on a frame. Thirteen a row puts 91 of the 99 mini
  // hands in seven full rows and leaves 8 over.
  Frame();
  EXPECT_EQ(layout.numberOfRows, 7);
  EXPECT_EQ(layout.hands.size(), 99u);
  EXPECT_EQ(layout.GetHandsPerRow(), 13);
}

TEST_F(CorlithScreenTest, AScreenWithFewerHandsFillsOnlyItsSlots) {
  engine::SceneObject& object = engine::CreateObject("SmallDealer");
  // The object stays inactive while the dealer's slots and the createHand hook are filled in, so
  // the components come to life with both in place.
  object.SetActive(false);
  auto& small = object.AddComponent<Dealer>();
  small.hands.assign(11, nullptr);
  engine::SceneObject& area = engine::AddUiChild(object, "Area");
  auto& layout = area.AddComponent<CorlithDynamicMiniHands>();
  int built = 0;
  layout.createHand = [&built](engine::SceneObject& parent, int slot) -> engine::SceneObject& {
    ++built;
    engine::SceneObject& hand = engine::AddUiChild(parent, "Mini" + std::to_string(slot));
    hand.AddComponent<CorlithHand>();
    return hand;
  };
  object.SetActive(true);
  // The first frame starts the components; the mini hands follow a frame later, hence the second.
  Frame();
  Frame();
  // Of the 11 slots the first belongs to the main hand, so ten are built and the loop below starts
  // at 1.
  EXPECT_EQ(built, 10);
  EXPECT_EQ(small.hands.size(), 11u);
  for (std::size_t i = 1; i < small.hands.size(); ++i) EXPECT_NE(small.hands[i], nullptr) << i;
}

// --- portrait panel ---

class CorlithPortraitPanelTest : public PanelTest {
protected:
  // Anchors and pivot all sit at the lower-left corner, so x and y are plain offsets from the
  // parent's lower-left corner and the size delta is the real size.
  static engine::SceneObject& Place(engine::SceneObject& parent, const std::string& name, engine::Rectangle place) {
    engine::SceneObject& child = engine::AddUiChild(parent, name);
    engine::RectTransform& rect = *child.Rect();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({place.x, place.y});
    rect.SetSizeDelta({place.width, place.height});
    return child;
  }
};

TEST_F(CorlithPortraitPanelTest, TheHandListLocksAtTheBottomDuringARoundAndTweensWhereTheDealerAsks) {
  bool called = false;
  CorlithGameInterface_Portrait::TweenToScrollPosition(1.0f, 1.0f, 0.0f, [&called] { called = true; });
  EXPECT_TRUE(called) << "without a portrait panel the callback runs at once";
  EXPECT_EQ(CorlithGameInterface_Portrait::CurrScrollPosition(), 0.0f);

  engine::SceneObject& canvas = engine::CreateObject("Canvas");
  canvas.AddComponent<engine::RectTransform>();
  canvas.AddComponent<engine::Canvas>();
  engine::SceneObject& view = Place(canvas, "HandList", {0, 0, 100, 100});
  auto& scroll = view.AddComponent<engine::ScrollRect>();
  scroll.horizontal = false;
  // The 400-high content starts at -300, so its top edge meets the top of the 100-high view: the
  // list is scrolled fully up, position 1. Position 0 is 300 units further along, with the bottom
  // edges level.
  engine::SceneObject& content = Place(view, "Hands", {0, -300, 100, 400});
  scroll.SetContent(content.Rect());
  auto& panel = canvas.AddComponent<CorlithGameInterface_Portrait>();
  panel.scrollRect = &scroll;
  Frame();
  ASSERT_FLOAT_EQ(CorlithGameInterface_Portrait::CurrScrollPosition(), 1.0f);

  panel.IdleStateEnds();
  EXPECT_FALSE(scroll.vertical);
  EXPECT_FLOAT_EQ(CorlithGameInterface_Portrait::CurrScrollPosition(), 0.0f);
  // This callback sets called to false, while the earlier one left it true. Still true after 1.0
  // second therefore means not finished; the two times given add up to 1.5, which the further 0.6
  // seconds passes.
  CorlithGameInterface_Portrait::TweenToScrollPosition(1.0f, 1.0f, 0.5f, [&called] { called = false; });
  Run(1.0f, 0.05f);
  EXPECT_TRUE(called) << "the callback waits for the tween's end";
  Run(0.6f, 0.05f);
  EXPECT_FALSE(called);
  EXPECT_NEAR(CorlithGameInterface_Portrait::CurrScrollPosition(), 1.0f, 1e-4);
  panel.IdleStateBegins();
  EXPECT_TRUE(scroll.vertical);
}

// --- sounds ---

TEST(CorlithEvalAudioStrategyTest, ResultsMapToThirteenClipsAndCompletedFoursLogAnError) {
  const std::pair<EvalType, int> table[] = {
      {EvalType::None, 0},       {EvalType::PairAces, 1},       {EvalType::KingsBetter, 2},
      {EvalType::JacksBetter, 3}, {EvalType::TwoPair, 4},         {EvalType::ThreeKind, 5},
      {EvalType::Straight, 6},    {EvalType::Flush, 7},           {EvalType::FullHouse, 8},
      {EvalType::StraightFlush, 9}, {EvalType::FourAces_JQKKicker, 10}, {EvalType::FourKind_NoWild, 10},
      {EvalType::FiveKind_1Deuce, 11}, {EvalType::FiveJokers, 11}, {EvalType::RoyalFlush_NoWilds, 12},
  };
  for (const auto& [eval, index] : table) EXPECT_EQ(CorlithEvalAudioStrategy::ReturnSoundIndex(eval), index) << static_cast<int>(eval);
  engine::LogCapture log;
  EXPECT_EQ(CorlithEvalAudioStrategy::ReturnSoundIndex(EvalType::FourKind_LB), 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Not a valid evaluation."));

  engine::Engine::Reset();
  auto& strategy = engine::CreateObject("Audio").AddComponent<CorlithEvalAudioStrategy>();
  // Ten clips are fewer than the thirteen indices: a royal flush asks for 12 and gets the last
  // clip, 9, while a flush finds its own at 7.
  for (int i = 0; i < 10; ++i) strategy.evalSounds.push_back(engine::AudioClip::Create("clip" + std::to_string(i), 1.0f));
  EXPECT_EQ(strategy.GetClip(0, EvalType::RoyalFlush)->name, "clip9");
  EXPECT_EQ(strategy.GetClip(0, EvalType::Flush)->name, "clip7");
  engine::Engine::Reset();
}

}  // namespace
