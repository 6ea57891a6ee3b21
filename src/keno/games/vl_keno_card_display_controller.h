#pragma once

#include <memory>
#include <vector>

#include "engine/routine.h"
#include "keno/engine/multi_keno_card_display_controller.h"

namespace engine {
class Sprite;
}

// The multi-card board of the Varnel screens and of the four- and eight-card titles built on it:
// quick pick and erase on the overview go card by card, 0.2 s apart, and the overview button
// shows which view it opens next.
class VLKenoCardDisplayController : public MultiKenoCardDisplayController {
public:
  static constexpr float TimeBetweenCards = 0.2f;

  // Scene data: the overview button's faces.
  std::shared_ptr<const engine::Sprite> overviewBtnSingleView;
  // Entry 0 outside the overview, entry 1 on an overview page with a further page after it.
  std::vector<std::shared_ptr<const engine::Sprite>> overviewBtnQuadView;

  // Quick picks never lock the card selection.
  float QuickPickSpeed() const override { return 0.0f; }
  void LoadSingleCardState(KenoCard* card) override;
  void EraseAllPicks(bool silent) override;
  engine::Routine QuickPick(Completion completion) override;
  void LoadDrawState() override;
  void LoadOverviewState() override;

  // Each card in turn, every card of the game.
  engine::Routine QuickPickCards();

private:
  engine::Routine ErasePicksOverview();
  void ShowOverviewButtonFace(const std::shared_ptr<const engine::Sprite>& face);
  void ShowOutsideOverviewFace();
};
