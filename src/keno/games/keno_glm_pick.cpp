/*
 * Steps a picture index with each button press and passes index + 1 to the game as its forced
 * multiplier.
 */
#include "keno/games/keno_glm_pick.h"

#if defined(TRESMONTE_DEV_TOOLS) && TRESMONTE_DEV_TOOLS

#include <fmt/format.h>

#include "engine/button.h"
#include "engine/image.h"
#include "keno/games/glm_keno_game.h"
#include "shell/log_manager.h"

void KenoGLMPick::Start() {
  if (multiBtn) multiPressed_ = multiBtn->onClick.Subscribe([this] { Multi(); });
  multiplier = 0;
  KenoPick::Start();
}

void KenoGLMPick::Clear() {
  KenoPick::Clear();
  // 0 lies outside the 1 to 5 that Multi sets, although the panel goes back to the picture for 1.
  if (GLMKenoGame* game = GLMKenoGame::Instance()) game->DebugMultiplier = 0;
  multiplier = 0;
  ShowMultiplier();
}

void KenoGLMPick::Multi() {
  // Runs from 0 to 4 and wraps: at 4, 4 + 1 >= 5 gives 0, which forces 1.
  multiplier = multiplier + 1 >= 5 ? 0 : multiplier + 1;
  LogManager::Log(fmt::format("{0} in {1}", multiplier, multiplierSprites.size()));
  ShowMultiplier();
  if (GLMKenoGame* game = GLMKenoGame::Instance()) game->DebugMultiplier = multiplier + 1;
}

void KenoGLMPick::ShowMultiplier() const {
  if (multiplierImage && static_cast<std::size_t>(multiplier) < multiplierSprites.size())
    multiplierImage->sprite = multiplierSprites[static_cast<std::size_t>(multiplier)];
}

#endif
