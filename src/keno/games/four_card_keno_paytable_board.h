#pragma once

#include "keno/engine/multi_keno_paytable_board.h"

// A card's summary row: bet and spots as "bet/spots", and its hits and pays in groups that show
// only when there is something in them. A card without a bet hides all three.
class FourCardKenoPaytableBoardOverviewRow : public KenoPaytableBoardOverviewRow {
public:
  engine::Text* betPickedLabel = nullptr;
  // Each may be absent.
  engine::SceneObject* betGrp = nullptr;
  engine::SceneObject* hitsGrp = nullptr;
  engine::SceneObject* paysGrp = nullptr;

  void UpdateHits(int hits) override;
  void UpdatePays(int pays) override;
  void ClearLastGame() override;
  void UpdateBetPicked(int bet, int picked);
};

// The multi-card pay list whose won row follows the card shown.
class FourCardKenoPaytableBoard : public MultiKenoPaytableBoard {
public:
  void OnDisplayCard(KenoCard* card) override;
  engine::Routine HighlightWinRow() override;
  void UpdateLabelDisplays() override;
  void UpdateOverviewBoard(int index) override;

private:
  const KenoCard* ShownCard() const;
};
