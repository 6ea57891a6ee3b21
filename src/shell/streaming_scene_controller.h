#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/routine.h"

// Loads and unloads the lobby's additive scenes by kind, remembering which it has loaded so a
// scene already there is not loaded twice. Main thread only.
class StreamingSceneController {
public:
  enum class AdditiveSceneType : std::int32_t { GameMenu = 0, DailyBonus = 1 };
  using Callback = std::function<void()>;

  // "Additive_GameMenu", "Additive_DailyBonus"; empty for any other value.
  static std::string GetSceneName(AdditiveSceneType type);

  // Ends once the scene has loaded and joined the active list; onDone runs then, or at once
  // (the same step) when the scene is already in the list.
  static engine::Routine LoadAdditiveScene(AdditiveSceneType type, Callback onDone = {});
  // Ends once the scene has unloaded and left the active list; onDone runs then, or at once when
  // the scene is not in the list.
  static engine::Routine UnloadAdditiveScene(AdditiveSceneType type, Callback onDone = {});

  // The additive scenes this controller loaded and that are still loaded, in load order.
  static std::vector<std::string> ActiveScenes();
  static void ResetForTests();
};
