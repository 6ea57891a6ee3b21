#pragma once

#include <cstdint>

#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class Button;
class Scene;
class SceneObject;
class Text;
}  // namespace engine

namespace platform {

// The desktop's display of the app's notifications: each frame it lets the desktop library show
// what has fallen due, and puts the latest one in a strip along the top of the screen, over every
// screen, for a few seconds. A click on the strip opens that notification.
class NotificationBanner : public engine::Component {
public:
  static constexpr double ShowSeconds = 8.0;

  // Builds the banner in scene (once: a second call finds the first). Main thread only.
  static NotificationBanner& AddTo(engine::Scene& scene);

  void Update() override;

  engine::SceneObject* panel = nullptr;
  engine::Text* title = nullptr;
  engine::Text* message = nullptr;
  engine::Button* button = nullptr;

private:
  void Show(std::int32_t id, const std::string& titleText, const std::string& messageText);
  void Hide();

  std::int32_t shownId_ = 0;
  double hideAt_ = 0;
  engine::Subscription click_;
};

}  // namespace platform
