#pragma once

#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/routine.h"

namespace engine {
class Animator;
class Button;
class Image;
struct Sprite;
}  // namespace engine

// A spin button of the wheel poker screen. Marked hideIfTablet, it never shows on a screen that
// is not wide (tablets and portrait phones), whatever the bonus round asks.
class PellmireSpinButton : public engine::Component {
public:
  // Scene data.
  bool hideIfTablet = false;

  void Start() override;
  void SetActive(bool enabled);
  void OnButtonPressed();
  bool Usable() const { return _enabled; }

private:
  engine::Button* _btn = nullptr;
  bool _enabled = true;
  engine::Subscription click_;
};

// A flashing bonus prompt: white and grey in turn each second while enabled. The prompt's spin
// button is on its object.
class PellmireFlash : public engine::Component {
public:
  static constexpr float FlashTime = 1.0f;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void StartFlash();
  void StopFlash();
  void Flash();
  // The spin button this prompt carries; null without one.
  PellmireSpinButton* SpinButton() const;

private:
  engine::Routine Repeat();

  bool _flashState = false;
  engine::Image* _image = nullptr;
  engine::RoutineHandle repeat_;
};

// Flashes its images between opaque and half transparent each second while enabled.
class FlashObjects : public engine::Component {
public:
  static constexpr float FlashTime = 1.0f;

  std::vector<engine::Image*> objectToFlash;

  void OnEnable() override;
  void OnDisable() override;
  engine::Routine Flash();
  static void ChangeAllColours(const std::vector<engine::Image*>& images, bool state);

private:
  engine::RoutineHandle _flashRoutine;
};

namespace Pellmire {

// Lets an animation of the scene switch its own animator off.
class EndAnimation : public engine::Component {
public:
  void Awake() override;
  void DisableAnimator();

private:
  engine::Animator* _animator = nullptr;
};

}  // namespace Pellmire

// The bet prompt: the nag picture below the maximum bet, the bet-max picture at it.
class WheelBetNag : public engine::Component {
public:
  // Scene data.
  engine::Image* betNagImage = nullptr;
  std::shared_ptr<const engine::Sprite> nagSprite;
  std::shared_ptr<const engine::Sprite> betMaxSprite;

  void OnEnable() override;
  void OnDisable() override;
  void ChangeSprite();

private:
  engine::Subscription betChanged_;
};
