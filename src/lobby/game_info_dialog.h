#pragma once

#include <cstdint>

#include "shell/dialog.h"

namespace engine {
class SceneObject;
class ScrollRect;
}  // namespace engine

// The game's questions and answers from remote "game_info" (a bare array); without it, or before
// remote configuration is initialised, the scene's own content. Its answers fold without scrolling.
class GameInfoDialog : public Dialog {
public:
  static constexpr const char* kGameInfoKey = "game_info";

  // Set while the dialog is enabled.
  static inline GameInfoDialog* Instance = nullptr;
  static inline std::int32_t questionPressedIndex = 0;

  // Scene data: the scroll view and the object whose children are the question buttons.
  engine::ScrollRect* scroll = nullptr;
  engine::SceneObject* gameInfo = nullptr;

  void OnEnable() override;
  void OnDisable() override;
  void OnCreated() override;
  // Scrolls the open dialog to the question once it is laid out; nothing without one.
  static void ResetScroll(std::int32_t questionIndex);
};
