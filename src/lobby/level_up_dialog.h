#pragma once

#include <cstdint>

#include "shell/dialog.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

// Shows the level just reached and the coins it paid. The coins are paid with the level
// itself, so the dialog only shows them: however it goes away, they stay paid once.
class LevelUpDialog : public Dialog {
public:
  // Scene data, not owned; any may be missing.
  engine::Text* reward = nullptr;
  engine::Text* levelNumber = nullptr;
  engine::SceneObject* maxLevelText = nullptr;
  engine::SceneObject* levelUpText = nullptr;
  engine::SceneObject* TutorialMessage = nullptr;
  // The coins the level paid; 0 until the start-up has read the level row.
  std::int64_t rewardAmount = 0;

  // Reads the player's level row and plays the level-up sound.
  void Start() override;
  // Refreshes the balance the game screen shows.
  void OnBeforeClose() override;
};
