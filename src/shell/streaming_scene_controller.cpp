/*
 * Loads and unloads additive scenes as routines, backed by one static list of names that the
 * controller itself has loaded. Both routines first ask IsActive, which needs the name in the list
 * and a live scene; when there is nothing to do they call back without suspending. Otherwise they
 * await the scene operation, update the list and only then call back.
 */
#include "shell/streaming_scene_controller.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene_manager.h"

namespace {

// Names rather than scene pointers: a single-mode load elsewhere may unload a listed scene, and
// an entry then stops counting instead of dangling.
std::vector<std::string>& Loaded() {
  static std::vector<std::string> names;
  return names;
}

engine::SceneManager& Scenes() { return engine::Engine::Instance().Scenes(); }

// A listed entry counts only while a scene of that name is still loaded.
bool IsActive(const std::string& name) {
  if (name.empty() || !Scenes().GetSceneByName(name)) return false;
  const auto& loaded = Loaded();
  return std::find(loaded.begin(), loaded.end(), name) != loaded.end();
}

void Finish(const StreamingSceneController::Callback& onDone) {
  if (onDone) onDone();
}

}  // namespace

std::string StreamingSceneController::GetSceneName(AdditiveSceneType type) {
  switch (type) {
    case AdditiveSceneType::GameMenu: return "Additive_GameMenu";
    case AdditiveSceneType::DailyBonus: return "Additive_DailyBonus";
  }
  // Reached by values outside the enum, such as a cast integer.
  return {};
}

engine::Routine StreamingSceneController::LoadAdditiveScene(AdditiveSceneType type, Callback onDone) {
  const std::string name = GetSceneName(type);
  if (IsActive(name)) {
    Finish(onDone);
    co_return;
  }
  const auto operation = Scenes().Load(name, engine::LoadMode::Additive);
  co_await *operation;
  // The name is listed only if the scene really exists after the wait; onDone runs either way.
  if (Scenes().GetSceneByName(name)) Loaded().push_back(name);
  Finish(onDone);
}

engine::Routine StreamingSceneController::UnloadAdditiveScene(AdditiveSceneType type, Callback onDone) {
  const std::string name = GetSceneName(type);
  // This also covers a scene that other code loaded: it is not in the list, so it is left alone.
  if (!IsActive(name)) {
    Finish(onDone);
    co_return;
  }
  const auto operation = Scenes().Unload(name);
  co_await *operation;
  auto& loaded = Loaded();
  loaded.erase(std::remove(loaded.begin(), loaded.end(), name), loaded.end());
  Finish(onDone);
}

std::vector<std::string> StreamingSceneController::ActiveScenes() {
  std::vector<std::string> active;
  // Names whose scene has gone are filtered out of the answer but stay in the list.
  for (const std::string& name : Loaded())
    if (Scenes().GetSceneByName(name)) active.push_back(name);
  return active;
}

// Forgets the names without unloading any scene.
void StreamingSceneController::ResetForTests() { Loaded().clear(); }
