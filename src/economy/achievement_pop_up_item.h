#pragma once

#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/tween.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

// The banner that announces one unlocked achievement: it slides in, stays 6 s and fades out,
// unless tapped (opens the achievements view) or closed first. Main thread only.
class AchievementPopUpItem : public engine::Component {
public:
  static constexpr float FadeTime = 0.5f;
  static constexpr float DisplayTime = 6.0f;
  static constexpr float VisibleAlpha = 1.0f;
  static constexpr float InVisibleAlpha = 0.0f;
  static constexpr float VisiblePositionY = 0.0f;
  static constexpr float HidePositionY = 150.0f;
  static constexpr float X = 0.0f;

  // Scene data; description is optional.
  engine::RectTransform* movingObject = nullptr;
  engine::Image* icon = nullptr;
  engine::Text* title = nullptr;
  engine::Text* description = nullptr;
  engine::Text* rewardDisplay = nullptr;
  engine::Button* closeBtn = nullptr;

  // Raised by Close.
  engine::Event<> OnClose;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { Reset(); }

  // A null picture hides the icon.
  void SetContent(std::shared_ptr<const engine::Sprite> picture, const std::string& titleText,
                  const std::string& descriptionText, int reward);
  void SetIcon(std::shared_ptr<const engine::Sprite> picture);
  void DisplayAchievement();
  void SetAndDisplay(std::shared_ptr<const engine::Sprite> picture, const std::string& titleText,
                     const std::string& descriptionText, int reward);
  // Stops the show without completing it and raises OnClose.
  void Close();
  // Opens the achievements view, then closes.
  void OpenDialog();
  void Reset();

private:
  void BindButtons();

  engine::CanvasGroup* canvasGroup_ = nullptr;
  engine::Sequence displaySeq_;
  engine::Subscription tap_, close_;
};
