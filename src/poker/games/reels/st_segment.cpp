/*
 * Turns a segment's stack of card images like an endless strip, without creating images. Each
 * image holds a slot, slot 0 at the top. The stack moves down each frame until it is a card height
 * off its slots; AdvanceSlots then shifts the slot map and snaps the images into place. This goes
 * on until StopSpin sets a count that runs out, and an eased animation covers the last slot,
 * completed by FinishStop.
 */
#include "poker/games/reels/st_segment.h"

#include <cmath>
#include <numbers>

#include "engine/image.h"
#include "engine/random.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/time.h"
#include "poker/games/reels/st_interface_manager.h"
#include "poker/games/reels/st_reels_manager.h"
#include "shell/log_manager.h"

namespace {

engine::RectTransform& RectOf(const engine::Image* image) { return *image->Object().Rect(); }

// Overshoots the card's place and settles on it.
float ElasticOut(float t, float h) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return h;
  constexpr float period = 0.3f;
  // The quarter-period shift starts the sine at -1, so both terms cancel at t = 0. For h = 100 the
  // distance is about 135 at t = 0.15 and 87.5 at t = 0.3.
  return h + h * std::pow(2.0f, -10.0f * t) * std::sin((t - period / 4.0f) * 2.0f * std::numbers::pi_v<float> / period);
}

float QuinticOut(float t, float h) {
  const float u = t - 1.0f;
  return h * (u * u * u * u * u + 1.0f);
}

}  // namespace

void STSegment::Awake() {
  subSegments.clear();
  for (const auto& child : Object().Children())
    if (auto* image = child->GetComponent<engine::Image>()) subSegments.push_back(image);
  // Slots are numbered in child order, so the children must be laid out from the top down. With a
  // wrong count the list stays empty and OnUpdate does nothing.
  if (subSegments.size() != kSlots) {
    LogManager::LogError("STSegment needs " + std::to_string(kSlots) + " card images, has " +
                         std::to_string(subSegments.size()));
    subSegments.clear();
    return;
  }
  cardBack = subSegments.front()->sprite;
  _cardHeight = RectOf(subSegments.front()).Height();
  for (int j = 0; j < kSlots; ++j) {
    const engine::Image* image = subSegments[static_cast<std::size_t>(j)];
    if (RectOf(image).Height() != _cardHeight) LogManager::LogError("SpinningCard cards different height.");
    CardPositionMap[static_cast<std::size_t>(j)] = j;
    CardTargetPositions[static_cast<std::size_t>(j)] = RectOf(image).LocalPosition();
    CardTargetY[static_cast<std::size_t>(j)] = CardTargetPositions[static_cast<std::size_t>(j)].y;
  }
}

void STSegment::SetVisualiseContinuousSpinStack(bool visualise, int segmentIndex) {
  _visualiseSpinStack = visualise;
  _segmentIndex = segmentIndex;
}

int STSegment::SlotOf(const engine::Image* image) const {
  for (std::size_t j = 0; j < subSegments.size(); ++j)
    if (subSegments[j] == image) return CardPositionMap[j];
  return -1;
}

engine::Image* STSegment::GetCardShowingAt(int slot) const {
  for (std::size_t j = 0; j < subSegments.size(); ++j)
    if (CardPositionMap[j] == slot) return subSegments[j];
  return nullptr;
}

void STSegment::SetCardAt(int slot, const STSymbol& symbol) {
  const STInterfaceManager* settings = STInterfaceManager::GetInstance();
  SetCardAt(slot, settings ? settings->GetSymbolSprite(symbol.GetSymbol()) : nullptr);
}

void STSegment::SetCardAt(int slot, Picture sprite) {
  if (engine::Image* image = GetCardShowingAt(slot)) image->sprite = std::move(sprite);
}

void STSegment::SetCardBack() {
  for (int slot = 1; slot < kSlots - 1; ++slot) SetCardAt(slot, cardBack);
}

void STSegment::Spin(const std::optional<STSymbol>& target) {
  // Stored before the early return, so a call during a spin changes the target without starting
  // over.
  TargetCardValues[1] = target;
  if (IsSpinning()) return;
  _spinCompletionsBeforeStop = -1;
  continuousSpinning_ = true;
}

void STSegment::StopSpin(int count) {
  // This does not end the spin by itself: OnUpdate tests continuousSpinning_ first, so the strip
  // runs on until SpinUpdate has counted down.
  stopping_ = true;
  _spinCompletionsBeforeStop = count;
}

void STSegment::OnUpdate() {
  if (subSegments.empty()) return;
  if (continuousSpinning_)
    SpinUpdate();
  else if (stopping_)
    StopUpdate();
}

STSymbol STSegment::GetNextSymbol() {
  const STInterfaceManager* settings = STInterfaceManager::GetInstance();
  const int count = settings ? static_cast<int>(settings->GetSymbolSprites().size()) : 0;
  // Without settings or sprites the result is symbol 0, so Range is not asked to draw from an
  // empty range.
  return STSymbol(count > 0 ? engine::Random::Range(0, count) : 0);
}

void STSegment::MoveDown(float distance) {
  for (engine::Image* image : subSegments) {
    engine::RectTransform& rect = RectOf(image);
    engine::Vector3 position = rect.LocalPosition();
    position.y -= distance;
    rect.SetLocalPosition(position);
  }
}

void STSegment::AdvanceSlots() {
  for (std::size_t j = 0; j < subSegments.size(); ++j) {
    const int slot = (CardPositionMap[j] + 1) % kSlots;
    CardPositionMap[j] = slot;
    RectOf(subSegments[j]).SetLocalPosition(CardTargetPositions[static_cast<std::size_t>(slot)]);
  }
}

void STSegment::FeedTopSlot() {
  const STSegment* above = nullptr;
  if (_visualiseSpinStack && _segmentIndex > 0 && reel_) {
    const auto& segments = reel_->GetSegments();
    if (_segmentIndex - 1 < static_cast<int>(segments.size())) above = segments[static_cast<std::size_t>(_segmentIndex - 1)];
  }
  // Must be read before the segment above advances. That card then enters slot 1 there, while its
  // copy waits in slot 0 here and comes into view one step later.
  const engine::Image* entering = above ? above->GetCardShowingAt(0) : nullptr;
  if (entering)
    SetCardAt(0, entering->sprite);
  else
    SetCardAt(0, GetNextSymbol());
}

void STSegment::SpinUpdate() {
  const STInterfaceManager* settings = STInterfaceManager::GetInstance();
  MoveDown(settings ? settings->GetReelSpinSpeed() : 0.0f);
  bool wrapped = false;
  for (const engine::Image* image : subSegments)
    if (std::abs(RectOf(image).LocalPosition().y - CardTargetY[static_cast<std::size_t>(SlotOf(image))]) >= _cardHeight)
      wrapped = true;
  if (!wrapped) return;

  // The overshoot is dropped: at 30 a frame and a height of 100, the strip wraps on the fourth
  // frame at 120 and lands exactly on its slots. However fast it turns, it advances at most one
  // slot a frame.
  AdvanceSlots();
  if (_spinCompletionsBeforeStop < 0) {
    FeedTopSlot();
    return;
  }
  const int countdown = _spinCompletionsBeforeStop;
  // The second remainder keeps the index from going negative: a count of 2 gives kSlots - 1. A
  // count of 0 gives 1, the entry that Spin fills.
  const int targetIndex = ((1 - countdown) % kSlots + kSlots) % kSlots;
  if (const auto& target = TargetCardValues[static_cast<std::size_t>(targetIndex)]) SetCardAt(0, *target);
  --_spinCompletionsBeforeStop;
  if (countdown == 0) {
    _stopAnimationStartTime = engine::Time::Now();
    _previousYIncrements = 0.0f;
    continuousSpinning_ = false;
    StopUpdate();
  }
}

float STSegment::StopProgress() const {
  const STInterfaceManager* settings = STInterfaceManager::GetInstance();
  const float stopTime = settings ? settings->GetReelStopTime() : 0.0f;
  const float elapsed = static_cast<float>(engine::Time::Now() - _stopAnimationStartTime);
  return stopTime > 0.0f ? elapsed / stopTime : 1.0f;
}

void STSegment::FinishStop() {
  // The slot map has not changed during the animation; this brings it in line and cancels any
  // remaining offset.
  AdvanceSlots();
  stopping_ = false;
}

void STSegment::StopStep(float eased) {
  // The eased value is the whole distance so far, so just the change since the last step is
  // applied. When the elastic curve swings back, the change is negative and the strip moves up.
  MoveDown(eased - _previousYIncrements);
  _previousYIncrements = eased;
  for (std::size_t j = 0; j < subSegments.size(); ++j) {
    engine::RectTransform& rect = RectOf(subSegments[j]);
    if (rect.LocalPosition().y < CardTargetY[kSlots - 1] - _cardHeight) rect.SetLocalPosition(CardTargetPositions[0]);
  }
}

void STSegment::StopUpdate() {
  const float t = StopProgress();
  if (t >= 1.0f) {
    FinishStop();
    return;
  }
  StopStep(ElasticOut(t, _cardHeight));
}

void STExtendedSegment::SetFinalSymbol(const STSymbol& symbol) {
  const STInterfaceManager* settings = STInterfaceManager::GetInstance();
  finalSymbol = settings ? settings->GetSymbolSprite(symbol.GetSymbol()) : nullptr;
  finalSet = false;
}

void STExtendedSegment::StopUpdate() {
  const float t = StopProgress();
  if (t >= 1.0f) {
    FinishStop();
    return;
  }
  StopStep(QuinticOut(t, CardHeight()));
  // Slot 0 is still the image coming into view, as the map changes at FinishStop. The face is set
  // once per final symbol, over the target SpinUpdate may have placed.
  if (!finalSet) {
    SetCardAt(0, finalSymbol);
    finalSet = true;
  }
}
