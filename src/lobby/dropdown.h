#pragma once

#include <functional>

#include "engine/component.h"
#include "engine/tween.h"

namespace engine {
class CanvasGroup;
}

// The slide-down banner base of the in-game pop-ups: it fades its object's canvas group in and
// out. Reset hides it at once and runs whenever the banner is enabled or disabled.
class Dropdown : public engine::Component {
public:
  static constexpr float DisplayAchievementTime = 3.5f;
  static constexpr float FadeAchievementTime = 0.5f;

  void Awake() override;
  void OnEnable() override { Reset(); }
  void OnDisable() override { Reset(); }

  virtual void Reset();
  // Fades in over FadeAchievementTime, then the callback (none allowed).
  virtual void Show(std::function<void()> callback);
  // Fades out over FadeAchievementTime, then the callback (none allowed).
  virtual void Hide(std::function<void()> callback);

protected:
  engine::CanvasGroup* canvasGroup = nullptr;
  engine::Tween fade_;
};
