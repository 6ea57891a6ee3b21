/*
 * Moves a hand's streak forward: the queue's slots shift by one at once, while the tokens that
 * picture them wait for the deal to slide. A queue change reaches SetNext through the controller's
 * subscription, and SetNext starts one Slide routine per token; a refresh event only redraws.
 * Slots and tokens are kept in step by order, where a token of order k stands at base position k.
 * The bonus box is separate and follows the bet alone.
 */
#include "poker/games/multihand/vl_bonus_streak_views.h"

#include <algorithm>
#include <memory>

#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/tween.h"
#include "engine/tweens.h"
#include "poker/games/multihand/vl_bonus_controller.h"
#include "poker/games/multihand/vl_bonus_streak.h"
#include "poker/games/multihand/vl_hand_multiplier.h"
#include "poker/round/bet_manager.h"
#include "poker/round/deal.h"
#include "poker/round/state_manager.h"

namespace {

// With no state manager this is false, so a waiting slide goes on waiting.
bool DealRunning() {
  const StateManager* states = StateManager::_instance();
  return states && dynamic_cast<States::Deal*>(states->ActiveState()) != nullptr;
}

}  // namespace

void VLBonusStreakMultiplierSlider::Awake() {
  _image = GetComponent<engine::Image>();
  multiplier = 1;
  SetMultiplierSprite(false);
}

// A multiplier of 1 or less hides the token and leaves its old sprite in place. Tokens behind the
// front one get the "next" sprite, the front one the active sprite. With ignoreActive the front
// token is shown but keeps the sprite it already has.
void VLBonusStreakMultiplierSlider::SetMultiplierSprite(bool ignoreActive) {
  if (!_image) return;
  if (multiplier <= 1) {
    _image->SetEnabled(false);
    return;
  }
  _image->SetEnabled(true);
  const VLMultiplierSprites* sprites = VLMultiplierSprites::Instance();
  if (!sprites) return;
  if (order != 0)
    _image->sprite = sprites->GetNextMultiplierSpriteFor(multiplier);
  else if (!ignoreActive)
    _image->sprite = sprites->GetActiveSpriteFor(multiplier);
}

void VLBonusStreakHandMultiplier::Awake() {
  _sliderBasePositions.clear();
  _sliders = Object().GetComponentsInChildren<VLBonusStreakMultiplierSlider>(true);
  // Base positions are looked up by order later, so they must be recorded from the sorted list.
  // The stable sort keeps tokens of equal order in child order.
  std::stable_sort(_sliders.begin(), _sliders.end(),
                   [](const auto* a, const auto* b) { return a->order < b->order; });
  // A token without a rect still adds an entry, a zero position, so that the indexes of both lists
  // stay aligned.
  for (const VLBonusStreakMultiplierSlider* slider : _sliders)
    _sliderBasePositions.push_back(slider->Object().Rect() ? slider->Object().Rect()->LocalPosition() : engine::Vector3{});
  // The first token gives the size of the front place and the second that of the waiting places; a
  // missing one leaves the scale at one.
  if (!_sliders.empty() && _sliders[0]->Object().Rect()) mainScale = _sliders[0]->Object().Rect()->LocalScale();
  if (_sliders.size() > 1 && _sliders[1]->Object().Rect()) queueScale = _sliders[1]->Object().Rect()->LocalScale();
}

void VLBonusStreakHandMultiplier::ShowNextMarker() {
  if (!NextHandImage || !queuedMultipliers) return;
  const auto& slots = queuedMultipliers->QueuedMultipliers;
  NextHandImage->SetBonusActive(slots.size() > 1 && slots[1] != 1);
}

// Drops slot 0 and appends a 1, so the length stays the same: {2, 4, 12, 1, 1, 1} becomes {4, 12,
// 1, 1, 1, 1}. The slots are written directly without raising the queue's change event, which
// would lead straight back here.
void VLBonusStreakHandMultiplier::SetNext() {
  if (queuedMultipliers && !queuedMultipliers->QueuedMultipliers.empty()) {
    const auto& slots = queuedMultipliers->QueuedMultipliers;
    std::vector<std::int32_t> advanced(slots.begin() + 1, slots.end());
    advanced.push_back(1);
    queuedMultipliers->QueuedMultipliers = std::move(advanced);
  }
  // Moves are started in order; each token's order changes only once its slide begins.
  const std::vector<VLBonusStreakMultiplierSlider*> sliders = _sliders;
  for (VLBonusStreakMultiplierSlider* slider : sliders)
    if (slider) MoveSlider(*slider);
}

void VLBonusStreakHandMultiplier::UpdateSprites() {
  for (VLBonusStreakMultiplierSlider* slider : _sliders)
    if (slider) slider->SetMultiplierSprite(false);
  ShowNextMarker();
}

// Picks the goal from the order before the move: order 3 goes to base position 2, and order 0
// wraps round to the last position. The clamp keeps an order beyond the recorded positions on the
// last one.
void VLBonusStreakHandMultiplier::MoveSlider(VLBonusStreakMultiplierSlider& slider) {
  if (_sliderBasePositions.empty()) return;
  const int k = slider.order;
  engine::Vector3 end;
  if (k > 0) {
    end = _sliderBasePositions[static_cast<std::size_t>(std::min<int>(k - 1, static_cast<int>(_sliderBasePositions.size()) - 1))];
  } else {
    if (auto* image = slider.GetComponent<engine::Image>()) image->SetEnabled(false);
    end = _sliderBasePositions.back();
  }
  // k is read here because Slide lowers the order, after which the token bound for the front could
  // no longer be told by its 1.
  StartRoutine(Slide(&slider, end, k == 1));
}

engine::Routine VLBonusStreakHandMultiplier::Slide(VLBonusStreakMultiplierSlider* slider, engine::Vector3 end,
                                                   bool isMovingToMainPosition) {
  slider->SetMultiplierSprite(true);
  ShowNextMarker();
  co_await engine::Until([] { return DealRunning(); });
  // The front token is recycled as the last one with a blank multiplier; the others step one place
  // forward. With six tokens, order 0 becomes 5 and order 1 becomes 0.
  if (slider->order > 0) {
    --slider->order;
  } else {
    slider->multiplier = 1;
    slider->order = static_cast<int>(_sliders.size()) - 1;
    if (auto* image = slider->GetComponent<engine::Image>()) image->SetEnabled(false);
  }
  slider->isAnimating = true;
  engine::RectTransform* rect = slider->Object().Rect();
  // Starts as true so that a token with nothing to animate skips the wait below. It is shared
  // because the sequence's callbacks hold it too.
  auto done = std::make_shared<bool>(true);
  if (rect) {
    const auto* image = slider->GetComponent<engine::Image>();
    const bool hidden = !image || !image->Enabled();
    engine::Sequence sequence = engine::Tweens::NewSequence();
    bool joined = false;
    // Only a visible token at or above its goal glides there. A hidden one, such as the recycled
    // token, or one below its goal is placed at once, so it is not seen travelling up the column.
    if (rect->LocalPosition().y < end.y || hidden) {
      rect->SetLocalPosition({end.x, end.y, 0});
    } else {
      sequence.Join(engine::Tweens::LocalMove(*rect, {end.x, end.y, 0}, duration));
      joined = true;
    }
    rect->SetLocalScale({queueScale.x, queueScale.y, 0});
    // Growth to the front size goes with a real downward move: after a direct placement the
    // heights are equal and this is skipped.
    if (isMovingToMainPosition && rect->LocalPosition().y > end.y) {
      sequence.Join(engine::Tweens::Scale(*rect, {mainScale.x, mainScale.y, 0}, duration));
      joined = true;
    }
    if (joined) {
      *done = false;
      sequence.SetTarget(this);
      sequence.OnComplete([done] { *done = true; });
      // A killed sequence must release the wait as well, or the routine would never finish.
      sequence.OnKill([done] { *done = true; });
    }
  }
  while (!*done) co_await engine::NextFrame();
  // The order is already the new one, so a token that has reached the front now gets its active
  // sprite.
  slider->SetMultiplierSprite(false);
  slider->isAnimating = false;
  ShowNextMarker();
}

void VLBonusStreakHandMultiplierController::Awake() {
  _queue = GetComponent<VLBonusStreakMultiplierQueue>();
  _hand = GetComponent<VLBonusStreakHand>();
}

// The queue is looked up again if Awake found none; without one there is nothing to follow.
void VLBonusStreakHandMultiplierController::OnEnable() {
  if (!_queue) _queue = GetComponent<VLBonusStreakMultiplierQueue>();
  if (!_queue) return;
  queueChanged_ = _queue->OnMultiplierQueueChanged.Subscribe([this](const std::vector<std::int32_t>&) {
    if (HandMultipliers) HandMultipliers->SetNext();
  });
  refresh_ = _queue->RefreshMultiplierSprites.Subscribe([this] {
    if (HandMultipliers) HandMultipliers->UpdateSprites();
  });
}

void VLBonusStreakHandMultiplierController::OnDisable() {
  queueChanged_.Reset();
  refresh_.Reset();
}

void VLBonusStreakBonusBox::OnEnable() {
  betChanged_ = BetManager::onBetChanged.Subscribe([this] { OnBetChanged(); });
}

void VLBonusStreakBonusBox::OnDisable() { betChanged_.Reset(); }

// Runs on bet changes only, so the box keeps its earlier look until the first one arrives.
void VLBonusStreakBonusBox::OnBetChanged() {
  const BetManager* bets = BetManager::_instance();
  if (!bets) return;
  const bool max = bets->IsBetMax();
  if (enabledImage) enabledImage->SetActive(max);
  if (disabledImage) disabledImage->SetActive(!max);
  if (disabledText) disabledText->SetActive(!max);
}
