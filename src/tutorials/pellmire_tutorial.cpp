/*
 * Walks the player through two poker hands as five chained routines. A step moves the highlight,
 * opens the cards to be held and waits on the live state machine or on the hand's own holds, so
 * the player's presses drive it. TutorialState is read from outside through
 * PellmireTutorialStep::source, so the moment a step changes it decides which script row a deal or
 * draw takes. The ending runs from the reward dialog's close into CollectPressed, which lifts the
 * restrictions, pays and hides the tutorial.
 */
#include "tutorials/pellmire_tutorial.h"

#include "economy/achievement_pop_up_display.h"
#include "economy/credit_manager.h"
#include "economy/promo_manager.h"
#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "engine/text.h"
#include "lobby/tutorial_complete_dialog.h"
#include "poker/games/reels/pellmire_bonus_manager.h"
#include "poker/round/bet_button.h"
#include "poker/round/dealer.h"
#include "poker/round/draw.h"
#include "poker/round/game_interface.h"
#include "poker/round/hand.h"
#include "poker/round/hand_interface.h"
#include "poker/round/hold.h"
#include "poker/round/idle.h"
#include "poker/round/state_manager.h"
#include "poker/round/swipeable_cards.h"
#include "shell/app_audio.h"
#include "shell/app_constants.h"
#include "shell/audio_controller.h"
#include "shell/dialog_system.h"
#include "shell/number_extensions.h"

namespace {

// Sorting orders for SetOrder. Zero also means no override there, so a lifted order must differ
// from it.
constexpr int kLifted = 2;
constexpr int kLowered = 0;
constexpr float kRewardDelay = 1.0f;

void SetShown(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// Lowered, a control sorts with its parent's canvas again.
void SetOrder(engine::Canvas* canvas, int order) {
  if (!canvas) return;
  canvas->overrideSorting = order != kLowered;
  canvas->sortingOrder = order;
}

void SetInteractable(engine::Button* button, bool interactable) {
  if (button) button->interactable = interactable;
}

// Tells whether the round is in state S or one derived from it. The steps hand it to Until as a
// plain function; with no state manager or active state it answers false and the step goes on
// waiting.
template <typename S>
bool In() {
  const StateManager* states = StateManager::_instance();
  return states && dynamic_cast<S*>(states->ActiveState()) != nullptr;
}

Hands::Hand* MainHand() {
  const Dealer* dealer = Dealer::_instance();
  return dealer && !dealer->hands.empty() ? dealer->hands.front() : nullptr;
}

// Null when a link in the chain is missing; the input helpers then do nothing.
SwipeableCards* MainHandInput() {
  const Hands::Hand* hand = MainHand();
  return hand && hand->Interface ? hand->Interface->swipeableCardsArea : nullptr;
}

}  // namespace

void PellmireTutorial::Awake() {
  for (engine::SceneObject* indicator : cardIndicators) SetShown(indicator, false);
  instance_ = this;
  // Readers get a step just while the tutorial runs. TutorialState keeps its last value after the
  // collect, so the flag has to be tested first. The lambda holds a bare this and must not be
  // called once the object is gone.
  PellmireTutorialStep::source = [this]() -> std::optional<PellmireTutorialState> {
    if (!TutorialActive) return std::nullopt;
    return TutorialState;
  };
  Object().SetActive(false);
}

void PellmireTutorial::OnDestroy() {
  // The flag is the app's: a screen left mid-tutorial would keep every later pop-up away.
  if (TutorialActive) AchievementPopUpDisplay::SuppressNotifications(false);
  // Tested so that a tutorial destroyed after another has registered does not unregister the newer
  // one.
  if (instance_ == this) ResetForTests();
}

void PellmireTutorial::ResetForTests() {
  instance_ = nullptr;
  PellmireTutorialStep::ResetForTests();
}

void PellmireTutorial::StartTutorial() {
  TutorialActive = true;
  TutorialState = PellmireTutorialState::Step1;
  // collected_ begins as true, so a collect before the first run does nothing; each start arms it
  // again.
  collected_ = false;
  // Awake left the object inactive, so it is switched on before the routine is started on it.
  Object().SetActive(true);
  SetShown(overlay, true);
  StartRoutine(Step1());
}

void PellmireTutorial::Bubble(const char* text) {
  if (tutorialBubbleText) tutorialBubbleText->text = text;
}

void PellmireTutorial::ShowCardIndicators(std::initializer_list<int> positions, bool shown) const {
  for (int position : positions)
    if (position >= 0 && position < kCards) SetShown(cardIndicators[static_cast<std::size_t>(position)], shown);
}

void PellmireTutorial::EnableMainHandCards(std::initializer_list<int> positions) {
  // Closing the whole row first leaves just the listed cards open: {0, 3} shuts 1, 2 and 4,
  // whatever an earlier step had opened.
  EnableAllMainHandCards(false);
  if (SwipeableCards* input = MainHandInput())
    for (int position : positions) input->SetCardInputEnabled(position, true);
}

void PellmireTutorial::EnableAllMainHandCards(bool enable) {
  if (SwipeableCards* input = MainHandInput())
    for (int i = 0; i < kCards; ++i) input->SetCardInputEnabled(i, enable);
}

// Other held cards are not looked at; EnableMainHandCards keeps those shut. A negative position
// becomes a huge index and fails the size test, and a missing card counts as not held.
bool PellmireTutorial::MainHandHolds(std::initializer_list<int> positions) {
  const Hands::Hand* hand = MainHand();
  if (!hand) return false;
  for (int position : positions) {
    const auto at = static_cast<std::size_t>(position);
    if (at >= hand->Cards.size() || !hand->Cards[at] || !hand->Cards[at]->Held) return false;
  }
  return true;
}

// --- the steps ---

engine::Routine PellmireTutorial::Step1() {
  AchievementPopUpDisplay::SuppressNotifications(true);
  SetShown(handBetNag, false);
  // Taken afresh for each run. Hands without a canvas are left out, and LowerFeatureAndHands later
  // lowers this same list.
  hands.clear();
  if (const Dealer* dealer = Dealer::_instance())
    for (const Hands::Hand* hand : dealer->hands)
      if (auto* canvas = hand ? hand->Object().GetComponent<engine::Canvas>() : nullptr) hands.push_back(canvas);
  Bubble("CLICK DEAL TO DEAL 5 CARDS");
  SetOrder(dealCanvas, kLifted);
  for (BetButton* button : betButtons)
    if (button) button->SetInteractable(false);
  for (engine::Canvas* canvas : hands) SetOrder(canvas, kLifted);
  if (ui) {
    SetInteractable(ui->moreGamesBtn, false);
    SetInteractable(ui->portraitMenuButton, false);
  }
  co_await engine::Until(In<Hold>);
  StartRoutine(Step2());
}

engine::Routine PellmireTutorial::Step2() {
  SetOrder(dealCanvas, kLowered);
  // Changed once the game has reached Hold, so the first deal ran under Step1.
  TutorialState = PellmireTutorialState::Step2;
  Bubble("TAP TO HOLD ACES AND DRAW THE BEST HAND.");
  ShowCardIndicators({0, 3}, true);
  EnableMainHandCards({0, 3});
  co_await engine::Until([] { return MainHandHolds({0, 3}); });
  // Closed as soon as both aces are held, so neither can be released before the draw.
  EnableAllMainHandCards(false);
  SetOrder(drawCanvas, kLifted);
  co_await engine::Until(In<States::Draw>);
  StartRoutine(Step3());
}

engine::Routine PellmireTutorial::Step3() {
  ShowCardIndicators({0, 3}, false);
  // The bubble is the text's parent, so that is what disappears while the draw plays out.
  if (tutorialBubbleText && tutorialBubbleText->Object().Parent()) tutorialBubbleText->Object().Parent()->SetActive(false);
  SetShown(queen, false);
  // Before the dealer reaches its first drawn card, so the draw takes this step's row.
  TutorialState = PellmireTutorialState::Step3;
  SetOrder(drawCanvas, kLowered);
  co_await engine::Until(In<Idle>);
  if (tutorialBubbleText && tutorialBubbleText->Object().Parent()) tutorialBubbleText->Object().Parent()->SetActive(true);
  SetShown(queen, true);
  Bubble("NICE!\nBET MAX FOR ANOTHER HAND WITH PELLMIRE ACTIVATED!");
  SetOrder(betMaxCanvas, kLifted);
  // The second deal happens during this wait with TutorialState still at Step3: one value covers
  // the first hand's draw and the second hand's deal.
  co_await engine::Until(In<Hold>);
  StartRoutine(Step4());
}

engine::Routine PellmireTutorial::Step4() {
  TutorialState = PellmireTutorialState::Step4;
  SetOrder(betMaxCanvas, kLowered);
  Bubble("HOLD THE TWOS AND GO FOR FOUR OF A KIND!!");
  EnableMainHandCards({0, 1, 2});
  ShowCardIndicators({0, 1, 2}, true);
  co_await engine::Until([] { return MainHandHolds({0, 1, 2}); });
  EnableAllMainHandCards(false);
  SetOrder(drawCanvas, kLifted);
  StartRoutine(Step5());
}

engine::Routine PellmireTutorial::Step5() {
  // Set before the wait for Draw, as Step4 starts this routine without waiting for the player's
  // press; the step is in place when the draw comes.
  TutorialState = PellmireTutorialState::Step5;
  co_await engine::Until(In<States::Draw>);
  ShowCardIndicators({0, 1, 2, 3, 4}, false);
  SetOrder(drawCanvas, kLowered);
  Bubble("PRESS THE WHEEL SPIN BUTTON TO SPIN THE WHEEL!!");
  for (engine::SceneObject* indicator : spinButtonIndicators) SetShown(indicator, true);
  SetOrder(featureCanvas, kLifted);
  // The start of the spin is awaited before Idle, so the reward follows a wheel that has been
  // spun.
  co_await engine::Until(PellmireBonusManager_Portrait::IsSpinning);
  SetShown(queen, false);
  co_await engine::Until(In<Idle>);
  co_await engine::Seconds(kRewardDelay);
  // The dialogs dim the game as a whole: a dialog under the reward one (the level-up) would
  // otherwise lie over hands still lifted above the overlay's dimming.
  LowerFeatureAndHands();
  OpenRewardDialog();
}

// --- the end ---

void PellmireTutorial::OpenRewardDialog() {
  // The dialog's callback may run when the tutorial is gone, hence the weak handle. In that case
  // it still fills in the amount but connects no collect.
  const engine::Weak<engine::Component> self = Handle();
  DialogSystem::Push<TutorialCompleteDialog>(DialogSystem::OpenMethod::Stack, [self](TutorialCompleteDialog& dialog) {
    // A second run shows what it pays: nothing.
    const std::int64_t award = AwardPaid() ? 0 : AppConstants::TutorialAward();
    if (dialog.description) dialog.description->text = NumberExtensions::ToCommaSeparated(award);
    auto* tutorial = static_cast<PellmireTutorial*>(self.Get());
    if (!tutorial) return;
    tutorial->rewardClosed_ = dialog.OnClose.Subscribe([tutorial] { tutorial->CollectPressed(); });
  });
}

// Runs before the dialog opens and again on collect; the repeat leaves everything as it was.
void PellmireTutorial::LowerFeatureAndHands() {
  for (engine::SceneObject* indicator : spinButtonIndicators) SetShown(indicator, false);
  SetOrder(featureCanvas, kLowered);
  for (engine::Canvas* canvas : hands) SetOrder(canvas, kLowered);
}

bool PellmireTutorial::AwardPaid() { return engine::StoredSettings::GetInt(AwardPaidKey) == 1; }

bool PellmireTutorial::PayAwardOnce() {
  // It may run again, having no completion flag: the award is the device's once.
  if (AwardPaid()) return false;
  // Opened after the early return and kept to the end of the function, so the coins and the paid
  // flag both fall within its lifetime.
  engine::StoredSettings::Transaction transaction;
  CreditManager::AddCoins(AppConstants::TutorialAward());
  engine::StoredSettings::SetInt(AwardPaidKey, 1);
  return true;
}

void PellmireTutorial::CollectPressed() {
  if (collected_) return;
  // Set before the rest, so a second close arriving during this work returns at once.
  collected_ = true;
  rewardClosed_.Reset();
  LowerFeatureAndHands();
  EnableAllMainHandCards(true);
  AchievementPopUpDisplay::SuppressNotifications(false);
  SetShown(handBetNag, false);
  if (ui) ui->tutorialActive = false;
  // From here source answers nullopt, and OnDestroy has no pop-ups left to give back.
  TutorialActive = false;
  PayAwardOnce();
  // Follows the payment, so the panel is refreshed with the award already added.
  if (ui) ui->SetCredits();
  if (auto* audio = AudioController::Get<AppAudio>()) audio->PlayCollect();
  SetShown(overlay, false);
  Object().SetActive(false);
  // Promos come last, once the overlay and the tutorial's object have been switched off.
  PromoManager::ShowValidPromos();
}
