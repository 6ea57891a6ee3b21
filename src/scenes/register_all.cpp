#include "scenes/register_all.h"

#include "engine/scene_manager.h"
#include "scenes/single_play_scene.h"

namespace scenes {

void RegisterAll() {
  engine::SceneManager::Instance().RegisterBuilder(kSinglePlaySceneName, BuildSinglePlay);
}

}  // namespace scenes
