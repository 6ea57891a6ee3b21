#pragma once

#include <string>

// The app's own scenes, apart from the game screens.
class SceneManagement {
public:
  enum class Scene { Init = 0, Mother = 1, MemoryFlush = 2 };

  static std::string GetSceneName(Scene scene) {
    switch (scene) {
      case Scene::Mother: return "Mother";
      case Scene::MemoryFlush: return "MemoryFlush";
      case Scene::Init: break;
    }
    return {};
  }
};
