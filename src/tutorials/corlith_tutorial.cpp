/*
 * Guides the player through two hands of the running game by steering its own state machine and
 * handing the dealer prepared cards. _stepIndex is the shared key: it selects the cards, the text,
 * the cards to hold and which button presses count. A press enters its step, moves the game on and
 * starts a routine that waits for the Hold or Idle state before the next step. A step must
 * therefore be entered before the game advances, or the dealer would ask for cards under the wrong
 * index. After the second hand a queued dialog leads to CollectPressed, which pays the award and
 * destroys the tutorial.
 */
#include "tutorials/corlith_tutorial.h"

#include <algorithm>

#include "economy/credit_manager.h"
#include "economy/promo_manager.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "engine/text.h"
#include "lobby/tutorial_complete_dialog.h"
#include "poker/games/multihand/corlith_round.h"
#include "poker/round/bet_manager.h"
#include "poker/round/dealer.h"
#include "poker/round/game_audio.h"
#include "poker/round/game_interface.h"
#include "poker/round/hand.h"
#include "poker/round/hands_bet_manager.h"
#include "poker/round/hold.h"
#include "poker/round/idle.h"
#include "poker/round/state_manager.h"
#include "services/telemetry/velkrin.h"
#include "shell/app_audio.h"
#include "shell/app_constants.h"
#include "shell/audio_controller.h"
#include "shell/dialog_system.h"
#include "shell/log_manager.h"
#include "shell/number_extensions.h"

namespace {

constexpr const char* kTutorialName = "Corlith";
constexpr float kRewardDelay = 3.0f;

void SetShown(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetShown(engine::Button* button, bool shown) {
  if (button) button->Object().SetActive(shown);
}

void SetInteractable(engine::Button* button, bool interactable) {
  if (button) button->interactable = interactable;
}

// Null without a state manager. The state checks then fail, so the waiting routines keep waiting
// and GameIsIdle is false.
State* ActiveState() {
  const StateManager* states = StateManager::_instance();
  return states ? states->ActiveState() : nullptr;
}

// The first of the dealer's hands is the one whose cards the player holds; null while there are
// none.
Hands::Hand* MainHand() {
  const Dealer* dealer = Dealer::_instance();
  return dealer && !dealer->hands.empty() ? dealer->hands.front() : nullptr;
}

}  // namespace

// --- registration and cards ---

void CorlithTutorial::SetInstance(CorlithTutorial* tutorial) {
  instance_ = tutorial;
  // The dealer's hook is set and cleared together with the instance, so it is in place only while
  // a tutorial is registered.
  CorlithDealer::TutorialCards = tutorial ? &CorlithTutorial::GetTutorialCards : nullptr;
}

// The instance and the step index are static and outlive any one tutorial object, so they have to
// be cleared by hand between tests.
void CorlithTutorial::ResetForTests() {
  SetInstance(nullptr);
  _stepIndex = 0;
}


// Makes new cards from rank and suit alone, so holding a dealt card does not mark the tutorial's
// own list.
std::vector<CardPtr> CorlithTutorial::Copies(const std::vector<Card>& cards) {
  std::vector<CardPtr> copies;
  copies.reserve(cards.size());
  for (const Card& card : cards) copies.push_back(std::make_shared<Card>(card.Rank, card.Suit));
  return copies;
}

// Only steps 2, 5, 7 and 10 have cards: the first deal and draw, then the second deal and draw.
// The hand index matters just in step 10, where each hand gets its own row; in the other three
// every hand gets the same cards. A wrong step or an index without a row logs an error and gives
// an empty list.
std::vector<CardPtr> CorlithTutorial::GetTutorialCards(int handIndex) {
  const CorlithTutorial* tutorial = instance_;
  if (!tutorial) return {};
  switch (_stepIndex) {
    case 2:
      return Copies(tutorial->dealPickOne);
    case 5:
      return Copies(tutorial->drawPickOne);
    case 7:
      return Copies(tutorial->dealPickTwo);
    case 10:
      if (handIndex >= 0 && handIndex < static_cast<int>(tutorial->drawPickTwo.size())) {
        std::vector<CardPtr> row;
        for (const CorlithTutorialCard& card : tutorial->drawPickTwo[static_cast<std::size_t>(handIndex)])
          row.push_back(std::make_shared<Card>(card.rank, card.suit));
        return row;
      }
      break;
    default:
      break;
  }
  LogManager::LogError("Incorrect step index");
  return {};
}

void CorlithTutorial::Awake() {
  const auto bind = [this](engine::Button* button, auto action) {
    if (button) clicks_.push_back(button->onClick.Subscribe([this, action] { (this->*action)(); }));
  };
  bind(deal, &CorlithTutorial::Step2);
  bind(betMax, &CorlithTutorial::Step7);
  bind(collect, &CorlithTutorial::CollectPressed);
  // Kept apart from clicks_ because Step9 replaces this handler for the second hand.
  if (draw) drawClick_ = draw->onClick.Subscribe([this] { Step5(); });
  for (int i = 0; i < kCards; ++i)
    if (engine::Button* card = cardButtons[static_cast<std::size_t>(i)])
      clicks_.push_back(card->onClick.Subscribe([this, i] { CardButtonClicked(i); }));
}

void CorlithTutorial::OnEnable() { SetInstance(this); }

void CorlithTutorial::OnDisable() {
  // If another tutorial has registered itself in the meantime, its registration is left alone.
  if (instance_ == this) SetInstance(nullptr);
}

// --- the script ---

void CorlithTutorial::EnterStep(std::int32_t step) {
  _stepIndex = step;
  // The index is already stored at this point; a step beyond the text table just leaves the text
  // box as it was.
  if (step >= kSteps || !textBox) return;
  const std::string& text = tutorialText[static_cast<std::size_t>(step)];
  textBox->text = text;
  // The parent holds the whole box, so a step with an empty text hides the box and not only its
  // words.
  if (engine::SceneObject* box = textBox->Object().Parent()) box->SetActive(!text.empty());
}

void CorlithTutorial::AdvanceGame() {
  if (auto* audio = AudioController::Get<AppAudio>()) audio->PlayClick();
  if (StateManager* states = StateManager::_instance()) states->BeginNextState();
}

bool CorlithTutorial::GameIsIdle() { return dynamic_cast<Idle*>(ActiveState()) != nullptr; }

// Waits until the game itself reaches the Hold state, then calls the given step. The tutorial thus
// follows the game's pace and needs no timing of its own for the deal.
engine::Routine CorlithTutorial::WaitForHold(void (CorlithTutorial::*next)()) {
  co_await engine::Until([] { return dynamic_cast<Hold*>(ActiveState()) != nullptr; });
  (this->*next)();
}

engine::Routine CorlithTutorial::WaitForIdle(void (CorlithTutorial::*next)()) {
  co_await engine::Until(GameIsIdle);
  (this->*next)();
}

void CorlithTutorial::StartTutorial() {
  // The bet manager opens at the maximum unless the tutorial was already on at its set-up.
  if (HandsBetManager* bets = HandsBetManager::_instance()) bets->ResetBets();
  collected_ = false;
  SetShown(accompanyingCanvas, true);
  Step1();
}

void CorlithTutorial::Step1() {
  EnterStep(1);
  SetShown(pointerArrowDealAndDraw, true);
  SetInteractable(deal, true);
}

// A press counts only in step 1. The index becomes 2 before AdvanceGame, because GetTutorialCards
// looks up the first deal under that number.
void CorlithTutorial::Step2() {
  if (_stepIndex != 1) return;
  EnterStep(2);
  SetShown(pointerArrowDealAndDraw, false);
  SetInteractable(deal, false);
  AdvanceGame();
  // Short of the bet the game stays idle behind its out-of-coins dialog: the press is undone.
  if (GameIsIdle()) {
    // Puts back the index, the arrow and the button, so the player can press deal again.
    Step1();
    return;
  }
  Velkrin::LogTutorialStep("First Deal Pressed", kTutorialName);
  StartRoutine(WaitForHold(&CorlithTutorial::Step3));
}

void CorlithTutorial::Step3() {
  EnterStep(3);
  ShowHoldArrows(HoldPositions());
  SetShown(deal, false);
}

void CorlithTutorial::Step4() {
  EnterStep(4);
  SetShown(pointerArrowDealAndDraw, true);
  SetShown(draw, true);
  SetInteractable(draw, true);
  Velkrin::LogTutorialStep("Single Hand Cards Held", kTutorialName);
}

void CorlithTutorial::Step5() {
  // The draw button leads here only from step 4. Entering step 5 before AdvanceGame makes the
  // dealer receive drawPickOne.
  if (_stepIndex != 4) return;
  EnterStep(5);
  SetShown(pointerArrowDealAndDraw, false);
  SetInteractable(draw, false);
  Velkrin::LogTutorialStep("Single Hand Draw Pressed", kTutorialName);
  AdvanceGame();
  StartRoutine(WaitForIdle(&CorlithTutorial::Step6));
}

// Reached after the first hand, and again from Step7 when the maximum bet could not be placed.
void CorlithTutorial::Step6() {
  EnterStep(6);
  SetInteractable(betMax, true);
  SetShown(pointerArrowBetMax, true);
  SetShown(draw, false);
}

void CorlithTutorial::Step7() {
  if (_stepIndex != 6) return;
  EnterStep(7);
  SetInteractable(betMax, false);
  SetShown(pointerArrowBetMax, false);
  // No AdvanceGame follows: the bet call itself is what should take the game out of Idle, which
  // the next check tests. The index is already 7, so a deal it starts gets dealPickTwo.
  if (BetManager* bets = BetManager::_instance()) bets->BetMax();
  // Short of the maximum bet the game opened its out-of-coins dialog and stays idle.
  if (GameIsIdle()) {
    Step6();
    return;
  }
  Velkrin::LogTutorialStep("Bet Max Pressed", kTutorialName);
  StartRoutine(WaitForHold(&CorlithTutorial::Step8));
}

void CorlithTutorial::Step8() {
  EnterStep(8);
  ShowHoldArrows(HoldPositions());
}

void CorlithTutorial::Step9() {
  EnterStep(9);
  // The first hand's handler is dropped before the new one is set, so that the same button now
  // leads to Step10 instead of Step5.
  drawClick_.Reset();
  if (draw) drawClick_ = draw->onClick.Subscribe([this] { Step10(); });
  SetShown(draw, true);
  SetInteractable(draw, true);
  SetShown(pointerArrowDealAndDraw, true);
  Velkrin::LogTutorialStep("Bet Max Cards Held", kTutorialName);
}

void CorlithTutorial::Step10() {
  if (_stepIndex != 9) return;
  // Entered before AdvanceGame so that each hand finds its own row of drawPickTwo.
  EnterStep(10);
  drawClick_.Reset();
  SetShown(draw, false);
  SetShown(pointerArrowDealAndDraw, false);
  Velkrin::LogTutorialStep("Draw Pressed On Bet Max", kTutorialName);
  AdvanceGame();
  StartRoutine(WaitForIdle(&CorlithTutorial::Step11));
}

// Hides the tutorial's canvas but keeps the tutorial itself alive: it is still needed to open the
// dialog after kRewardDelay and to pay the award.
void CorlithTutorial::Step11() {
  EnterStep(11);
  SetShown(pointerArrowTurbo, false);
  SetShown(accompanyingCanvas, false);
  StartRoutine(OpenRewardDialogLater());
}

// --- holds ---

std::vector<int> CorlithTutorial::HoldPositions() {
  // Positions count from 0: the first hand holds its first three cards, the second its first and
  // last. Other steps log an error and give an empty list, which makes CardButtonClicked ignore
  // the tap.
  if (_stepIndex == 3) return {0, 1, 2};
  if (_stepIndex == 8) return {0, 4};
  LogManager::LogError("No holds for step index: " + std::to_string(_stepIndex));
  return {};
}

// A missing hand, a position outside the hand and an empty card slot all count as not held.
bool CorlithTutorial::MainHandHolds(int position) {
  const Hands::Hand* main = MainHand();
  if (!main || position < 0 || position >= static_cast<int>(main->Cards.size())) return false;
  const CardPtr& card = main->Cards[static_cast<std::size_t>(position)];
  return card && card->Held;
}

void CorlithTutorial::ShowHoldArrows(const std::vector<int>& positions) const {
  for (int position : positions) SetShown(pointerArrowsHold[static_cast<std::size_t>(position)], true);
}

void CorlithTutorial::CardButtonClicked(int position) {
  if (position < 0 || position >= kCards) return;
  const std::vector<int> holds = HoldPositions();
  // Cards outside the list are ignored, and so are cards already held; a hold therefore cannot be
  // undone by a second tap.
  if (MainHandHolds(position) || std::find(holds.begin(), holds.end(), position) == holds.end()) return;
  if (auto* audio = AudioController::Get<GameAudio>()) audio->PlayHold();
  if (Dealer* dealer = Dealer::_instance()) dealer->HoldCard(position, true);
  SetShown(winIndicator, false);
  SetShown(pointerArrowsHold[static_cast<std::size_t>(position)], false);
  // Progress is read back from the hand and not counted. In step 8, tapping card 0 leaves card 4
  // not held and returns here; tapping card 4 then goes on to Step9.
  if (!std::all_of(holds.begin(), holds.end(), MainHandHolds)) return;
  if (_stepIndex == 3)
    Step4();
  else if (_stepIndex == 8)
    Step9();
}

// --- the end ---

engine::Routine CorlithTutorial::OpenRewardDialogLater() {
  co_await engine::Seconds(kRewardDelay);
  OpenRewardDialog();
}

void CorlithTutorial::OpenRewardDialog() {
  // The dialog may be made after the tutorial is gone (a scene change while it waits in the queue).
  const engine::Weak<engine::Component> self = Handle();
  DialogSystem::Push<TutorialCompleteDialog>(DialogSystem::OpenMethod::Queue, [self](TutorialCompleteDialog& dialog) {
    // Filled in before the check for the tutorial, so the dialog shows its amount even when the
    // tutorial is gone.
    if (dialog.description) dialog.description->text = NumberExtensions::ToCommaSeparated(AwardDue());
    auto* tutorial = static_cast<CorlithTutorial*>(self.Get());
    if (!tutorial) return;
    // Its button is its close button: every way of closing collects, once.
    tutorial->rewardClosed_ = dialog.OnClose.Subscribe([tutorial] { tutorial->CollectPressed(); });
  });
}

// Both the collect button and the closing of the dialog lead here, and the flag lets only the
// first of them pay. The payment comes before CloseTutorial, which destroys this object.
void CorlithTutorial::CollectPressed() {
  if (collected_) return;
  collected_ = true;
  rewardClosed_.Reset();
  PayAwardWithFlag();
  if (ui) ui->SetCredits();
  PromoManager::ShowFirstTimeBuyerPromo();
  Velkrin::LogTutorialStep("Tutorial Reward Collected", kTutorialName);
  CloseTutorial();
}

void CorlithTutorial::CloseTutorial() {
  if (accompanyingCanvas) accompanyingCanvas->Destroy();
  // Cleared so that a second call does not destroy the canvas again.
  accompanyingCanvas = nullptr;
  if (ui) {
    ui->DeactivateTutorial();
    // The panel would otherwise keep a tutorial that is about to be destroyed.
    if (ui->tutorial == this) ui->tutorial = nullptr;
  }
  Velkrin::LogTutorialComplete(AppConstants::AppName());
  Velkrin::LogUserOnBoardingStep("new_player_offer_dialog");
  // Kept last, since the lines above still use this object's members.
  Object().Destroy();
}

// Marks turbo as switched on and removes its arrow. It leaves the step index alone, so the script
// goes on from wherever it stands.
void CorlithTutorial::OptionalJamStep() {
  SetInteractable(turbo, false);
  if (gameTurbo) gameTurbo->sprite = turboOnSprite;
  SetShown(pointerArrowTurbo, false);
}
