/*
 * Checks the bet buttons and bet texts of a hands-bet screen against a real HandsBetManager with
 * ten empty hands. The tests change the bet through the manager or raise a button's onClick, then
 * read back the interactable flag, the label text or the clips the audio device recorded. The
 * fixture leaves the manager uninitialised, so a test that needs presses to count calls Initialise
 * first, and one test relies on that call being left out.
 */
#include "poker/round/hands_bet_button.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/button.h"
#include "engine/text.h"
#include "poker/round/bet_button_with_label.h"
#include "poker/round/bet_per_hand_text.h"
#include "poker/round/game_audio.h"
#include "poker/round/hands_bet_manager.h"
#include "poker/round/hands_bet_text.h"
#include "poker/round/incrementing_bet_audio.h"
#include "poker/round/panel_test_fixture.h"
#include "shell/app_audio.h"

namespace {

using Type = BetButton::BetType;

// Counts hands without building them.
class FixedHandsDealer : public Dealer {
public:
  void Start() override {}
};

// A ten-hand screen with a hands bet manager, a click and a bet-max clip.
class HandsBetScreenTest : public PanelTest {
protected:
  void SetUp() override {
    PanelTest::SetUp();
    NewPool();
    engine::CreateObject("AppAudio").AddComponent<AppAudio>().click = Clip("click");
    engine::SceneObject& audioObject = engine::CreateObject("GameAudio");
    // Kept inactive until both audio components are present and the clip is set, so neither is
    // activated half set up.
    audioObject.SetActive(false);
    audioObject.AddComponent<IncrementingBetAudio>().betMax = Clip("betMax");
    audioObject.AddComponent<GameAudio>();
    audioObject.SetActive(true);
    // Null entries are enough for a hand count; code under test may use the size of the list but
    // must not dereference its hands.
    engine::CreateObject("Dealer").AddComponent<FixedHandsDealer>().hands.assign(10, nullptr);
    hands = &engine::CreateObject("Bets").AddComponent<HandsBetManager>();
    hands->maximumBonusBetPerHand = 2;
    // With this on, BetMax would also push an existing state manager to its next state, and the
    // tests here look at the bet alone.
    hands->betMaxAutoDeals = false;
  }

  // Builds the object inactive and activates it last, so the button is enabled with its type set
  // and an engine::Button beside it.
  template <typename T = HandsBetButton>
  T& NewButton(Type type) {
    engine::SceneObject& object = engine::CreateObject("Button");
    object.SetActive(false);
    object.AddComponent<engine::Button>();
    auto& button = object.AddComponent<T>();
    button.betType = type;
    object.SetActive(true);
    return button;
  }
  BetButtonWithLabel& NewLabelled(Type type) {
    engine::Text& label = engine::CreateObject("Label").AddComponent<engine::Text>();
    // A marker no bet figure can equal, so a test can tell a label that was never written from one
    // that was.
    label.SetText("?");
    engine::SceneObject& object = engine::CreateObject("Button");
    object.SetActive(false);
    object.AddComponent<engine::Button>();
    auto& button = object.AddComponent<BetButtonWithLabel>();
    button.betType = type;
    button.label = &label;
    object.SetActive(true);
    return button;
  }
  static engine::Button& ButtonOf(const engine::Component& component) {
    return *component.GetComponent<engine::Button>();
  }
  static std::string Label(const BetButtonWithLabel& button) { return button.label->text; }

  HandsBetManager* hands = nullptr;
};

TEST_F(HandsBetScreenTest, AHandsButtonIsUsableOnlyWhileBettingIsOnAndTheBetPerHandIsOne) {
  hands->Initialise();
  HandsBetButton& button = NewButton(Type::HandsBet);
  EXPECT_TRUE(ButtonOf(button).interactable);

  // All hands must be in play first: with 1 of 10, IncrementBetPerHand would add a hand and leave
  // the bet per hand at 1.
  hands->IncrementTenHandsBet();  // all ten hands
  hands->IncrementBetPerHand();   // 2 per hand
  EXPECT_FALSE(ButtonOf(button).interactable);
  button.SetInteractable(true);
  EXPECT_FALSE(ButtonOf(button).interactable) << "betting on does not override the bet per hand";

  // The panel switches betting off for the round; a bet change then must not re-enable it.
  button.SetInteractable(false);
  hands->ResetBets();
  // The bet-per-hand rule is met again at this point, so the panel's false is what keeps the
  // button off, and the true below is enough to bring it back.
  EXPECT_EQ(hands->BetPerHand, 1);
  EXPECT_FALSE(ButtonOf(button).interactable);
  button.SetInteractable(true);
  EXPECT_TRUE(ButtonOf(button).interactable);
}

TEST_F(HandsBetScreenTest, AHandsButtonWithoutAHandsBetManagerStaysUnusable) {
  hands->Object().SetActive(false);
  // With a plain BetManager as the instance, the cast in HandsBetManager::_instance() gives null,
  // and the button stays off although betting is on.
  engine::CreateObject("PlainBets").AddComponent<BetManager>().Initialise();
  HandsBetButton& button = NewButton(Type::HandsBet);
  button.SetInteractable(true);
  EXPECT_FALSE(ButtonOf(button).interactable);
}

TEST_F(HandsBetScreenTest, LabelledButtonsShowTheirFigureOfTheBetWhileEnabled) {
  hands->Initialise();
  BetButtonWithLabel& perHand = NewLabelled(Type::BetPerHand);
  BetButtonWithLabel& handsBet = NewLabelled(Type::HandsBet);
  BetButtonWithLabel& tenHands = NewLabelled(Type::HandsBet10);
  BetButtonWithLabel& betMax = NewLabelled(Type::BetMax);
  EXPECT_EQ(Label(perHand), "1");
  EXPECT_EQ(Label(handsBet), "1");

  hands->IncrementTenHandsBet();
  EXPECT_EQ(Label(handsBet), "10");
  EXPECT_EQ(Label(tenHands), "10");
  // The presses go 2, 3, 4, 5 and then add the bonus bet of 2, so the label reads 5 + 2 = 7.
  for (int i = 0; i < 5; ++i) hands->IncrementBetPerHand();  // 5 per hand, then the bonus bet
  EXPECT_EQ(Label(perHand), "7") << "the bonus bet counts towards the bet per hand";
  EXPECT_EQ(Label(betMax), "?") << "a bet-max button has no figure";

  perHand.Object().SetActive(false);
  // ResetBets puts the bet per hand and the hands back to 1 but leaves the bonus bet at 2. The
  // hidden label misses this change while the visible one follows it.
  hands->ResetBets();
  EXPECT_EQ(Label(perHand), "7");
  EXPECT_EQ(Label(handsBet), "1");
  perHand.Object().SetActive(true);
  EXPECT_EQ(Label(perHand), "3") << "catches up when shown again: 1 and the bonus bet of 2";
}

TEST_F(HandsBetScreenTest, LabelledPressesChangeTheBetWithAClickOnlyWhenAsked) {
  struct Case {
    Type type;
    bool click;
    std::int32_t betPerHand, handsBet;
  };
  // Each case starts from 1 hand at 1 credit. A bet-per-hand press therefore adds a hand, giving
  // 2, and the ten-hands press gives 1 / 10 * 10 + 10 = 10.
  const std::vector<Case> cases = {
      {Type::BetPerHand, true, 1, 2},  // first brings more hands into play
      {Type::BetPerHand, false, 1, 2},
      {Type::HandsBet, true, 1, 2},
      {Type::HandsBet10, false, 1, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // Forgets the clips of the case before, and Initialise then brings the bet back to 1 and 1, so
    // the cases do not depend on their order.
    Device().Clear();
    hands->Initialise();
    BetButtonWithLabel& button = NewLabelled(c.type);
    button.playClickSound = c.click;
    ButtonOf(button).onClick.Raise();
    EXPECT_EQ(hands->BetPerHand, c.betPerHand);
    EXPECT_EQ(hands->HandsBet, c.handsBet);
    const std::vector<std::string> played = Device().PlayedClips();
    // Counts the click by name because the bet change itself may play a clip for the hands.
    EXPECT_EQ(std::count(played.begin(), played.end(), "click"), c.click ? 1 : 0);
    // Hidden so that the next case runs with one active button.
    button.Object().SetActive(false);
  }
}

TEST_F(HandsBetScreenTest, LabelledPressesWaitForAnInitialisedBetManager) {
  // Initialise is deliberately not called here. A press that got through would raise HandsBet to 2
  // and could be heard.
  BetButtonWithLabel& button = NewLabelled(Type::HandsBet);
  ButtonOf(button).onClick.Raise();
  EXPECT_EQ(hands->HandsBet, 1);
  EXPECT_TRUE(Device().Played().empty());
}

TEST_F(HandsBetScreenTest, ALabelledBetMaxOnAMultiHandScreenPlaysTheBetMaxClip) {
  hands->Initialise();
  BetButtonWithLabel& button = NewLabelled(Type::BetMax);
  ButtonOf(button).onClick.Raise();
  EXPECT_EQ(hands->GetTotalBet(), 10 * (5 + 2));
  // Compares the whole list, so a click or a hands clip played beside the bet-max clip would fail
  // as well.
  EXPECT_EQ(Device().PlayedClips(), std::vector<std::string>{"betMax"});
}

TEST_F(HandsBetScreenTest, TheLabelledButtonIsEnabledDirectlyByThePanel) {
  hands->Initialise();
  hands->IncrementTenHandsBet();
  hands->IncrementBetPerHand();
  BetButtonWithLabel& button = NewLabelled(Type::HandsBet);
  // At 2 per hand a HandsBetButton would refuse this; the labelled button follows the panel's
  // request alone.
  button.SetInteractable(true);
  EXPECT_TRUE(ButtonOf(button).interactable);
  button.SetInteractable(false);
  // Raises a bet change while the button is off, which must not switch it back on.
  hands->ResetBets();
  EXPECT_FALSE(ButtonOf(button).interactable);
}

TEST_F(HandsBetScreenTest, BetTextsShowTheHandsFiguresOfAHandsBetManagerOnly) {
  engine::SceneObject& perHandObject = engine::CreateObject("PerHand");
  engine::Text& perHandText = perHandObject.AddComponent<engine::Text>();
  perHandObject.AddComponent<BetPerHandText>();
  engine::SceneObject& handsObject = engine::CreateObject("Hands");
  engine::Text& handsText = handsObject.AddComponent<engine::Text>();
  handsObject.AddComponent<HandsBetText>();

  hands->Initialise();
  hands->IncrementTenHandsBet();
  for (int i = 0; i < 5; ++i) hands->IncrementBetPerHand();
  EXPECT_EQ(perHandText.text, "7");
  EXPECT_EQ(handsText.text, "10");

  hands->Object().SetActive(false);
  engine::CreateObject("PlainBets").AddComponent<BetManager>().Initialise();
  // Both texts hear this event but find no hands bet manager, so they keep their last figures.
  BetManager::onBetChanged.Raise();
  EXPECT_EQ(perHandText.text, "7");
  EXPECT_EQ(handsText.text, "10");
}

}  // namespace
