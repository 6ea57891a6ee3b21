/*
 * Keeps a badge in step with the number of collectable rewards. It recounts when enabled and again
 * when the game menu scene loads; the subscription for the latter lasts from OnEnable to
 * OnDisable.
 */
#include "economy/achievement_coin_collection_icon.h"

#include <string>

#include "economy/achievement_manager.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "shell/streaming_scene_controller.h"

void AchievementCoinCollectionIcon::OnEnable() {
  CheckAchievements();
  sceneLoaded_ = engine::SceneManager::Instance().sceneLoaded.Subscribe([this](const std::string& scene, int) {
    if (scene == StreamingSceneController::GetSceneName(StreamingSceneController::AdditiveSceneType::GameMenu))
      CheckAchievements();
  });
}

// Assigning an empty subscription releases the held one, whose callback captures this.
void AchievementCoinCollectionIcon::OnDisable() { sceneLoaded_ = {}; }

// Shown again whenever rewards wait, not only hidden at none.
void AchievementCoinCollectionIcon::CheckAchievements() {
  const int waiting = AchievementManager::GetAmountOfAchievementsWithAvailableCollections();
  if (numberDisplay) numberDisplay->text = std::to_string(waiting);
  if (icon) icon->SetActive(waiting > 0);
}
