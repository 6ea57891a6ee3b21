/*
 * Shows the current and the next multiplier of each line of a hand and animates the change from
 * one to the other. The controller turns queue, bet and bonus status events into calls on the line
 * views, matched by index. A new next value only changes the waiting picture, while a new current
 * value runs Reveal, which slides that picture across before the current one appears. A value of 1
 * means no multiplier and hides the picture. The slider returns to its recorded start pose after
 * each completed slide, so that pose must be recorded before the first one.
 */
#include "poker/games/multihand/vl_hand_multiplier.h"

#include <cmath>
#include <memory>

#include "engine/animator.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/tween.h"
#include "engine/tweens.h"
#include "poker/games/multihand/vl_bonus_controller.h"
#include "poker/games/multihand/vl_multiplier_queue.h"
#include "poker/round/bet_manager.h"
#include "poker/round/hand.h"

namespace {

// Brings an angle into the range from 0 up to 360. fmod keeps the sign of its input, hence the
// correction: -90 gives 270 and 450 gives 90.
float Wrap360(float angle) {
  const float wrapped = std::fmod(angle, 360.0f);
  return wrapped < 0 ? wrapped + 360.0f : wrapped;
}

}  // namespace

void VLNextHandImage::Awake() { _image = GetComponent<engine::Image>(); }

void VLNextHandImage::SetBonusActive(bool active) {
  if (!_image) _image = GetComponent<engine::Image>();
  if (_image) _image->SetEnabled(active);
}

void VLCurrentMultiplier::Awake() { _image = GetComponent<engine::Image>(); }

// At 1 or below only the visibility changes and the old sprite stays on the hidden image.
void VLCurrentMultiplier::SetMultiplier(int val) {
  if (!_image) return;
  _image->SetEnabled(val > 1);
  if (val > 1)
    if (const VLMultiplierSprites* sprites = VLMultiplierSprites::Instance()) _image->sprite = sprites->GetActiveSpriteFor(val);
}

// Scale stays empty unless scaling is wanted. A TargetScale with a rect wins over ScaleTo and
// switches scaling on even when AnimateScale was off.
void VLMultiplierSliderConfig::Awake() {
  if (AnimateScale) Scale = ScaleTo;
  if (TargetScale && TargetScale->Rect()) {
    AnimateScale = true;
    Scale = TargetScale->Rect()->LocalScale();
  }
}

void VLMultiplierSlider::Awake() { _image = GetComponent<engine::Image>(); }

void VLMultiplierSlider::Start() { Initialise(); }

// Takes the pose at the time of the call as the start, so it has to run while the slider is at
// rest. Without a rect it leaves the slider uninitialised.
void VLMultiplierSlider::Initialise() {
  engine::RectTransform* rect = Object().Rect();
  if (!rect) return;
  _startPosition = rect->LocalPosition();
  _startRotation = rect->LocalEulerAngles();
  _startingScale = rect->LocalScale();
  const VLMultiplierSliderConfig* config = Object().GetComponentInParent<VLMultiplierSliderConfig>();
  // Each setting is taken from the parent config unless its own override flag is set, so the end
  // pose has to be worked out after this step.
  if (config) {
    if (!OverrideXMove) XMove = config->XMove;
    if (!OverrideYMove) YMove = config->YMove;
    if (!OverrideRotations) Rotations = config->Rotations;
    if (!OverrideDuration) Duration = config->Duration;
  }
  _endPosition = _startPosition + engine::Vector3{XMove, YMove, 0};
  // Whole turns are added to the wrapped start angle: a start of -90 with 2 rotations ends at 270
  // + 720 = 990.
  _endRotationEuler = {Wrap360(_startRotation.x), Wrap360(_startRotation.y),
                       Wrap360(_startRotation.z) + 360.0f * static_cast<float>(Rotations)};
  // The slider's own scale comes first, then the config's; an empty result means that Slide adds
  // no scale tween.
  if (OverrideScale)
    _endingScale = Scale;
  else if (config && config->AnimateScale)
    _endingScale = config->Scale;
  else
    _endingScale.reset();
  _initialised = true;
}

void VLMultiplierSlider::SetNext(int val) {
  _showingMultiplier = val;
  UpdateImage();
  ResetPosition();
}

void VLMultiplierSlider::SetMultiplierEnabled(bool enabled) {
  _multiplierEnabled = enabled;
  UpdateImage();
}

// Does nothing during a slide, so the moving picture does not change midway; Slide calls it again
// at the end to catch up. The enabled flag chooses between the next and the inactive sprite, not
// whether the image is visible.
void VLMultiplierSlider::UpdateImage() {
  if (_isAnimating || !_image) return;
  _image->SetEnabled(_showingMultiplier > 1);
  if (const VLMultiplierSprites* sprites = VLMultiplierSprites::Instance(); sprites && _showingMultiplier > 1)
    _image->sprite = _multiplierEnabled ? sprites->GetNextMultiplierSpriteFor(_showingMultiplier)
                                        : sprites->GetInActiveSpriteFor(_showingMultiplier);
}

// Before initialisation the start pose is still unset, and applying it would move the slider to a
// meaningless place.
void VLMultiplierSlider::ResetPosition() {
  engine::RectTransform* rect = Object().Rect();
  if (!_initialised || !rect) return;
  rect->SetLocalPosition(_startPosition);
  rect->SetLocalEulerAngles(_startRotation);
  rect->SetLocalScale(_startingScale);
}

engine::Routine VLMultiplierSlider::Slide() {
  engine::RectTransform* rect = Object().Rect();
  if (!rect) co_return;
  // Covers a slide that is asked for before Start has run.
  if (!_initialised) Initialise();
  _isAnimating = true;
  auto done = std::make_shared<bool>(false);
  engine::Sequence sequence = engine::Tweens::NewSequence();
  sequence.Join(engine::Tweens::LocalMove(*rect, _endPosition, Duration));
  // FastBeyond360 lets the target exceed one turn, so the added rotations are really played.
  if (Rotations > 0)
    sequence.Join(engine::Tweens::Rotate(*rect, _endRotationEuler, Duration, engine::RotateMode::FastBeyond360));
  if (_endingScale) sequence.Join(engine::Tweens::Scale(*rect, *_endingScale, Duration));
  sequence.SetTarget(this);
  sequence.OnComplete([done] { *done = true; });
  // Completion and kill both end the wait, so an interrupted tween does not hold up the routine
  // that awaits this one.
  sequence.OnKill([done] { *done = true; });
  while (!*done) co_await engine::NextFrame();
  // The flag must be cleared before UpdateImage, which returns early while it is set.
  _isAnimating = false;
  ResetPosition();
  UpdateImage();
}

void VLHandMultiplier::Awake() {
  _nextSlider = Object().GetComponentInChildren<VLMultiplierSlider>(true);
  _current = Object().GetComponentInChildren<VLCurrentMultiplier>(true);
  _animator = GetComponent<engine::Animator>();
  if (NextHandImage) NextHandImage->SetBonusActive(false);
}

void VLHandMultiplier::SetNext(int val) {
  if (NextHandImage) NextHandImage->SetBonusActive(val > 1);
  if (_nextSlider) _nextSlider->SetNext(val);
}

// Stopping the running Reveal first keeps an older value from being shown after the newer one. The
// marker goes out because the waiting multiplier is now being used.
void VLHandMultiplier::SetCurrent(int val) {
  if (NextHandImage) NextHandImage->SetBonusActive(false);
  StopRoutine("Reveal");
  StartRoutine(Reveal(val), "Reveal");
}

// The current picture is hidden during the slide, so the old value and the arriving one are not
// shown together. Without a slider the new value appears at once.
engine::Routine VLHandMultiplier::Reveal(int val) {
  if (_current) _current->SetMultiplier(1);
  if (_nextSlider) {
    _nextSlider->SetNext(val);
    co_await _nextSlider->Slide();
  }
  if (_current) _current->SetMultiplier(val);
  if (_animator) {
    // The value is set before the trigger, so the animator already has it when the reveal starts.
    _animator->SetInteger(MultiplierVal, val);
    _animator->SetTrigger(MultiplierRevealed);
  }
}

// Hides the current picture whether the bonus goes on or off; the flag affects only the marker and
// the next picture's sprite.
void VLHandMultiplier::SetBonusActive(bool active) {
  if (_current) _current->SetMultiplier(1);
  if (_nextSlider) _nextSlider->SetMultiplierEnabled(active);
  if (NextHandImage) NextHandImage->SetBonusActive(active);
}

void VLHandMultiplier::ShowWinAnimation(bool show) {
  if (_animator) _animator->SetBool(ShowWinAnimationParam, show);
}

void VLHandMultiplierController::Awake() {
  _queue = GetComponent<VLMultiplierQueue>();
  _hand = GetComponent<Hands::Hand>();
}

void VLHandMultiplierController::OnEnable() {
  betChanged_ = BetManager::onBetChanged.Subscribe([this] { OnBetChanged(); });
  activeChanged_ = VL::VLBaseBonusController::OnActiveStatusChanged.Subscribe([this](bool a) { OnActiveStatusChanged(a); });
  // Bet and status are followed even without a queue; only the two queue events need one.
  if (!_queue) return;
  multipliersChanged_ =
      _queue->OnMultipliersChanged.Subscribe([this](const std::vector<std::int32_t>& m) { OnMultipliersChanged(m); });
  queueChanged_ = _queue->OnMultiplierQueueChanged.Subscribe([this](const VLMultiplierQueue::LineQueues& queues) {
    // Stops at the shorter of the two lists. An empty line queue counts as 1, which hides that
    // line's next picture and marker.
    for (std::size_t i = 0; i < queues.size() && i < HandMultipliers.size(); ++i)
      if (HandMultipliers[i]) HandMultipliers[i]->SetNext(queues[i].empty() ? 1 : queues[i].front());
  });
}

void VLHandMultiplierController::OnDisable() {
  betChanged_.Reset();
  activeChanged_.Reset();
  multipliersChanged_.Reset();
  queueChanged_.Reset();
}

// DeQueueWhenNotActive decides which event drives the views: when it is set, a bet on this hand
// does, and otherwise the active status does. Each handler gives way to the other, so they do not
// overwrite one another.
void VLHandMultiplierController::OnBetChanged() {
  const VL::VLBaseBonusController* controller = VL::VLBaseBonusController::Instance();
  if (!controller || !controller->DeQueueWhenNotActive) return;
  const bool bet = _hand && _hand->Bet() > 0;
  for (VLHandMultiplier* view : HandMultipliers)
    if (view) view->SetBonusActive(bet);
}

// With no controller the status is still applied, unlike a bet change, which is then ignored.
void VLHandMultiplierController::OnActiveStatusChanged(bool isActive) {
  const VL::VLBaseBonusController* controller = VL::VLBaseBonusController::Instance();
  if (controller && controller->DeQueueWhenNotActive) return;
  for (VLHandMultiplier* view : HandMultipliers)
    if (view) view->SetBonusActive(isActive);
}

void VLHandMultiplierController::OnMultipliersChanged(const std::vector<std::int32_t>& multipliers) {
  for (std::size_t i = 0; i < multipliers.size() && i < HandMultipliers.size(); ++i)
    if (HandMultipliers[i]) HandMultipliers[i]->SetCurrent(multipliers[i]);
}

void VLHandMultiplierController::HideAllWinAnimation() {
  for (VLHandMultiplier* view : HandMultipliers)
    if (view) view->ShowWinAnimation(false);
}

// An index outside the list, negative ones included, is ignored.
void VLHandMultiplierController::ShowWinAnimation(int index, bool show) {
  if (index >= 0 && index < static_cast<int>(HandMultipliers.size()) && HandMultipliers[static_cast<std::size_t>(index)])
    HandMultipliers[static_cast<std::size_t>(index)]->ShowWinAnimation(show);
}
