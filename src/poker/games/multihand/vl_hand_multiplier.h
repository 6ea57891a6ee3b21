#pragma once

#include <optional>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/geometry.h"
#include "engine/routine.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine
namespace Hands {
class Hand;
}
class VLMultiplierQueue;

// The marker that a multiplier waits for the next round.
class VLNextHandImage : public engine::Component {
public:
  void Awake() override;
  void SetBonusActive(bool active);

private:
  engine::Image* _image = nullptr;
};

// The picture of the multiplier in force; hidden at 1.
class VLCurrentMultiplier : public engine::Component {
public:
  void Awake() override;
  void SetMultiplier(int val);

private:
  engine::Image* _image = nullptr;
};

// Shared slide settings for the sliders below it.
class VLMultiplierSliderConfig : public engine::Component {
public:
  float XMove = 0.0f, YMove = 0.0f;
  int Rotations = 0;
  float Duration = 0.5f;
  bool AnimateScale = false;
  engine::Vector3 ScaleTo = engine::Vector3::One();
  std::optional<engine::Vector3> Scale;
  engine::SceneObject* TargetScale = nullptr;

  void Awake() override;
};

// The picture of the next multiplier, which slides to the current one's place at the deal.
class VLMultiplierSlider : public engine::Component {
public:
  bool OverrideXMove = false;
  float XMove = 0.0f;
  bool OverrideYMove = false;
  float YMove = 0.0f;
  bool OverrideRotations = false;
  int Rotations = 0;
  bool OverrideDuration = false;
  float Duration = 0.5f;
  bool OverrideScale = false;
  engine::Vector3 Scale = engine::Vector3::One();

  void Awake() override;
  // Records the start pose and takes the shared settings.
  void Start() override;

  void SetNext(int val);
  void SetMultiplierEnabled(bool enabled);
  void UpdateImage();
  void ResetPosition();
  engine::Routine Slide();

  int ShowingMultiplier() const { return _showingMultiplier; }
  bool IsAnimating() const { return _isAnimating; }
  engine::Vector3 EndPosition() const { return _endPosition; }

private:
  void Initialise();

  engine::Vector3 _startPosition, _endPosition, _startRotation, _endRotationEuler, _startingScale;
  std::optional<engine::Vector3> _endingScale;
  engine::Image* _image = nullptr;
  int _showingMultiplier = 1;
  bool _multiplierEnabled = false;
  bool _isAnimating = false;
  bool _initialised = false;
};

// The view of one line: the current multiplier and the next one.
class VLHandMultiplier : public engine::Component {
public:
  static constexpr const char* MultiplierRevealed = "multiplierRevealed";
  static constexpr const char* MultiplierVal = "multiplierVal";
  static constexpr const char* ShowWinAnimationParam = "showWinAnimation";

  VLNextHandImage* NextHandImage = nullptr;

  void Awake() override;
  void SetNext(int val);
  // Slides the next picture over, then reveals val as current.
  void SetCurrent(int val);
  void SetBonusActive(bool active);
  void ShowWinAnimation(bool show);

private:
  engine::Routine Reveal(int val);

  VLMultiplierSlider* _nextSlider = nullptr;
  VLCurrentMultiplier* _current = nullptr;
  engine::Animator* _animator = nullptr;
};

// Drives a hand's line views from its queue and the bet.
class VLHandMultiplierController : public engine::Component {
public:
  std::vector<VLHandMultiplier*> HandMultipliers;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void HideAllWinAnimation();
  void ShowWinAnimation(int index, bool show);

private:
  void OnBetChanged();
  void OnActiveStatusChanged(bool isActive);
  void OnMultipliersChanged(const std::vector<std::int32_t>& multipliers);

  VLMultiplierQueue* _queue = nullptr;
  Hands::Hand* _hand = nullptr;
  engine::Subscription betChanged_, activeChanged_, multipliersChanged_, queueChanged_;
};
