#pragma once

#include <functional>
#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/image.h"
#include "poker/core/card.h"

namespace engine {
class RectTransform;
}
class SpinConfig;

// One card image of a strip; shows its card through the scene's card-sprite binding.
class SpinSegmentImage : public engine::Image {
public:
  // Null shows no face.
  virtual void SetCard(CardPtr card);
  // The card this image shows; null for none.
  const CardPtr& ShownCard() const { return card_; }

  std::unique_ptr<Component> Clone() const override { return CloneAs<SpinSegmentImage>(); }

private:
  CardPtr card_;
};

// A vertical strip of card images (at least two) that turns downwards. Slots count from the
// lowest, slot 0; an image leaving through slot 0 comes back at the top slot. No image is made
// while spinning: the one that leaves is recycled with the next card.
class SpinSegment : public engine::Component {
public:
  enum class EasingType { Lerp = 0, Classic = 1 };
  // (t seconds since the start, start value, total distance, duration) to the distance covered.
  using Curve = std::function<float(float t, float b, float c, float d)>;

  EasingType Easing = EasingType::Lerp;
  // Extra turns of this strip, set by its reel.
  int ExtraSpins = 0;
  SpinConfig* Config = nullptr;
  // The card each slot must show when the spin ends; null where there is no target.
  std::vector<CardPtr> TargetCardValues;
  std::vector<float> CardTargetY;
  std::vector<engine::Vector3> CardTargetPositions;
  Curve SpinEasing;
  // Image to slot and slot to image; inverse permutations.
  std::vector<int> CardIndexToVisualMap;
  std::vector<int> CardVisualToIndexMap;

  static float LerpCurve(float t, float b, float c, float d);
  // Ease-out quartic, held at the full distance once the duration has passed.
  static float ClassicCurve(float t, float b, float c, float d);

  // Creation step: finds the images and records the slots.
  void Awake() override;
  void Update() override;

  bool Stopping() const { return stopping_; }
  int SlotCount() const { return static_cast<int>(_segmentImages.size()); }
  int MiddleIndex() const { return _middleIndex; }
  // The target on the middle slot; the filler's cards show while turning. Refused while spinning.
  void DealSpin(CardPtr target, std::vector<CardPtr> filler);
  // Target k on slot k.
  void DrawSpin(const std::vector<CardPtr>& targets, std::vector<CardPtr> filler);
  // Only while spinning: every image snaps to a slot and every target shows on its slot.
  void StopInstantly();
  void SetMiddle(CardPtr card) { SetCardAt(_middleIndex, std::move(card)); }
  void SetCardAt(int slot, CardPtr card);
  // The image standing on the slot; null off the strip.
  engine::RectTransform* GetPosition(int slot) const;
  SpinSegmentImage* ImageAt(int slot) const;
  // Every image one slot down, the lowest to the top, each placed exactly on its new slot.
  void IncrementSegments();
  void SetEasing(EasingType easing);
  // One frame of the motion.
  virtual void SpinUpdate();

  std::unique_ptr<Component> Clone() const override { return CloneAs<SpinSegment>(); }

private:
  void SetFiller(std::vector<CardPtr> filler);
  void StartSpin();
  CardPtr NextFiller();

  std::vector<SpinSegmentImage*> _segmentImages;
  std::vector<CardPtr> _fillerPack;
  std::size_t _fillerPackIndex = 0;
  float _cardHeight = 0.0f;
  float _cardDistance = 0.0f;
  float _previousYIncrements = 0.0f;
  int _spinCompletionsBeforeStop = -1;
  int _middleIndex = 0;
  double _spinStartTime = 0.0;
  float _spinDistance = 0.0f;
  float _spinDuration = 0.0f;
  bool stopping_ = false;
};
