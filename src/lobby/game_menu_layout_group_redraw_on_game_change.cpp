/*
 * Asks the button layout group on the same object for a redraw at the end of the first frame, and
 * again at each reorder event received while enabled.
 */
#include "lobby/game_menu_layout_group_redraw_on_game_change.h"

#include "engine/routine.h"
#include "engine/scene_object.h"
#include "lobby/game_menu_button_layout_group.h"
#include "lobby/keno_game_menu.h"

void GameMenuLayoutGroupRedrawOnGameChange::Awake() { layoutGroup = Object().GetComponent<GameMenuButtonLayoutGroup>(); }

void GameMenuLayoutGroupRedrawOnGameChange::Start() { StartRoutine(RedrawAtEndOfFrame()); }

void GameMenuLayoutGroupRedrawOnGameChange::OnEnable() {
  reordered_ = KenoGameMenu::OnGamesReOrdered().Subscribe([this](const GameMenuGroup*) { Redraw(); });
}

void GameMenuLayoutGroupRedrawOnGameChange::OnDisable() { reordered_.Reset(); }

engine::Routine GameMenuLayoutGroupRedrawOnGameChange::RedrawAtEndOfFrame() {
  co_await engine::EndOfFrame();
  Redraw();
}

void GameMenuLayoutGroupRedrawOnGameChange::Redraw() const {
  // An object without a layout group is tolerated: the pointer found in Awake stays null and
  // nothing happens.
  if (layoutGroup) layoutGroup->Redraw();
}
