/*
 * Lets the developer panel's button toggle the game's forceOndrith flag and shows that flag as one
 * of two pictures. The flag lives in the game and a draw start clears it, so the picture is
 * refreshed on each click and whenever a state begins.
 */
#include "keno/games/keno_pick_ondrith.h"

#include "engine/button.h"
#include "engine/image.h"
#include "engine/scene_object.h"
#include "keno/games/keno_ondrith_game.h"

void KenoPickOndrith::Start() {
  if (ondrithBtn) {
    ondrithImage = ondrithBtn->Object().GetComponent<engine::Image>();
    ondrithClick_ = ondrithBtn->onClick.Subscribe([this] { OndrithClick(); });
  }
  if (ondrithImage) ondrithImage->sprite = ondrithLogoInactive;
  KenoPick::Start();
}

void KenoPickOndrith::OndrithClick() {
  if (KenoOndrithGame* game = KenoOndrithGame::Instance()) game->forceOndrith = !game->forceOndrith;
  RefreshOndrithImage();
}

void KenoPickOndrith::StateBegins(State* state) {
  KenoPick::StateBegins(state);
  RefreshOndrithImage();
}

void KenoPickOndrith::RefreshOndrithImage() const {
  if (!ondrithImage) return;
  const KenoOndrithGame* game = KenoOndrithGame::Instance();
  // Without a game the inactive picture shows.
  ondrithImage->sprite = game && game->forceOndrith ? ondrithLogo : ondrithLogoInactive;
}
