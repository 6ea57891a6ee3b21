/*
 * Runs the masthead's drop-down menu: Awake registers the instance, hides the container and
 * subscribes the entries, and a press is then mostly handed on to the masthead. The masthead is
 * looked up at each press instead of being stored, so a press while there is none does nothing.
 * Feature switches are read once, in Awake, so a later change to them does not alter the entries
 * of an existing menu.
 */
#include "lobby/game_menu_dropdown_menu_controller.h"

#include "engine/button.h"
#include "engine/scene_object.h"
#include "lobby/game_info_dialog.h"
#include "lobby/masthead_controller.h"
#include "services/telemetry/remote_config_manager.h"
#include "shell/app_constants.h"
#include "shell/dialog_system.h"

namespace {

// Subscriptions are kept in the component's own list because the handlers capture this. An entry
// the scene leaves unset is skipped.
template <typename Pressed>
void Bind(std::vector<engine::Subscription>& clicks, engine::Button* button, Pressed pressed) {
  if (button) clicks.push_back(button->onClick.Subscribe(pressed));
}

void ShowOrHide(engine::Button* button, bool shown) {
  if (button) button->Object().SetActive(shown);
}

MastheadController* Masthead() { return MastheadController::Instance(); }

}  // namespace

void GameMenuDropdownMenuController::Awake() {
  instance_ = this;
  // Hides the container, not this component's own object.
  SetActive(false);
  Bind(clicks_, optionsBtn, [this] { OptionsPressed(); });
  Bind(clicks_, helpBtn, [this] { HelpPressed(); });
  Bind(clicks_, aboutBtn, [this] { AboutPressed(); });
  const bool gameInfo = RemoteConfigManager::GetFeatureEnabled("game_info_dialog", false);
  ShowOrHide(gameInfoBtn, gameInfo);
  if (gameInfo) Bind(clicks_, gameInfoBtn, [this] { GameInfoPressed(); });
  const bool achievements = AppConstants::FeatureEnabled::Achievements();
  ShowOrHide(achievementsBtn, achievements);
  if (achievements) Bind(clicks_, achievementsBtn, [this] { AchievementsPressed(); });
  // Only its visibility is decided here; no click is bound to it.
  ShowOrHide(announcementsButton, RemoteConfigManager::GetFeatureEnabled("announcements", false));
}

void GameMenuDropdownMenuController::OnDestroy() {
  // A newer controller may already have registered itself, and its entry must survive the old
  // one's destruction.
  if (instance_ == this) instance_ = nullptr;
}

// Also false when a parent of the container is inactive, even if the container itself is switched
// on.
bool GameMenuDropdownMenuController::IsOpen() const { return container && container->ActiveInHierarchy(); }

void GameMenuDropdownMenuController::SetActive(bool active) {
  if (container) container->SetActive(active);
}

void GameMenuDropdownMenuController::OptionsPressed() {
  if (MastheadController* masthead = Masthead()) masthead->SettingsPressed();
}

void GameMenuDropdownMenuController::HelpPressed() {
  if (MastheadController* masthead = Masthead()) masthead->HelpPressed();
}

void GameMenuDropdownMenuController::AboutPressed() {
  if (MastheadController* masthead = Masthead()) masthead->AboutPressed();
}

void GameMenuDropdownMenuController::AchievementsPressed() {
  if (MastheadController* masthead = Masthead()) masthead->AchievementsPressed();
}

void GameMenuDropdownMenuController::GameInfoPressed() {
  DialogSystem::Push<GameInfoDialog>(DialogSystem::OpenMethod::Stack);
}

// Goes through the masthead instead of hiding the container directly, so without a masthead the
// menu stays as it is.
void GameMenuDropdownMenuController::CloseDropdown() {
  if (MastheadController* masthead = Masthead()) masthead->SetDropdownMenuActive(false);
}
