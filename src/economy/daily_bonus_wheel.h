#pragma once

#include <vector>

#include "economy/wheel.h"

namespace engine {
class CanvasGroup;
class SceneObject;
class Text;
}  // namespace engine
class SkipButton;

// The daily bonus wheel: turns either way, flicks its pointer at each segment boundary it passes,
// explains the bonus's parts and can be skipped. Main thread only.
class DailyBonusWheel : public Wheel {
public:
  enum class Direction { Clockwise = 0, AntiClockwise = 1 };

  // Set in the scene; all optional except the pointer.
  engine::CanvasGroup* fireworksGroup = nullptr;
  engine::CanvasGroup* overlayGroup = nullptr;
  engine::SceneObject* helpMessage = nullptr;
  engine::Text* friendMessage = nullptr;
  engine::Text* returnMessage = nullptr;
  engine::Text* vipMessage = nullptr;
  engine::SceneObject* vipContent = nullptr;
  std::vector<engine::Text*> optionalCustomValueTexts;  // one per row of the daily table
  engine::RectTransform* pointer = nullptr;
  SkipButton* skipBtn = nullptr;
  // Whether the screen is wide, for the help message; the scene sets it.
  bool widescreen = true;

  int NumberOfTurns() const override { return 3; }
  using Wheel::RotateDuration;
  float RotateDuration() const override { return 5.0f; }
  void RotateWheel(int targetSegment) override;
  virtual void HideRollup();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // Fades the overlay in, then runs onShowRollup; nothing without an overlay.
  void ShowRollup(std::function<void()> onShowRollup);
  // Ends a running turn at once (its end-of-turn actions run) and shows every benefit.
  void Jam();
  void SetDirection(Direction direction) { direction_ = direction; }
  Direction GetDirection() const { return direction_; }
  void TriggerPointerFlick();
  int LastSegment() const { return lastSegment; }
  int PointerTriggerAngleIncrement() const { return numberSegments > 0 ? 360 / numberSegments : 0; }
  int CurrentSegment() const { return currentSegment_; }

  // The value as one word, with group separators, set along its segment by the scene.
  static std::string ValueLabel(int win);

private:
  void FillBenefitTexts();
  void FillValueLabels();
  void FlickAtBoundaries();

  int currentSegment_ = 0;
  Direction direction_ = Direction::Clockwise;
  engine::Tween spinTween_;
  engine::Tween pointerTween_;
  engine::Subscription skip_;
};
