/*
 * Plays the keno tutorial on the classic and star screens through the controls a player would use,
 * stepping frames by hand. Open loads a scene, starts the tutorial and fills the pointers that the
 * other helpers use, so it must come before them. Press, Mark and Start then act and let a frame
 * pass, after which the tests read the instruction text, the drawn numbers, the credits, the
 * stored completion flag and the recorded analytics events. PlayBothGames strings the steps
 * together up to the final message and stops short of the closing tap.
 */
#include "scenes/keno_tutorial_scene.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <set>

#include "engine/button.h"
#include "engine/event_system.h"
#include "engine/random.h"
#include "engine/stored_settings.h"
#include "engine/text.h"
#include "keno/engine/keno_board_value.h"
#include "keno/engine/keno_states.h"
#include "keno/engine/zeva_zavat_button.h"
#include "poker/round/bet_button.h"
#include "scenes/keno_screen.h"
#include "scenes/keno_scene_test_fixture.h"
#include "services/telemetry/recording_velkrin_adapter.h"
#include "services/web/federated_user_system.h"
#include "shell/app_config.h"
#include "shell/app_constants.h"
#include "tutorials/ombrisk_tutorial.h"

namespace {

// Says matches these as openings of the instruction. kPressStart is also compared with the whole
// text, so a change to its ending fails tests too.
constexpr const char* kFirstSpots = "Next, mark your spots";
constexpr const char* kPressStart = "Great! Now, press Start to draw the numbers.";
constexpr const char* kBetMax = "Press Bet Max to set your bet.";
constexpr const char* kCompleted = "You completed the tutorial!";

// A keno screen loaded as the app loads it, its tutorial started as the prompt starts it, and
// played through the screen's own controls.
class KenoTutorialTest : public KenoSceneTest {
protected:
  // Changes the award alone in a copy of the current config, so the award test has an amount above
  // zero to look for.
  void SetUp() override {
    KenoSceneTest::SetUp();
    AppConfig config = AppConstants::Config();
    config.tutorialAward = 2500;
    AppConstants::Configure(config);
  }

  // The recorder goes in before EnableTutorial, or the first step, TutorialStarted, would be
  // missing from the log. The tutorial pointer is read after EnableTutorial because the screen
  // builds the tutorial's object inactive. Opening again replaces all three pointers; the old ones
  // belong to the scene left behind.
  void Open(const char* scene) {
    LoadScene(scene);
    game = KenoGame::Instance();
    panel = KenoGameInterface::Instance();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(panel, nullptr);
    Analytics() = Tolvane::RecordingVelkrinAdapter::Install();
    KenoTutorial::EnableTutorial();
    tutorial = KenoTutorial::Instance();
    ASSERT_NE(tutorial, nullptr);
    Step(2);
  }

  // rfind from position 0 can match at the very start and nowhere else, which makes this a prefix
  // test.
  bool Says(const std::string& start) const { return Instruction().rfind(start, 0) == 0; }
  const std::string& Instruction() const { return tutorial->instructionTxt->text; }
  // Tests the condition before each step, so one that already holds costs no frame, and gives up
  // after 3600 steps. The condition is evaluated again in the assertion, so it must not change
  // anything.
  void RunUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 3600 && !done(); ++i) Step();
    ASSERT_TRUE(done()) << "instruction: " << Instruction();
  }
  static void Press(engine::Button& button) {
    engine::PointerEventData data;
    button.OnPointerClick(data);
    Step();
  }
  // Presses the first button of the type and stops there; with no match, nothing is pressed and no
  // frame passes.
  void Press(BetButton::BetType type) {
    for (BetButton* button : panel->betBtns)
      if (button->betType == type) return Press(*button->Object().GetComponent<engine::Button>());
  }
  // Keno numbers start at 1 and boardValues at 0, so number 80 is the value at index 79.
  void Mark(int number) {
    KenoCardDisplayController::Instance()->boardValues[static_cast<std::size_t>(number - 1)]->OnButtonPressed();
    Step();
  }
  void Mark(std::initializer_list<int> numbers) {
    for (int number : numbers) Mark(number);
  }
  void Start() {
    panel->startButton->Click();
    Step();
  }
  static void TapAnywhere() {
    engine::EventSystem::Current().PointerDown({5, 5});
    engine::EventSystem::Current().PointerUp({5, 5});
    Step(2);
  }
  // Keeps the order in which the steps were logged. A step event without a stepName makes at()
  // throw, which fails the test instead of hiding the event.
  std::vector<std::string> LoggedSteps() const {
    std::vector<std::string> steps;
    for (const auto& event : Analytics()->events)
      if (event.name == "LogTutorialStep") steps.push_back(event.parameters.at("stepName"));
    return steps;
  }
  std::size_t Logged(const std::string& name) const {
    return static_cast<std::size_t>(std::count_if(Analytics()->events.begin(), Analytics()->events.end(),
                                                  [&](const auto& event) { return event.name == name; }));
  }

  // Both games of the classic screen, up to the final message; answers the balance just before
  // the award.
  std::int64_t PlayBothGames() {
    Press(BetButton::BetType::BetOne);
    // Picks already on the card are erased, so that the seven marked next are all it holds.
    if (game->Picks() > 0) Press(*panel->eraseBtn);
    Mark({3, 9, 17, 22, 40, 41, 80});
    Start();
    RunUntil([&] { return Says(kBetMax); });
    Press(BetButton::BetType::BetMax);
    Mark({50, 51, 52});
    Start();
    // The first wait sees the game leave the pick state. Without it the second would hold at once,
    // and the balance would be read before the second game was played and paid.
    RunUntil([&] { return !InPick(); });
    RunUntil([&] { return InPick(); });
    const std::int64_t beforeAward = CreditManager::Credits();
    RunUntil([&] { return Says(kCompleted); });
    return beforeAward;
  }

  KenoGame* game = nullptr;
  KenoGameInterface* panel = nullptr;
  KenoTutorial* tutorial = nullptr;
};

// A stored 1 is the one value that counts as completed; 0, 2, -1 and a missing entry do not.
TEST_F(KenoTest, TheCompletionFlagIsDoneOnlyForAStoredOne) {
  EXPECT_FALSE(Tutorial::TutorialCompleted()) << "no entry";
  for (const auto& [stored, done] : std::vector<std::pair<int, bool>>{{0, false}, {1, true}, {2, false}, {-1, false}}) {
    engine::StoredSettings::SetInt("T", stored);
    EXPECT_EQ(Tutorial::TutorialCompleted(), done) << stored;
  }
  // The default of -1 tells a stored 0 from a missing entry, so this shows that false is written,
  // not erased.
  Tutorial::SetTutorialCompleted(false);
  EXPECT_EQ(engine::StoredSettings::GetInt("T", -1), 0);
  Tutorial::SetTutorialCompleted(true);
  EXPECT_EQ(engine::StoredSettings::GetInt("T", -1), 1);
}

TEST_F(KenoTutorialTest, TheForcedDrawHitsTheLowestSpotsAndMissesTheCardElsewhere) {
  Open(scenes::kClassicKenoScene);
  Press(BetButton::BetType::BetOne);
  const std::set<int> marked{3, 9, 17, 22, 40, 41, 80};
  for (int number : marked) Mark(number);
  ASSERT_EQ(Instruction(), kPressStart);
  const auto check = [&](const std::vector<int>& drawn) {
    const std::set<int> distinct(drawn.begin(), drawn.end());
    // A number repeated among the twenty would bring the set below 20.
    ASSERT_EQ(distinct.size(), 20u);
    std::set<int> hits;
    for (int number : distinct)
      if (marked.count(number)) hits.insert(number);
    // Four of the seven marked numbers are hit, the lowest four; 40, 41 and 80 must stay undrawn,
    // which leaves 16 drawn numbers off the card.
    EXPECT_EQ(hits, (std::set<int>{3, 9, 17, 22}));
    EXPECT_TRUE(std::all_of(distinct.begin(), distinct.end(), [](int n) { return n >= 1 && n <= 80; }));
  };
  // The hits must be the same whatever the seed.
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    engine::Random::InitState(seed);
    tutorial->SetHits(KenoTutorial::FirstGameHits);
    check(KenoTutorial::Draws);
  }
  Start();
  RunUntil([&] { return Says("Nice! You won"); });
  // The same check on the numbers the game really drew, not just on those prepared in Draws.
  check({game->CurrentDrawBag.begin(), game->CurrentDrawBag.end()});
  EXPECT_EQ(game->Hits(), 4);
}

TEST_F(KenoTutorialTest, APickStepEndsOnlyAFrameAfterItsQuickPick) {
  Open(scenes::kClassicKenoScene);
  Press(BetButton::BetType::BetOne);
  ASSERT_TRUE(Says(kFirstSpots));
  const KenoCardDisplayController* board = KenoCardDisplayController::Instance();
  Press(*panel->quickPickBtn);
  // Had the quick pick ended at once, the loop below would check nothing.
  ASSERT_TRUE(board->IsQuickPicking);
  while (board->IsQuickPicking) {
    EXPECT_FALSE(Says(kPressStart)) << "completed during the quick pick";
    EXPECT_FALSE(panel->startButton->interactable);
    Step();
  }
  EXPECT_EQ(game->Picks(), KenoTutorial::FirstGamePicks);
  Step(2);
  EXPECT_EQ(Instruction(), kPressStart);
  EXPECT_TRUE(panel->startButton->interactable);
}

TEST_F(KenoTutorialTest, TheAwardAndTheFlagComeTogetherAndLeavingBeforeTheTapPaysNoSecondTime) {
  const std::int64_t award = AppConstants::TutorialAward();
  ASSERT_GT(award, 0);
  Open(scenes::kClassicKenoScene);
  const std::int64_t beforeAward = PlayBothGames();
  EXPECT_EQ(CreditManager::Credits(), beforeAward + award);
  EXPECT_TRUE(Tutorial::TutorialCompleted()) << "set with the award, before the tap";
  EXPECT_FALSE(KenoTutorial::IsActive());

  // Leaving before the tap, then playing the tutorial again, pays nothing more.
  Open(scenes::kClassicKenoScene);
  // Read after the replay's own wins, so an equal balance at the end means that no award was
  // added.
  const std::int64_t beforeReplay = PlayBothGames();
  EXPECT_EQ(CreditManager::Credits(), beforeReplay);
  EXPECT_TRUE(Tutorial::TutorialCompleted());
}

TEST_F(KenoTutorialTest, NoDrawIsForcedAfterTheEndOrAfterLeaving) {
  Open(scenes::kClassicKenoScene);
  PlayBothGames();
  EXPECT_FALSE(KenoTutorial::IsActive());
  EXPECT_EQ(game->drawBag.size(), 80u) << "the bag is 1 to 80 again";

  // Leaving in the middle of a game: the forced numbers and the tutorial's listeners go with it.
  Open(scenes::kClassicKenoScene);
  Press(BetButton::BetType::BetOne);
  Mark({3, 9, 17, 22, 40, 41, 80});
  // The forced numbers are waiting before Start is pressed, so the scene is left while they are
  // pending.
  ASSERT_EQ(KenoTutorial::Draws.size(), 20u);
  // Loads directly, since Open would start the tutorial again.
  engine::SceneManager::Instance().Load(scenes::kClassicKenoScene);
  Step(5);
  EXPECT_FALSE(KenoTutorial::IsActive());
  EXPECT_TRUE(KenoTutorial::Draws.empty());
  // Raises by hand the events of a bet, seven picks and a starting draw; a listener left over from
  // the old tutorial would react to them.
  KenoBetManager::OnBetChanged.Raise();
  KenoBetManager::OnMaxBetPressed.Raise();
  KenoGame::OnActiveCardPicksChanged.Raise(7);
  State::Draw draw;
  StateManager::stateBegins.Raise(&draw);
  // Asks for the instance again because the game pointer still refers to the scene that was left.
  EXPECT_EQ(KenoGame::Instance()->drawBag.size(), 80u);
}

TEST_F(KenoTutorialTest, ARunLogsItsNineStepsThenTheCompletionAndTheOfferAtTheTap) {
  Open(scenes::kClassicKenoScene);
  PlayBothGames();
  EXPECT_EQ(LoggedSteps(), (std::vector<std::string>{"TutorialStarted", "BetOne", "FirstPick", "FirstDraw",
                                                     "FirstRollup", "BetMax", "SecondPick", "SecondDraw",
                                                     "SecondRollup"}));
  // The final message is up, but completion is not logged until the tap.
  EXPECT_EQ(Logged("LogTutorialComplete"), 0u);
  TapAnywhere();
  EXPECT_EQ(Logged("LogTutorialComplete"), 1u);
  ASSERT_EQ(Logged("LogUserOnBoardingStep"), 1u);
  EXPECT_EQ(Analytics()->events.back().name, "LogUserOnBoardingStep") << "after the completion";
  const auto onboarding = std::find_if(Analytics()->events.begin(), Analytics()->events.end(),
                                       [](const auto& event) { return event.name == "LogUserOnBoardingStep"; });
  EXPECT_EQ(onboarding->parameters.at("stepName"), "new_player_offer_dialog");
  EXPECT_TRUE(panel->betBtns[0]->Object().GetComponent<engine::Button>()->interactable);
  EXPECT_TRUE(panel->quickPickBtn->interactable);
}

TEST_F(KenoTutorialTest, AStarCardOneSpotShortKeepsThePickStepOpen) {
  Open(scenes::kStarKenoScene);
  ASSERT_NE(OmbriskTutorial::Instance(), nullptr);
  Press(BetButton::BetType::BetOne);
  ASSERT_TRUE(Says(kFirstSpots));
  EXPECT_FALSE(panel->eraseBtn->interactable);
  auto* board = KenoCardDisplayController::Instance();
  for (int card = 0; card < 4; ++card) {
    board->OnCardSelected(card);
    Step();
    const int spots = card == 3 ? OmbriskTutorial::FirstGamePicks - 1 : OmbriskTutorial::FirstGamePicks;
    // Each card marks from its own ten: card 0 from 1, card 3 from 31. Card 3 stops one short.
    for (int spot = 1; spot <= spots; ++spot) Mark(card * 10 + spot);
  }
  EXPECT_FALSE(Says(kPressStart));
  EXPECT_FALSE(panel->startButton->interactable);
  EXPECT_TRUE(panel->eraseBtn->interactable) << "after a pick change that leaves the step open";
  // 36 is a number card 3 does not hold yet, so it supplies the missing spot.
  Mark(36);
  EXPECT_EQ(Instruction(), kPressStart);
  EXPECT_TRUE(panel->startButton->interactable);
}

}  // namespace
