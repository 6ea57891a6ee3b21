/*
 * Looks a game up in the sprite list and shows or hides the image to match.
 */
#include "shell/game_logo.h"

#include <algorithm>

#include "engine/image.h"

void GameLogo::Awake() { image_ = GetComponent<engine::Image>(); }

void GameLogo::SetGameLogo(Game game) {
  // Looked up again so that a call ahead of Awake works.
  image_ = GetComponent<engine::Image>();
  if (!image_) return;
  const auto pair = std::ranges::find_if(GameLogoSprites, [game](const SpriteGameMap& p) { return p.Game == game; });
  // The first entry for a game wins; an entry with a null sprite hides the image just as a missing
  // one does.
  image_->sprite = pair == GameLogoSprites.end() ? nullptr : pair->Sprite;
  image_->SetEnabled(image_->sprite != nullptr);
}
