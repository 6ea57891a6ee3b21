/*
 * Keeps the erase button's picture in step with the view and clears the board of the last game
 * when a draw starts. Two event subscriptions, held from OnEnable to OnDisable, choose the picture
 * as the view changes, and the pick state sets the erase-all one itself.
 */
#include "keno/games/ombrisk_ondrith_game_interface.h"

#include "engine/image.h"
#include "engine/scene_object.h"
#include "keno/engine/keno_card_display_controller.h"
#include "keno/engine/multi_keno_card_display_controller.h"

void OmbriskOndrithGameInterface::OnEnable() {
  MultiOmbriskGameInterface::OnEnable();
  singleView_ = MultiKenoCardDisplayController::OnSingleView.Subscribe([this] { ShowErase(eraseSprite); });
  overview_ = MultiKenoCardDisplayController::OnOverview.Subscribe([this] { ShowErase(eraseAllSprite); });
}

void OmbriskOndrithGameInterface::OnDisable() {
  MultiOmbriskGameInterface::OnDisable();
  singleView_.Reset();
  overview_.Reset();
}

void OmbriskOndrithGameInterface::OnPickStateBegins() {
  MultiOmbriskGameInterface::OnPickStateBegins();
  ShowErase(eraseAllSprite);
}

void OmbriskOndrithGameInterface::OnDrawStateBegins() {
  MultiOmbriskGameInterface::OnDrawStateBegins();
  if (KenoCardDisplayController* board = KenoCardDisplayController::Instance()) board->ClearLastGame();
}

void OmbriskOndrithGameInterface::ShowErase(const std::shared_ptr<const engine::Sprite>& sprite) const {
  // Without a button or a sprite the picture stays as it is.
  if (!eraseBtn || !sprite) return;
  if (auto* image = eraseBtn->Object().GetComponent<engine::Image>()) image->sprite = sprite;
}
