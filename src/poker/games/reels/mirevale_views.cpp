/*
 * Drives the bonus displays: a panel with two step buttons, a reveal animation and the card
 * pictures on a hand's reels. The panel's buttons pass a step of 1 or -1 to the dealer. For a
 * reveal, the hand display calls Play, which sets a trigger on the animator; the clip's named
 * events come back through MirevaleBonusAnimationCallback, and the end event runs the caller's
 * callback and then hides the picture. Scene pointers are tested before use, so unassigned parts
 * are skipped.
 */
#include "poker/games/reels/mirevale_views.h"

#include "engine/animator.h"
#include "engine/button.h"
#include "engine/canvas_group.h"
#include "engine/scene_object.h"
#include "poker/games/reels/mirevale_dealer.h"
#include "poker/games/reels/mirevale_hand.h"
#include "poker/games/reels/spin_reel.h"
#include "shell/app_audio.h"
#include "shell/audio_source_pool.h"
#include "shell/log_manager.h"

namespace {

void SetAlpha(engine::CanvasGroup* group, float alpha) {
  if (group) group->alpha = alpha;
}

}  // namespace

void MirevaleBonusUIController::OnEnable() { instance_ = this; }

void MirevaleBonusUIController::OnDisable() {
  // Another controller may have published itself since; it must stay published.
  if (instance_ == this) instance_ = nullptr;
}

void MirevaleBonusUIController::Start() {
  if (nextBtn) next_ = nextBtn->onClick.Subscribe([this] { NextPressed(); });
  if (prevBtn) previous_ = prevBtn->onClick.Subscribe([this] { PreviousPressed(); });
  SetMirevaleDisabled();
}

void MirevaleBonusUIController::SetMirevaleEnabled() {
  if (enabledGrp) enabledGrp->SetActive(true);
  if (buttonsGrp) buttonsGrp->SetActive(false);
  SetAlpha(bonusCanvasGrp, 1.0f);
}

void MirevaleBonusUIController::SetMirevaleSelectionEnabled() {
  SetAlpha(bonusCanvasGrp, 1.0f);
  if (enabledGrp) enabledGrp->SetActive(false);
  if (buttonsGrp) buttonsGrp->SetActive(true);
}

// Just the alpha changes, so enabledGrp and buttonsGrp keep their active states until one of the
// two enable calls sets both.
void MirevaleBonusUIController::SetMirevaleDisabled() { SetAlpha(bonusCanvasGrp, 0.0f); }

void MirevaleBonusUIController::NextPressed() {
  if (MirevaleDealer* dealer = MirevaleDealer::_instance()) dealer->SetMirevale(1);
  // The click plays even when no dealer is present.
  OnButtonPressed();
}

void MirevaleBonusUIController::PreviousPressed() {
  if (MirevaleDealer* dealer = MirevaleDealer::_instance()) dealer->SetMirevale(-1);
  OnButtonPressed();
}

void MirevaleBonusUIController::OnButtonPressed() {
  if (AppAudio* audio = AudioController::Get<AppAudio>()) audio->PlayClick();
}

void MirevaleBonusAnimationCallback::CallAnimationBegan() {
  if (OnAnimationBegan.HasSubscribers()) OnAnimationBegan.Raise();
}

void MirevaleBonusAnimationCallback::CallAnimationEnded() {
  if (OnAnimationEnded.HasSubscribers()) OnAnimationEnded.Raise();
}

engine::CanvasGroup* MirevaleBonusAnimationBehaviour::OwnGroup() const { return Object().GetComponent<engine::CanvasGroup>(); }

// The strings must match the function names set in the clip; other names are ignored.
void MirevaleBonusAnimationCallback::OnAnimationEvent(const std::string& function, const std::string&) {
  if (function == "CallAnimationBegan") CallAnimationBegan();
  else if (function == "CallAnimationEnded") CallAnimationEnded();
}

void MirevaleBonusAnimationBehaviour::Hide() { SetAlpha(OwnGroup(), 0.0f); }

void MirevaleBonusAnimationBehaviour::Show() {
  SetAlpha(OwnGroup(), 1.0f);
  SetAlpha(animatedGroup, isMainHand ? 1.0f : 0.0f);
  if (staticGroup) {
    staticGroup->alpha = isMainHand ? 0.0f : 1.0f;
    // Hold may have switched the background off, so it is turned on again here.
    if (staticBackground) staticBackground->SetActive(true);
  }
}

void MirevaleBonusAnimationBehaviour::Play(std::function<void()> began, std::function<void()> ended) {
  if (!isMainHand) return;
  if (!animatedImage) {
    LogManager::LogError("MirevaleBonusAnimationBehaviour.Play: animatedImage has not been assigned.");
    if (ended) ended();
    return;
  }
  Show();
  animationBeganCallback_ = std::move(began);
  animationEndedCallback_ = std::move(ended);
  // Subscribed before the trigger is set, so that the clip's first event is not missed.
  if (animationCallback) {
    began_ = animationCallback->OnAnimationBegan.Subscribe([this] { OnAnimationBegan(); });
    ended_ = animationCallback->OnAnimationEnded.Subscribe([this] { OnAnimationEnded(); });
  }
  animatedImage->SetTrigger(DoPlay);
}

void MirevaleBonusAnimationBehaviour::OnAnimationBegan() {
  // The exchange empties the member before the call, so a second begin event cannot run the same
  // callback again.
  if (auto began = std::exchange(animationBeganCallback_, nullptr)) began();
  began_ = {};
}

void MirevaleBonusAnimationBehaviour::OnAnimationEnded() {
  // Clears a trigger that is still pending, which could otherwise start the clip again.
  if (animatedImage) animatedImage->ResetTrigger(DoPlay);
  if (auto ended = std::exchange(animationEndedCallback_, nullptr)) ended();
  ended_ = {};
  // Comes after the callback, so the picture is still up while the callback runs.
  Hide();
}

// Holding takes away the still's background on the other hands; the main hand ignores the call.
void MirevaleBonusAnimationBehaviour::Hold(bool shouldHold) {
  if (!isMainHand && staticBackground) staticBackground->SetActive(!shouldHold);
}

// Despite the name, this fades the whole static group and leaves the staticBackground object
// active. On hands other than the main one, Show brings the alpha back to 1.
void MirevaleBonusAnimationBehaviour::ForceHideStaticBackground() { SetAlpha(staticGroup, 0.0f); }

void MirevaleHandInterface::Awake() {
  SpinHandInterface::Awake();
  if (mirevaleAnimator) mirevaleAnimator->Hide();
}

void MirevaleHandInterface::OnMirevaleAwarded(std::function<void()> done) {
  // No begin callback is needed here; with no animator assigned, done runs at once.
  if (mirevaleAnimator) mirevaleAnimator->Play({}, std::move(done));
  else if (done) done();
}

// Changes the middle picture of one reel; an index out of range or an unassigned reel is ignored.
void MirevaleHandInterface::SetVisibleCardSprite(int index, CardPtr card) {
  if (index >= 0 && index < static_cast<int>(Reels.size()) && Reels[static_cast<std::size_t>(index)])
    Reels[static_cast<std::size_t>(index)]->SetMiddleReel(std::move(card));
}

void MirevaleHandInterface::SetAllCardSprites(int index, CardPtr card) {
  if (index >= 0 && index < static_cast<int>(Reels.size()) && Reels[static_cast<std::size_t>(index)])
    Reels[static_cast<std::size_t>(index)]->SetAllCards(std::move(card));
}

CardSpriteBinding::Picture MirevaleCardSpriteBinding::GetCardSprite(const Card& card, bool miniCard) const {
  // The placeholder is told apart by its type, not by rank or suit, so this test must come before
  // the ordinary lookup.
  if (dynamic_cast<const MirevaleCard*>(&card)) return staticMirevaleSprite;
  return CardSpriteBinding::GetCardSprite(card, miniCard);
}

void MirevaleAudio::PlayMirevaleAwarded() { AudioSourcePool::PlayClip(mirevaleAwarded); }
