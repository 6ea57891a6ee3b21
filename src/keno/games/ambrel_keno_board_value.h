#pragma once

#include "keno/engine/keno_board_value.h"
#include "keno/games/ambrel_keno_card_display_controller.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

// A cell of the scarab board: its picture and number colour by picked and drawn, the bonus
// looks while the bonus runs, and the scarab over the cell of the last drawn number.
class AmbrelKenoBoardValue : public KenoBoardValue {
public:
  bool IsScarab = false;
  // Scene data.
  engine::SceneObject* scarab = nullptr;
  engine::Image* boardImg = nullptr;
  engine::Text* boardText = nullptr;
  bool isBonus = false;

  void Start() override;
  void Pick(bool doPick, bool silent) override;
  void SetPicked(bool picked, const KenoBoardValueBadgeStyles* overrideStyle) override;
  void SetDrawn(bool drawn) override;

  void UpdateStyle();
  void AddScarab(bool silent);
  void DisableScarab();
  void LoadState(const AmbrelKenoCardDisplayController::BoardValueState& state);
  void SetBonusRoundEnabled(bool enabled);
  // Picked or default look (the bonus ones while the bonus flag is set), no scarab.
  void SetBonusStyles();
};
