#pragma once

#include <string>

// The app's own scenes, apart from the game screens.
class SceneManagement {
public:
  enum class Scene { Mother, MemoryFlush };

  static std::string GetSceneName(Scene scene) {
    switch (scene) {
      case Scene::Mother: return "Mother";
      case Scene::MemoryFlush: return "MemoryFlush";
    }
    return {};
  }
};
