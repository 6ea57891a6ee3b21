/*
 * Runs the wheel bonus from the drawn prize to the released draw. DecideSpins fixes a segment for
 * each qualifying hand, ActivateBonusRound offers the spin, and a button press leads to SpinWheel,
 * which takes the segment, turns the wheel to it and delivers the prize. The wheel's completion
 * event then starts the closing sequence that ends by clearing BonusRoundActive. Every path,
 * including those without a wheel or segment, has to reach that point, since the draw waits for
 * it. The portrait class replaces the sliding panel with routines and its own isSpinning flag.
 */
#include "poker/games/reels/pellmire_bonus_manager.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/tweens.h"
#include "poker/core/paytable.h"
#include "poker/core/paytable_controller.h"
#include "poker/core/poker_evaluator.h"
#include "poker/games/reels/pellmire_dealer.h"
#include "poker/games/reels/pellmire_prompts.h"
#include "poker/games/reels/pellmire_tutorial_step.h"
#include "poker/games/reels/pellmire_views.h"
#include "poker/games/reels/pellmire_wheel.h"
#include "poker/games/reels/wheel_audio.h"
#include "poker/round/bet_manager.h"
#include "poker/round/hand.h"
#include "poker/round/state.h"
#include "poker/round/state_manager.h"
#include "shell/audio_controller.h"

namespace {

WheelAudio* Audio() { return AudioController::Get<WheelAudio>(); }

// Passed to GetSpecificSegment whenever a tutorial step is current, so the tutorial's spin has a
// fixed outcome instead of a random one.
constexpr int kTutorialSegment = 9;

}  // namespace

bool PellmireBonusManager::BonusEnabled() {
  const BetManager* bets = BetManager::_instance();
  return bets && bets->IsBetMax();
}

bool PellmireBonusManager::HandActivatesBonus(const Hands::Hand& hand) {
  std::vector<int> cards;
  cards.reserve(hand.Cards.size());
  // A slot's placeholder (before the first deal) is no card: five of them would read as fours.
  for (const CardPtr& card : hand.Cards)
    if (card && card->ReturnToPack) cards.push_back(card->Eval);
  return PokerEvaluator::EvaluateSpecific(cards, {}, EvalType::FourKind);
}

bool PellmireBonusManager::IsPotentialBonusEval(EvalType eval) {
  const Paytable* paytable = PaytableController::Active();
  // The same category can count on one kind of paytable and not on another, so the wild tables are
  // judged separately. With no active paytable the list for tables without wild cards applies.
  if (paytable && paytable->IsWild()) {
    switch (eval) {
      case EvalType::FourWilds:
      case EvalType::FourTwos_AceKicker:
      case EvalType::FiveKind_1Deuce:
      case EvalType::FourKind_NoWild:
        return true;
      case EvalType::FourKind:
        // Among wild paytables, plain four of a kind counts for this family alone; the others need
        // one of the specific categories above.
        return paytable->family == Paytable::F10SF0;
      default:
        return false;
    }
  }
  switch (eval) {
    case EvalType::FourKind:
    case EvalType::FourAces:
    case EvalType::Four234s:
    case EvalType::Four5thruKs:
    case EvalType::Four234s_A234Kicker:
    case EvalType::FourAces_234Kicker:
    case EvalType::Four2thru10s:
      return true;
    default:
      return false;
  }
}

void PellmireBonusManager::ResetForTests() {
  instance_ = nullptr;
  wheelSpinning = false;
  BonusRoundActive = false;
}

void PellmireBonusManager::OnEnable() {
  instance_ = this;
  // Without a wheel there are no events to hear; SpinWheel then calls OnSpinComplete itself.
  if (!wheel) return;
  spinStart_ = wheel->OnSpinStart.Subscribe([this] { OnSpinStart(); });
  // The call is virtual, so a portrait manager gets its own completion sequence through this same
  // subscription.
  spinComplete_ = wheel->OnSpinComplete.Subscribe([this] { OnSpinComplete(); });
}

void PellmireBonusManager::OnDisable() {
  // If another manager was enabled before this one is disabled, the pointer already names that one
  // and must be left alone.
  if (instance_ == this) instance_ = nullptr;
  spinStart_.Reset();
  spinComplete_.Reset();
  // A screen left during a spin must not keep the next screen's draw waiting.
  BonusRoundActive = false;
  wheelSpinning = false;
}

void PellmireBonusManager::Start() {
  // Parks the panel at an anchored y equal to its own height, for example 600 for a panel 600
  // high. SlideContainerOut returns it to the same place.
  if (bonusContainer) bonusContainer->SetAnchoredPosition({bonusContainer->AnchoredPosition().x, bonusContainer->SizeDelta().y});
  SetBonusPromptsEnabled(false);
}

void PellmireBonusManager::ActivateBonusRound(int index) {
  // The button's click carries no hand index, so the pending hand is remembered here for
  // OnSpinButtonPressed.
  currentSpinHandIndex_ = index;
  BonusRoundActive = true;
  if (PellmireHandInterface* view = GetHandInterface(index)) view->EnableSpinButton();
  SetBonusPromptsEnabled(true);
  if (WheelAudio* audio = Audio()) audio->PlayIdleBonus();
}

void PellmireBonusManager::SetBonusPromptsEnabled(bool enabled) {
  for (PellmireFlash* prompt : bonusPrompts)
    if (PellmireSpinButton* button = prompt ? prompt->SpinButton() : nullptr) button->SetActive(enabled);
}

void PellmireBonusManager::OnSpinButtonPressed() {
  // Read once, so the button hidden afterwards belongs to the hand that was spun, whatever the
  // virtual call changes.
  const int index = currentSpinHandIndex_;
  OnSpinButtonPressed(index);
  if (PellmireHandInterface* view = GetHandInterface(index))
    if (view->spinButton) view->spinButton->SetActive(false);
}

void PellmireBonusManager::OnSpinButtonPressed(int index) {
  if (WheelAudio* audio = Audio()) audio->StopIdleBonus();
  SetBonusPromptsEnabled(false);
  // With no panel to slide in, the spin starts at once; otherwise it starts from the tween's
  // completion, two seconds later.
  if (!bonusContainer) {
    SpinWheel(index);
    return;
  }
  const float shownY = bonusContainerYTarget ? bonusContainerYTarget->AnchoredPosition().y : 0.0f;
  // The callback keeps its own copy of the index, so the spin does not depend on
  // currentSpinHandIndex_ staying the same during the slide.
  engine::Tweens::AnchorPosY(*bonusContainer, shownY, PanelSlideSeconds)
      .SetTarget(this)
      .OnComplete([this, index] { SpinWheel(index); });
}

void PellmireBonusManager::SpinWheel(int index) {
  wheelSpinning = true;
  const std::optional<WheelSegmentInfo> segment = TakeSegment(index);
  // With nothing to spin to, the round ends here; otherwise BonusRoundActive would stay set and
  // the draw would go on waiting.
  if (!segment) {
    EndBonusRound();
    return;
  }
  if (PellmireHandInterface* view = GetHandInterface(index)) view->ShowWheelWinnings(segment->winValue);
  if (wheel) wheel->SpinWithDelay(segment->index, WheelPreSpinDelay);
  // The prize goes to the hand as the spin begins, not when the wheel stops. TakeSegment has
  // already removed it from the undelivered prizes, so it is not counted in both places.
  DeliverWheelWin(index, segment->winValue);
  // Without a wheel nothing would end the round.
  if (!wheel) OnSpinComplete();
}

void PellmireBonusManager::OnSpinStart() {
  if (WheelAudio* audio = Audio()) audio->PlayWheelSpinning();
}

void PellmireBonusManager::OnSpinComplete() {
  if (WheelAudio* audio = Audio()) audio->PlayWheelStop();
  // Leaves the stopped wheel in view for two seconds before the panel moves away.
  engine::Tweens::DelayedCall(WheelPostSpinDelay, [this] { SlideContainerOut(); }).SetTarget(this);
}

void PellmireBonusManager::SlideContainerOut() {
  if (!bonusContainer) {
    EndBonusRound();
    return;
  }
  engine::Tweens::AnchorPosY(*bonusContainer, bonusContainer->SizeDelta().y, PanelSlideSeconds)
      .SetTarget(this)
      .OnComplete([this] { EndBonusRound(); });
}

void PellmireBonusManager::EndBonusRound() {
  // The wheel is reset before the flags clear, so it is back at rest by the time the draw may
  // continue.
  if (wheel) wheel->ResetWheel();
  wheelSpinning = false;
  BonusRoundActive = false;
}

PellmireHandInterface* PellmireBonusManager::GetHandInterface(int index) const {
  const Dealer* dealer = Dealer::_instance();
  // Checked here because callers pass the index on unchecked and treat null as a hand without a
  // view.
  if (!dealer || index < 0 || index >= static_cast<int>(dealer->hands.size())) return nullptr;
  const Hands::Hand* hand = dealer->hands[static_cast<std::size_t>(index)];
  return hand ? dynamic_cast<PellmireHandInterface*>(hand->Interface) : nullptr;
}

std::optional<WheelSegmentInfo> PellmireBonusManager::DrawSegment() const {
  // Both layouts: the tutorial runs on the portrait screen.
  if (PellmireTutorialStep::Current()) return WheelWeights::GetSpecificSegment(kTutorialSegment);
  return WheelWeights::GetRandomSegment();
}

void PellmireBonusManager::DecideSpins(const Dealer& dealer) {
  // Prizes of an earlier round go first, even when this bet does not qualify, so none can carry
  // over.
  decided_.clear();
  if (!BonusEnabled()) return;
  // Takes the smaller count: with 5 hands bet and 3 at the table, only hands 0 to 2 are looked at.
  const int betHands = std::min<int>(dealer.HandsBet(), dealer.NumHands());
  for (int i = 0; i < betHands; ++i) {
    const Hands::Hand* hand = dealer.hands[static_cast<std::size_t>(i)];
    if (hand && HandActivatesBonus(*hand)) DecideSpin(i);
  }
}

void PellmireBonusManager::DecideSpin(int index) {
  // A hand that already has a segment keeps it. Drawing again would change a prize that
  // UndeliveredWheelWins may already have reported.
  if (decided_.contains(index)) return;
  if (const std::optional<WheelSegmentInfo> segment = DrawSegment()) decided_.emplace(index, *segment);
}

std::int32_t PellmireBonusManager::UndeliveredWheelWins() const {
  std::int64_t total = 0;
  // Taking a segment lowers this sum: with 500 and 200 drawn it gives 700, and 200 once the first
  // has been taken.
  for (const auto& [index, segment] : decided_) total += segment.winValue;
  return static_cast<std::int32_t>(total);
}

std::optional<WheelSegmentInfo> PellmireBonusManager::TakeSegment(int index) {
  // Does nothing when DecideSpins already covered the hand; otherwise the segment is drawn at this
  // moment.
  DecideSpin(index);
  const auto found = decided_.find(index);
  if (found == decided_.end()) return std::nullopt;
  // Copied before the erase, which destroys the map's entry.
  const WheelSegmentInfo segment = found->second;
  decided_.erase(found);
  return segment;
}

void PellmireBonusManager::DeliverWheelWin(int index, int win) {
  if (PellmireDealer* dealer = PellmireDealer::_instance()) dealer->SetWheelWins(index, win);
}

// --- portrait -----------------------------------------------------------------------------------

bool PellmireBonusManager_Portrait::IsSpinning() {
  // The cast gives null both when no manager is live and when the live one is the base layout; the
  // static flag answers in either case.
  const auto* live = dynamic_cast<const PellmireBonusManager_Portrait*>(_instance());
  return live ? live->isSpinning : wheelSpinning;
}

void PellmireBonusManager_Portrait::OnEnable() {
  PellmireBonusManager::OnEnable();
  stateBegins_ = StateManager::stateBegins.Subscribe([this](State* state) { OnStateBegan(state); });
}

void PellmireBonusManager_Portrait::OnDisable() {
  PellmireBonusManager::OnDisable();
  stateBegins_.Reset();
  isSpinning = false;
}

// The base version is not called, so the container is not moved to a parking position.
void PellmireBonusManager_Portrait::Start() { SetBonusPromptsEnabled(false); }

void PellmireBonusManager_Portrait::OnStateBegan(State* state) {
  if (!state) return;
  std::string name = state->Object().Name();
  // Lower-casing makes the match ignore case, so "Idle" and "IDLE" both count. The unsigned char
  // parameter matters because tolower is undefined for negative values other than EOF.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // The match is on the state object's name, not its type, so renaming that object in the scene
  // would stop the wheel's idling.
  if (name == "idle" || name == "rollup") SetWheelIdle(true);
}

void PellmireBonusManager_Portrait::SetWheelIdle(bool doIdle) {
  // Any other kind of wheel, or none, fails the cast and the call has no effect.
  if (auto* portraitWheel = dynamic_cast<PellmireWheel_Portrait*>(wheel)) portraitWheel->SetIdle(doIdle);
}

void PellmireBonusManager_Portrait::OnSpinButtonPressed(int index) {
  if (WheelAudio* audio = Audio()) audio->StopIdleBonus();
  SetBonusPromptsEnabled(false);
  // Idling has to end before SpinWheel asks the same wheel for its real turn.
  SetWheelIdle(false);
  SpinWheel(index);
}

void PellmireBonusManager_Portrait::SpinWheel(int index) {
  // Must be set before ShowWinAfterWheel starts; that routine waits for the flag to drop and would
  // otherwise show the prize straight away.
  isSpinning = true;
  const std::optional<WheelSegmentInfo> segment = TakeSegment(index);
  if (!segment) {
    isSpinning = false;
    EndBonusRound();
    return;
  }
  if (wheel) wheel->SpinWithDelay(segment->index, 1.0f);
  DeliverWheelWin(index, segment->winValue);
  StartRoutine(ShowWinAfterWheel(index, *segment), "ShowWinAfterWheel");
  // Comes after the routine is started and drops isSpinning, so the win is still shown when there
  // is no wheel to report a stop.
  if (!wheel) OnSpinComplete();
}

// Takes the segment by value because the routine outlives the SpinWheel call that started it.
engine::Routine PellmireBonusManager_Portrait::ShowWinAfterWheel(int index, WheelSegmentInfo winningSegment) {
  co_await engine::Until([this] { return !isSpinning; });
  if (PellmireHandInterface* view = GetHandInterface(index)) view->ShowWheelWinAfterSpin(winningSegment.winValue);
}

void PellmireBonusManager_Portrait::OnSpinComplete() {
  // Releases ShowWinAfterWheel at once, while BonusRoundActive stays set for the two seconds of
  // the routine below, so the win appears before the draw goes on.
  isSpinning = false;
  StartRoutine(OnSpinComplete_Yielded(), "OnSpinComplete_Yielded");
}

engine::Routine PellmireBonusManager_Portrait::OnSpinComplete_Yielded() {
  if (WheelAudio* audio = Audio()) audio->PlayWheelStop();
  co_await engine::Seconds(2.0f);
  // Reset before the flag is cleared, as in EndBonusRound, so the draw resumes with the wheel at
  // rest.
  if (wheel) wheel->ResetWheel();
  BonusRoundActive = false;
  co_await engine::NextFrame();
}
