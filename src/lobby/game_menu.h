#pragma once

#include "engine/component.h"
#include "engine/event.h"

// The in-game game menu: made by the lobby's game-menu scene, it keeps itself for the run.
// Opening and closing it is announced to the screens. Main thread only.
class GameMenu : public engine::Component {
public:
  using StateChangeHandler = engine::Event<bool>;

  // Null until the game-menu scene has been loaded, and again once the menu is destroyed.
  static GameMenu* Instance() { return instance_; }
  // True when the menu opens, false when it closes.
  static StateChangeHandler& OnStateChanged();

  // The menu's panel, shown while it is open (scene data; may be absent).
  engine::SceneObject* panel = nullptr;

  void Awake() override;
  void OnDestroy() override;

  bool IsOpen() const { return open_; }
  void Open();
  void Close();
  void Toggle();

  static void ResetForTests() { instance_ = nullptr; }

private:
  void Show(bool open);

  static inline GameMenu* instance_ = nullptr;
  bool open_ = false;
};
