#pragma once

#include "keno/games/ombrisk_display_controller.h"

// The eight-card star board: two overview pages; the overview button on the last page opens the
// draw view, and an overview quick pick turns to the page of the cards it is filling.
class EightCardDisplayController : public OmbriskDisplayController {
public:
  void OnCardSelected(int index) override;
  void OnOverviewSelected() override;
  engine::Routine QuickPickCards(CardList cards) override;
};
