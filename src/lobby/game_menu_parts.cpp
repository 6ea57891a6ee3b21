/*
 * Small components around the game menu that turn button clicks, menu state changes and game
 * states into loading a game, showing an object or destroying a hint.
 */
#include "lobby/game_menu_parts.h"

#include "engine/button.h"
#include "engine/scene_object.h"
#include "lobby/game_menu.h"
#include "poker/core/game_management.h"
#include "poker/round/deal.h"
#include "poker/round/state_manager.h"
#include "shell/loading.h"

void GameButton::Start() {
  if (auto* button = Object().GetComponent<engine::Button>())
    click_ = button->onClick.Subscribe([this] { ButtonPressed(); });
}

void GameButton::ButtonPressed() const {
  // A game without load information leaves the press without effect.
  if (const auto info = GameManagement::GetGameLoadInfo(game)) Loading::Load(*info);
}

void ObjectHideOnMenuClose::OnEnable() {
  menu_ = GameMenu::OnStateChanged().Subscribe([this](bool open) { Show(open); });
  // The event reports only changes, so the present state is applied by hand when this is enabled
  // while a menu already exists.
  if (const GameMenu* menu = GameMenu::Instance()) Show(menu->IsOpen());
}

void ObjectHideOnMenuClose::OnDisable() { menu_.Reset(); }

void ObjectHideOnMenuClose::Show(bool open) const {
  if (objToHide) objToHide->SetActive(open);
}

void MoreGamesIndicator::OnEnable() {
  stateBegins_ = StateManager::stateBegins.Subscribe([this](State* state) {
    // The cast picks out the deal state; other states leave the hint in place.
    if (dynamic_cast<States::Deal*>(state)) Object().Destroy();
  });
  menu_ = GameMenu::OnStateChanged().Subscribe([this](bool open) {
    if (open) Object().Destroy();
  });
}

void MoreGamesIndicator::OnDisable() {
  stateBegins_.Reset();
  menu_.Reset();
}
