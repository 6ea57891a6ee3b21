#pragma once

#include "keno/engine/multi_keno_game_interface.h"

// The four-card Gorrow panel: quick pick and erase stay usable at the table's maximum in the
// overview, and the bet counter names the shown card and its bet after a colon.
class FourCardGorrowUserInterface : public MultiKenoGameInterface {
public:
  void OnPickStateBegins() override;
  void OnBetChanged() override;
  void SetBetCounter() override;
  void OnDisplayOverview() override;
  void OnDisplayCard(KenoCard* card) override;
};
