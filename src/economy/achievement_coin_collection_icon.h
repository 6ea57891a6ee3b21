#pragma once

#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

// The badge that counts rewards waiting to be collected; hidden while there are none.
class AchievementCoinCollectionIcon : public engine::Component {
public:
  engine::SceneObject* icon = nullptr;  // scene data
  engine::Text* numberDisplay = nullptr;

  void OnEnable() override;
  void OnDisable() override;
  // Redraws the count.
  void CheckAchievements();

private:
  engine::Subscription sceneLoaded_;
};
