#pragma once

#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/geometry.h"
#include "engine/routine.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class VLBonusStreakMultiplierQueue;
class VLBonusStreakHand;
class VLNextHandImage;

// One token of a hand's streak column; order 0 is the multiplier in force.
class VLBonusStreakMultiplierSlider : public engine::Component {
public:
  int order = 0;
  bool isAnimating = false;
  // 1 hides the token.
  int multiplier = 1;

  void Awake() override;
  void SetMultiplierSprite(bool ignoreActive);

private:
  engine::Image* _image = nullptr;
};

// A hand's streak column: advances the queue one slot on every change and slides the tokens at
// the next deal.
class VLBonusStreakHandMultiplier : public engine::Component {
public:
  VLNextHandImage* NextHandImage = nullptr;
  float duration = 0.3f;
  VLBonusStreakMultiplierQueue* queuedMultipliers = nullptr;

  // Takes the tokens among its children, by order, and where each stands.
  void Awake() override;

  void SetNext();
  void UpdateSprites();
  void MoveSlider(VLBonusStreakMultiplierSlider& slider);

  const std::vector<VLBonusStreakMultiplierSlider*>& Sliders() const { return _sliders; }

private:
  engine::Routine Slide(VLBonusStreakMultiplierSlider* slider, engine::Vector3 end, bool isMovingToMainPosition);
  void ShowNextMarker();

  std::vector<VLBonusStreakMultiplierSlider*> _sliders;
  std::vector<engine::Vector3> _sliderBasePositions;
  engine::Vector3 mainScale = engine::Vector3::One(), queueScale = engine::Vector3::One();
};

class VLBonusStreakHandMultiplierController : public engine::Component {
public:
  VLBonusStreakHandMultiplier* HandMultipliers = nullptr;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  VLBonusStreakMultiplierQueue* _queue = nullptr;
  VLBonusStreakHand* _hand = nullptr;
  engine::Subscription queueChanged_, refresh_;
};

// Shows whether the streak is on: enabled at the maximum bet, disabled below it.
class VLBonusStreakBonusBox : public engine::Component {
public:
  engine::SceneObject* enabledImage = nullptr;
  engine::SceneObject* disabledImage = nullptr;
  engine::SceneObject* disabledText = nullptr;

  void OnEnable() override;
  void OnDisable() override;

private:
  void OnBetChanged();
  engine::Subscription betChanged_;
};
