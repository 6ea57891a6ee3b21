#include "lobby/game_menu.h"

#include "engine/scene_object.h"

GameMenu::StateChangeHandler& GameMenu::OnStateChanged() {
  static StateChangeHandler event;
  return event;
}

void GameMenu::Awake() {
  instance_ = this;
  // Lives for the run: the additive scene that made it unloads right after.
  Object().DontDestroyOnLoad();
  if (panel) panel->SetActive(false);
}

void GameMenu::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

void GameMenu::Open() {
  if (!open_) Show(true);
}

void GameMenu::Close() {
  if (open_) Show(false);
}

void GameMenu::Toggle() { Show(!open_); }

void GameMenu::Show(bool open) {
  open_ = open;
  if (panel) panel->SetActive(open);
  OnStateChanged().Raise(open);
}
