/*
 * Runs the trainer panel inside a small real scene with paytables, a dealer, one hand and both
 * layouts. Most tests deal cards with hold marks, call ProcessHand as the end of the hold phase
 * would, and then read the lamp, the miniature cards, the labels and the stored counts. The
 * fixture rebuilds the scene, the singletons and an in-memory settings store for each test. A
 * separate test at the end checks the miniature hand's length rules without the fixture.
 */
#include "poker/core/stoplight_interface.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "scenes/card_sprites.h"
#include "engine/canvas_group.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/scene_manager.h"
#include "engine/screen.h"
#include "engine/stored_settings.h"
#include "engine/text.h"
#include "lobby/game_menu.h"
#include "poker/core/paytable_controller.h"
#include "poker/core/paytable_values.h"
#include "poker/core/stoplight_binding.h"
#include "poker/core/stoplight_hand.h"
#include "poker/core/stoplight_view.h"
#include "poker/core/test_cards.h"
#include "poker/core/traffic_light.h"
#include "poker/round/dealer.h"
#include "poker/round/hand.h"
#include "services/gameserver/contest_controller.h"

namespace {

using poker::HoldFlags;

// The single lamp that is on; None also stands for a panel that has given no verdict.
enum class Light { None, Red, Yellow, Green };

// A screen with a paytable, a dealer with its main hand and a trainer panel in the phone layout.
class StoplightInterfaceTest : public ::testing::Test {
protected:
  // The order matters: stored settings and singletons are cleared first, then the screen is built
  // inactive and switched on once its references are in place. The wide 1920 x 1080 screen makes
  // the panel choose the phone layout.
  void SetUp() override {
    engine::Engine::Reset();
    engine::Random::InitState(1);
    engine::Log::SetConsoleEnabled(false);
    engine::StoredSettings::UseInMemory();
    engine::Screen::SetSize(1920, 1080);
    ResetSingletons();
    auto& faces = engine::Engine::Instance().Scenes().ActiveScene().CreateObject("CardFaces").AddComponent<CardSpriteBinding>();
    faces.spritePairs = scenes::StandardCardSpritePairs();
    root = &engine::Engine::Instance().Scenes().ActiveScene().CreateObject("Screen");
    // Awake runs when the screen is activated, so the panel finds its layouts and the miniature
    // hand finds its images already set.
    root->SetActive(false);
    paytable = &root->AddChild("Paytable").AddComponent<Paytable>();
    PaytableValues::FillPaytable(*paytable, Paytable::F0SF0);
    // A paytable without a strategy, for the test where the panel must stay idle.
    noStrategy = &root->AddChild("NoStrategy").AddComponent<Paytable>();
    PaytableValues::FillPaytable(*noStrategy, Paytable::F5SF1);
    controller = &root->AddComponent<PaytableController>();
    controller->gameConfigs = {
        GameTypeConfig{Paytable::JacksBetter, {paytable, noStrategy}}};
    dealer = &root->AddComponent<Dealer>();
    hand = &root->AddChild("Hand0").AddComponent<Hands::Hand>();
    dealer->hands = {hand};
    panel = &AddPanel(*root);
    root->SetActive(true);
    // The tests start with the first paytable in use and the panel enabled; without that,
    // ProcessHand would return true and count nothing.
    controller->SetDefault();
  }
  void TearDown() override {
    engine::Engine::Reset();
    ResetSingletons();
    // Also leaves the file store if the restart test stopped early at a failed assertion.
    engine::StoredSettings::UseInMemory();
    engine::Log::SetConsoleEnabled(true);
  }
  // These are static and outlive the scene, so a panel, dealer or contest from one test would
  // otherwise reach the next.
  static void ResetSingletons() {
    StoplightInterface::ResetInstance();
    Dealer::ResetInstance();
    PaytableController::ResetInstance();
    ContestController::ResetForTests();
    poker::StoplightBinding::ResetForTests();
  }

  // Builds one layout: three lamps, five miniature cards and the three labels.
  StoplightView& AddView(engine::SceneObject& parent, const char* name) {
    engine::SceneObject& object = parent.AddChild(name);
    auto& view = object.AddComponent<StoplightView>();
    auto& light = object.AddChild("Light").AddComponent<TrafficLight>();
    light.red = &object.FindChild("Light")->AddChild("Red");
    light.yellow = &object.FindChild("Light")->AddChild("Yellow");
    light.green = &object.FindChild("Light")->AddChild("Green");
    engine::SceneObject& cards = object.AddChild("Cards");
    std::vector<engine::Image*> images;
    for (int i = 0; i < 5; ++i) {
      auto& image = cards.AddChild("Card" + std::to_string(i)).AddComponent<engine::Image>();
      // Must be set before activation, because StoplightHand::Awake takes its card back from the
      // first image.
      image.sprite = back;
      images.push_back(&image);
    }
    auto& miniHand = cards.AddComponent<StoplightHand>();
    miniHand.cards = images;
    view.trafficLight = &light;
    view.hand = &miniHand;
    view.handsPlayed = &object.AddChild("Played").AddComponent<engine::Text>();
    view.handsCorrect = &object.AddChild("Correct").AddComponent<engine::Text>();
    view.handsPercentageCorrect = &object.AddChild("Percent").AddComponent<engine::Text>();
    return view;
  }
  // Points phone and tablet at the newest panel's layouts, while the panel member keeps what SetUp
  // stored there.
  StoplightInterface& AddPanel(engine::SceneObject& parent) {
    engine::SceneObject& object = parent.AddChild("Trainer");
    // The panel's canvasGrp is left unset, so Awake has to find this group on its own object.
    object.AddComponent<engine::CanvasGroup>();
    phone = &AddView(object, "Phone");
    tablet = &AddView(object, "Tablet");
    auto& trainer = object.AddComponent<StoplightInterface>();
    trainer.phoneLayout = phone;
    trainer.tabletLayout = tablet;
    return trainer;
  }

  // Deals the cards into the main hand and marks the held ones.
  void Deal(const std::string& cards, const HoldFlags& held = {}) {
    const std::array<int, 5> codes = test_cards::Hand(cards);
    for (std::size_t i = 0; i < codes.size(); ++i) {
      // New cards each time, so no hold mark from an earlier deal is left over.
      hand->Cards[i] = std::make_shared<Card>(codes[i]);
      hand->Cards[i]->Held = held[i];
    }
  }
  // Changes only the marks, as a player does between the first and second attempt; the hand must
  // have been dealt before.
  void Hold(const HoldFlags& held) {
    for (std::size_t i = 0; i < held.size(); ++i) hand->Cards[i]->Held = held[i];
  }
  Light Shown() const {
    const TrafficLight& light = *panel->currentStoplightView->trafficLight;
    // Each lit lamp adds one. Two lamps on at once give None, which fails a test that expects a
    // colour.
    const int shown = light.red->ActiveSelf() + light.yellow->ActiveSelf() + light.green->ActiveSelf();
    if (shown > 1) return Light::None;  // never more than one lamp
    if (light.red->ActiveSelf()) return Light::Red;
    if (light.yellow->ActiveSelf()) return Light::Yellow;
    if (light.green->ActiveSelf()) return Light::Green;
    return Light::None;
  }
  HoldFlags LitMiniCards() const {
    HoldFlags lit{};
    const auto& images = panel->currentStoplightView->hand->cards;
    // A held card is drawn at full brightness (1.0) and a dimmed one at 0.5, so red alone tells
    // them apart.
    for (std::size_t i = 0; i < lit.size(); ++i) lit[i] = images[i]->color.r == 1.0f;
    return lit;
  }
  // The keys are written out here on purpose of the check: changing one in the panel would lose
  // the players' stored counts, and these tests would fail.
  static int Played() { return engine::StoredSettings::GetInt("trainer_hands_played"); }
  static int Correct() { return engine::StoredSettings::GetInt("trainer_hands_correct"); }

  std::shared_ptr<const engine::Sprite> back = engine::Sprite::Named("back");
  engine::SceneObject* root = nullptr;
  Paytable* paytable = nullptr;
  Paytable* noStrategy = nullptr;
  PaytableController* controller = nullptr;
  Dealer* dealer = nullptr;
  Hands::Hand* hand = nullptr;
  StoplightView* phone = nullptr;
  StoplightView* tablet = nullptr;
  StoplightInterface* panel = nullptr;
};

constexpr HoldFlags kAll{true, true, true, true, true};
constexpr HoldFlags kNone{};
// Flags follow the dealt order, so this holds cards one to four and throws the fifth.
constexpr HoldFlags kFirstFour{true, true, true, true, false};
constexpr HoldFlags kFirstTwo{true, true, false, false, false};

// One hold and what the panel must make of it: the lamp, the return value of ProcessHand
// (endsHold) and the rise in the correct count. Only green gives true and 1 on a first attempt;
// yellow and red both give false and 0.
struct FirstAttemptCase {
  const char* name;
  const char* cards;
  HoldFlags held;
  Light light;
  bool endsHold;
  int correctGain;
};

// Verdicts any sound advisor gives: a dealt straight is broken for four to the royal (keeping the
// straight comes second), a high pair is kept over a discard of everything, and a dealt royal is
// never broken.
const FirstAttemptCase kFirstAttempts[] = {
    {"RoyalDrawOverStraight", "As Ks Qs Js Td", kFirstFour, Light::Green, true, 1},
    {"KeepingTheStraightIsSecondBest", "As Ks Qs Js Td", kAll, Light::Yellow, false, 0},
    {"HighPairKept", "Jh Jd 4c 7s 9d", kFirstTwo, Light::Green, true, 1},
    {"HighPairDiscarded", "Jh Jd 4c 7s 9d", kNone, Light::Red, false, 0},
    {"DealtRoyalKept", "Ah Kh Qh Jh Th", kAll, Light::Green, true, 1},
};

TEST_F(StoplightInterfaceTest, FirstAttemptJudgesTheHoldAgainstTheBestHolds) {
  for (const FirstAttemptCase& c : kFirstAttempts) {
    SCOPED_TRACE(c.name);
    // Clearing the counts and resetting the panel makes each case a first attempt counted from
    // zero.
    engine::StoredSettings::DeleteAll();
    panel->Reset();
    Deal(c.cards, c.held);
    EXPECT_EQ(panel->ProcessHand(), c.endsHold);
    EXPECT_EQ(Shown(), c.light);
    EXPECT_EQ(Played(), 1);
    EXPECT_EQ(Correct(), c.correctGain);
  }
}

// The first try breaks no straight and gets yellow, so played becomes 1 and the phase stays open.
// The corrected hold then gets green, but correct stays 0, because only a first attempt can earn
// it.
TEST_F(StoplightInterfaceTest, TheSecondAttemptEndsTheHoldPhaseAndCountsNothing) {
  Deal("As Ks Qs Js Td", kAll);
  ASSERT_FALSE(panel->ProcessHand());
  Hold(kFirstFour);
  EXPECT_TRUE(panel->ProcessHand());
  EXPECT_EQ(Shown(), Light::Green);
  EXPECT_EQ(Played(), 1);
  EXPECT_EQ(Correct(), 0);

  // A wrong second attempt ends it too; the next deal starts a fresh first attempt.
  panel->Reset();
  Deal("Jh Jd 4c 7s 9d", kNone);
  // Red on the first try raises played to 2; the same hold again ends the phase with the counts
  // unchanged.
  ASSERT_FALSE(panel->ProcessHand());
  EXPECT_TRUE(panel->ProcessHand());
  EXPECT_EQ(Shown(), Light::Red);
  EXPECT_EQ(Played(), 2);
}

// The advisor returns both holds as green. Either one is accepted, but the miniature hand lights
// the same four Kings in both rounds.
TEST_F(StoplightInterfaceTest, EveryTiedBestHoldCountsAndTheLowestIsShown) {
  // Four kings: the kicker changes nothing, so holding four or five cards ties.
  for (const HoldFlags& held : {kFirstFour, kAll}) {
    panel->Reset();
    Deal("Kh Kd Ks Kc 2s", held);
    EXPECT_TRUE(panel->ProcessHand());
    EXPECT_EQ(Shown(), Light::Green);
    EXPECT_EQ(LitMiniCards(), kFirstFour);
    // The fifth card is dimmed, not hidden: it still shows its face.
    EXPECT_EQ(panel->currentStoplightView->hand->cards[4]->SpriteName(), "mini/2s");
  }
  // Two first attempts, both right, so each count rises once per deal.
  EXPECT_EQ(Played(), 2);
  EXPECT_EQ(Correct(), 2);
}

// Starting from 2 played and 1 correct, one right hold gives 3 and 2, and 2 / 3 is shown rounded
// as 67%.
TEST_F(StoplightInterfaceTest, LabelsShowTheStoredCountsAndTheRoundedPercentage) {
  const StoplightView& view = *panel->currentStoplightView;
  EXPECT_EQ(view.handsPercentageCorrect->text, "0%");
  EXPECT_EQ(view.handsPlayed->text, "0");
  engine::StoredSettings::SetInt("trainer_hands_played", 2);
  engine::StoredSettings::SetInt("trainer_hands_correct", 1);
  Deal("Jh Jd 4c 7s 9d", kFirstTwo);
  ASSERT_TRUE(panel->ProcessHand());
  EXPECT_EQ(view.handsPlayed->text, "3");
  EXPECT_EQ(view.handsCorrect->text, "2");
  EXPECT_EQ(view.handsPercentageCorrect->text, "67%");

  // The keys are deleted, not set to zero; the labels still show 0 because a missing key is read
  // as 0.
  panel->ResetStats();
  EXPECT_FALSE(engine::StoredSettings::HasKey("trainer_hands_played"));
  EXPECT_FALSE(engine::StoredSettings::HasKey("trainer_hands_correct"));
  EXPECT_EQ(view.handsPlayed->text, "0");
  EXPECT_EQ(view.handsPercentageCorrect->text, "0%");
}

TEST_F(StoplightInterfaceTest, StatisticsSurviveARestartOfTheStore) {
  // A fresh folder: the store keeps a last-good copy beside its file, which a reused name would restore.
  std::string folder = (std::filesystem::temp_directory_path() / "trainer-stats-XXXXXX").string();
  // mkdtemp writes the unique name over the X characters, so it needs the string's own buffer.
  ASSERT_NE(mkdtemp(folder.data()), nullptr);
  const std::filesystem::path file = std::filesystem::path(folder) / "settings.db";
  engine::StoredSettings::OpenAt(file);
  Deal("Jh Jd 4c 7s 9d", kFirstTwo);
  ASSERT_TRUE(panel->ProcessHand());
  // Closing and opening the same file makes the counts come from disk and not from memory.
  engine::StoredSettings::Close();
  engine::StoredSettings::OpenAt(file);
  EXPECT_EQ(Played(), 1);
  EXPECT_EQ(Correct(), 1);
  // The store has to let go of the file before its folder is removed.
  engine::StoredSettings::UseInMemory();
  std::filesystem::remove_all(folder);
}

// Two separate reasons keep the panel idle: a paytable without a strategy, and a running contest
// on a paytable that has one.
TEST_F(StoplightInterfaceTest, NoStrategyOrAContestLeavesThePanelTransparentAndIdle) {
  const auto* group = panel->GetComponent<engine::CanvasGroup>();
  EXPECT_EQ(group->alpha, 1.0f);

  controller->LoadPaytable(Paytable::F5SF1);
  EXPECT_FALSE(panel->StoplightEnabled());
  EXPECT_EQ(group->alpha, 0.0f);
  // Keeping this straight is a yellow hold that would return false on an enabled panel, so the
  // true below shows that no judging took place.
  Deal("As Ks Qs Js Td", kAll);
  EXPECT_TRUE(panel->ProcessHand());
  EXPECT_EQ(Played(), 0);

  controller->LoadPaytable(Paytable::F0SF0);
  // Starting the contest alone doesn't reach the panel; the menu signal below makes it look.
  ContestController::SetCurrentSession(std::make_shared<ContestSession>(10));
  // The panel looks again when the game menu closes.
  GameMenu::OnStateChanged().Raise(false);
  EXPECT_EQ(group->alpha, 0.0f);
  EXPECT_TRUE(panel->ProcessHand());
  EXPECT_EQ(Shown(), Light::None);
  EXPECT_EQ(Played(), 0);
}

// Loading the paytable already in use counts as a change too. The lamp goes out, the card back
// returns and the next attempt is a first one, although the earlier one had failed.
TEST_F(StoplightInterfaceTest, ThePaytableChangeStartsTheDealAfresh) {
  Deal("As Ks Qs Js Td", kAll);
  ASSERT_FALSE(panel->ProcessHand());
  controller->LoadPaytable(Paytable::F0SF0);
  EXPECT_TRUE(panel->firstAttempt);
  EXPECT_EQ(Shown(), Light::None);
  EXPECT_EQ(panel->currentStoplightView->hand->cards[0]->sprite, back);
}

// Goes through the static entry points the round uses. The test holds for both settings of the
// switch, with the expected results chosen at compile time.
TEST_F(StoplightInterfaceTest, TheRoundConsultsThePanelOnlyWithTheBuildSwitchOn) {
  Deal("As Ks Qs Js Td", kAll);
  const bool ends = StoplightInterface::JudgeHoldEnd();
  if constexpr (StoplightInterface::UseStoplight) {
    EXPECT_FALSE(ends);
    EXPECT_EQ(Played(), 1);
    StoplightInterface::ResetForDeal();
    EXPECT_TRUE(panel->firstAttempt);
  } else {
    EXPECT_TRUE(ends);
    EXPECT_EQ(Played(), 0);
    EXPECT_EQ(Shown(), Light::None);
  }
  // With no panel registered the hold phase ends in either build.
  StoplightInterface::ResetInstance();
  EXPECT_TRUE(StoplightInterface::JudgeHoldEnd());
}

// The 16:9 screen picks the phone layout, while 4:3 and portrait pick the tablet one. In the third
// case singleHand overrides the 4:3 shape.
TEST_F(StoplightInterfaceTest, TheScreenShapePicksTheArrangement) {
  struct Case {
    int width, height;
    bool singleHand;
    bool phone;
  };
  const Case cases[] = {{1920, 1080, false, true}, {1024, 768, false, false},
                        {1024, 768, true, true},  {1080, 1920, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    engine::Screen::SetSize(c.width, c.height);
    engine::SceneObject& screen =
        engine::Engine::Instance().Scenes().ActiveScene().CreateObject("Other");
    // Kept inactive until singleHand is set, because the choice is made once, in Awake.
    screen.SetActive(false);
    StoplightInterface& other = AddPanel(screen);
    other.singleHand = c.singleHand;
    screen.SetActive(true);
    // Earlier panels are still in the scene; the newest takes over the instance.
    EXPECT_EQ(StoplightInterface::_instance(), &other);
    // AddPanel has just moved phone and tablet to this panel's layouts, so the comparison is with
    // its own views.
    EXPECT_EQ(other.currentStoplightView, c.phone ? phone : tablet);
    EXPECT_EQ(phone->Object().ActiveSelf(), c.phone);
    EXPECT_EQ(tablet->Object().ActiveSelf(), !c.phone);
  }
}

// The lengths must match exactly: with two images, three cards are too many and one flag is too
// few. Both calls must log and leave the image alone.
TEST(StoplightHandTest, ArraysOfTheWrongLengthAreLoggedAndChangeNothing) {
  engine::Engine::Reset();
  engine::LogCapture log;
  engine::SceneObject& object = engine::Engine::Instance().Scenes().ActiveScene().CreateObject("Hand");
  auto& image = object.AddComponent<engine::Image>();
  // Starts dimmed, so applying the true flag by mistake would show as a change from 0.5 to 1.
  image.color = {0.5f, 0.5f, 0.5f, 1};
  auto& miniHand = object.AddComponent<StoplightHand>();
  miniHand.cards = {&image, &image};
  const std::vector<CardPtr> three(3, std::make_shared<Card>(0));
  miniHand.SetHand(three);
  const std::array<bool, 1> one{true};
  miniHand.SetHoldPattern(one);
  EXPECT_EQ(image.sprite, nullptr);
  EXPECT_EQ(image.color.r, 0.5f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Supplied dealt cards are incorrect length: 3"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Supplied hold array is incorrect length: 1"));
  // This test has no fixture to tear down, so it clears the scene itself.
  engine::Engine::Reset();
}

}  // namespace
