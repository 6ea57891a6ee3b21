/*
 * Turns a strip of card images downwards and stops it on chosen cards. DealSpin or DrawSpin stores
 * the targets and filler, StartSpin works out the number of steps, and Update moves the images
 * until those steps are used up. At each step the image in the lowest slot takes a new card and
 * wraps to the top, so two maps, image to slot and slot to image, must change together.
 */
#include "poker/games/reels/spin_segment.h"

#include <algorithm>
#include <cmath>

#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/time.h"
#include "poker/core/card_sprite_binding.h"
#include "poker/games/reels/spin_config.h"
#include "shell/log_manager.h"

void SpinSegmentImage::SetCard(CardPtr card) {
  card_ = std::move(card);
  const CardSpriteBinding* binding = CardSpriteBinding::_instance();
  // Without a card or a binding the image has no sprite, though card_ still records what was set.
  sprite = card_ && binding ? binding->GetCardSprite(*card_, false) : nullptr;
}

float SpinSegment::LerpCurve(float t, float b, float c, float d) {
  const float progress = d > 0.0f ? std::clamp(t / d, 0.0f, 1.0f) : 1.0f;
  return (c - b) * progress + b;
}

// Here c is the change from b, while LerpCurve takes c as the end value; the two agree because
// SpinUpdate passes b = 0. Halfway through, u is -0.5 and the strip has already covered 0.9375 of
// the distance, so it slows towards its stop.
float SpinSegment::ClassicCurve(float t, float b, float c, float d) {
  // Past its duration the quartic would turn back and the strip would run upwards.
  const float progress = d > 0.0f ? std::clamp(t / d, 0.0f, 1.0f) : 1.0f;
  const float u = progress - 1.0f;
  return b - (u * u * u * u - 1.0f) * c;
}

void SpinSegment::Awake() {
  _segmentImages.clear();
  for (const auto& child : Object().Children())
    if (auto* image = child->GetComponent<SpinSegmentImage>()) _segmentImages.push_back(image);
  const int n = SlotCount();
  CardTargetY.clear();
  CardTargetPositions.clear();
  CardIndexToVisualMap.clear();
  CardVisualToIndexMap.clear();
  for (int j = 0; j < n; ++j) {
    // The scene's layout gives the resting places, and child order gives the slots: slot 0 must be
    // the lowest, since images move down and wrap from slot 0 to the last.
    const engine::Vector3 position = _segmentImages[static_cast<std::size_t>(j)]->Object().Rect()->LocalPosition();
    CardTargetY.push_back(position.y);
    CardTargetPositions.push_back(position);
    CardIndexToVisualMap.push_back(j);
    CardVisualToIndexMap.push_back(j);
  }
  TargetCardValues.assign(static_cast<std::size_t>(n), nullptr);
  if (n > 0) {
    _cardHeight = _segmentImages.front()->Object().Rect()->Height();
    for (const SpinSegmentImage* image : _segmentImages)
      if (image->Object().Rect()->Height() != _cardHeight) {
        LogManager::LogError("SpinningCard cards different height.");
        break;
      }
  }
  _cardDistance = n > 1 ? std::abs(CardTargetY[0] - CardTargetY[1]) : 0.0f;
  // Three and four slots both give 1, so a spare slot above three rows does not shift the middle.
  _middleIndex = (n - 1) / 2;
  SetEasing(Easing);
}

void SpinSegment::SetEasing(EasingType easing) {
  Easing = easing;
  SpinEasing = easing == EasingType::Classic ? Curve(ClassicCurve) : Curve(LerpCurve);
}

void SpinSegment::Update() {
  // Despite its name, stopping_ is true for the whole spin, not just its end.
  if (stopping_) SpinUpdate();
}

void SpinSegment::DealSpin(CardPtr target, std::vector<CardPtr> filler) {
  if (stopping_) return;
  TargetCardValues.assign(static_cast<std::size_t>(SlotCount()), nullptr);
  if (SlotCount() > 0) TargetCardValues[static_cast<std::size_t>(_middleIndex)] = std::move(target);
  SetFiller(std::move(filler));
  StartSpin();
}

void SpinSegment::DrawSpin(const std::vector<CardPtr>& targets, std::vector<CardPtr> filler) {
  if (stopping_) return;
  TargetCardValues.assign(static_cast<std::size_t>(SlotCount()), nullptr);
  for (std::size_t k = 0; k < targets.size() && k < TargetCardValues.size(); ++k) TargetCardValues[k] = targets[k];
  SetFiller(std::move(filler));
  StartSpin();
}

void SpinSegment::SetFiller(std::vector<CardPtr> filler) {
  _fillerPack = std::move(filler);
  _fillerPackIndex = 0;
  // The middle slot is left out, so the card on show stays there as the strip starts to move.
  for (int slot = 0; slot < SlotCount(); ++slot)
    if (slot != _middleIndex) SetCardAt(slot, NextFiller());
}

CardPtr SpinSegment::NextFiller() {
  if (_fillerPack.empty()) return nullptr;
  CardPtr card = _fillerPack[_fillerPackIndex % _fillerPack.size()];
  _fillerPackIndex = (_fillerPackIndex + 1) % _fillerPack.size();
  return card;
}

void SpinSegment::StartSpin() {
  if (stopping_ || SlotCount() < 2) return;
  const int spins = ExtraSpins + (Config ? Config->NumSpins : 0);
  // With 3 slots and 4 spins this is 8 steps. Two or more spins give at least as many steps as
  // slots, which is what loading every slot's target takes.
  const int steps = spins * (SlotCount() - 1);
  _spinCompletionsBeforeStop = steps;
  // One card more than the steps need, because the snap at each step drops whatever the images
  // moved beyond a card's height.
  _spinDistance = _cardDistance * static_cast<float>(steps + 1);
  const float speed = Config ? Config->ReelSpinSpeed : 0.0f;
  _spinDuration = speed > 0.0f ? _spinDistance / speed : 0.0f;
  _spinStartTime = engine::Time::Now();
  _previousYIncrements = 0.0f;
  // Without a step to take the strip has nothing to turn.
  stopping_ = steps > 0;
}

void SpinSegment::SpinUpdate() {
  const float t = static_cast<float>(engine::Time::Now() - _spinStartTime);
  const float eased = SpinEasing(t, 0.0f, _spinDistance, _spinDuration);
  const float delta = eased - _previousYIncrements;
  _previousYIncrements = eased;
  bool stepped = false;
  for (int image = 0; image < SlotCount(); ++image) {
    engine::RectTransform& rect = *_segmentImages[static_cast<std::size_t>(image)]->Object().Rect();
    const engine::Vector3 position = rect.LocalPosition();
    rect.SetLocalPosition({0.0f, position.y - delta, 0.0f});
    const int slot = CardIndexToVisualMap[static_cast<std::size_t>(image)];
    if (std::abs(position.y - delta - CardTargetY[static_cast<std::size_t>(slot)]) >= _cardHeight) stepped = true;
  }
  // Once the curve has reached its end the images no longer move, so each further update forces
  // one step until the count runs out. An update takes one step at most, however long the frame
  // was.
  if (!stepped && std::abs(eased - _spinDistance) > 0.001f) return;

  const int n = SlotCount();
  const int c = _spinCompletionsBeforeStop;
  const std::size_t targetSlot = static_cast<std::size_t>(n - c);
  // A card loaded with c steps left wraps to slot n - 1 and then sinks c - 1 slots, ending in slot
  // n - c: with 3 slots, c = 3, 2, 1 load targets 0, 1, 2. While c exceeds n the index has wrapped
  // round, so c <= n must be tested first. A null target takes filler.
  CardPtr card = c <= n && c > 0 && TargetCardValues[targetSlot] ? TargetCardValues[targetSlot] : NextFiller();
  SetCardAt(0, std::move(card));
  IncrementSegments();
  if (--_spinCompletionsBeforeStop <= 0) stopping_ = false;
}

void SpinSegment::IncrementSegments() {
  const int n = SlotCount();
  for (int image = 0; image < n; ++image) {
    int& slot = CardIndexToVisualMap[static_cast<std::size_t>(image)];
    slot = slot == 0 ? n - 1 : slot - 1;
    // Snapping to the stored place keeps small movement errors from adding up over the steps.
    _segmentImages[static_cast<std::size_t>(image)]->Object().Rect()->SetLocalPosition(
        CardTargetPositions[static_cast<std::size_t>(slot)]);
  }
  for (int image = 0; image < n; ++image)
    CardVisualToIndexMap[static_cast<std::size_t>(CardIndexToVisualMap[static_cast<std::size_t>(image)])] = image;
}

void SpinSegment::StopInstantly() {
  if (!stopping_) return;
  stopping_ = false;
  // Puts the half-moved images back on their slots. It must come before the targets are set,
  // because it changes which image each slot holds; slots without a target keep their cards.
  IncrementSegments();
  for (int slot = 0; slot < SlotCount(); ++slot)
    if (TargetCardValues[static_cast<std::size_t>(slot)]) SetCardAt(slot, TargetCardValues[static_cast<std::size_t>(slot)]);
}

void SpinSegment::SetCardAt(int slot, CardPtr card) {
  if (SpinSegmentImage* image = ImageAt(slot)) image->SetCard(std::move(card));
}

SpinSegmentImage* SpinSegment::ImageAt(int slot) const {
  if (slot < 0 || slot >= SlotCount()) return nullptr;
  return _segmentImages[static_cast<std::size_t>(CardVisualToIndexMap[static_cast<std::size_t>(slot)])];
}

// The transform belongs to the image now in the slot; after the next step that image sits in
// another one.
engine::RectTransform* SpinSegment::GetPosition(int slot) const {
  SpinSegmentImage* image = ImageAt(slot);
  return image ? image->Object().Rect() : nullptr;
}
