#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

// The masthead's drop-down: open exactly while its container is active. Its entries reach the
// masthead's operations; an entry that opens a dialog closes it, except game information.
class GameMenuDropdownMenuController : public engine::Component {
public:
  // Scene data, not owned; the last three may be none. The buy and rate entries are the scene's
  // own bindings to the masthead, whose operations close the drop-down: closing it here first
  // would disable those bindings before they run.
  engine::Button* optionsBtn = nullptr;
  engine::Button* helpBtn = nullptr;
  engine::Button* aboutBtn = nullptr;
  engine::Button* gameInfoBtn = nullptr;
  engine::Button* achievementsBtn = nullptr;
  // Shown only while the remote feature "announcements" is on.
  engine::Button* announcementsButton = nullptr;
  engine::SceneObject* container = nullptr;

  static GameMenuDropdownMenuController* Instance() { return instance_; }
  static void ResetInstance() { instance_ = nullptr; }

  // Hides the container and wires the entries; game information shows only with the remote
  // feature "game_info_dialog", achievements only where the app configuration enables them.
  void Awake() override;
  void OnDestroy() override;

  bool IsOpen() const;
  void SetActive(bool active);

  void OptionsPressed();
  void HelpPressed();
  void AboutPressed();
  void AchievementsPressed();
  void GameInfoPressed();
  void CloseDropdown();

private:
  static inline GameMenuDropdownMenuController* instance_ = nullptr;
  std::vector<engine::Subscription> clicks_;
};
