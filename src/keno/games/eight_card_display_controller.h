#pragma once

#include "keno/games/ombrisk_display_controller.h"

// The eight-card star board: two overview pages; the overview button on the last page opens the
// draw view, an overview quick pick turns to the page of the cards it is filling, and card and
// overview presses play the app's click.
class EightCardDisplayController : public OmbriskDisplayController {
public:
  engine::Routine QuickPickCards(CardList cards) override;

protected:
  void PlaySelectionClick() const override;
  void ShowQuickPickedCard(const KenoCard& card, int position, int count) override;
};
