#pragma once

#include "keno/games/eight_card_keno_paytable_board.h"

// A card row of the plain four- and eight-card pay list: a card without a bet shows no marked
// count, even with spots.
class FourAndEightCardKenoPaytableBoardRow : public EightCardKenoPaytableBoardRow {
protected:
  bool ShowsPicksWithoutBet() const override { return false; }
};

// The plain four- and eight-card pay list: the eight-card one with a fixed three-spot prompt,
// whose win row is left to the engine's highlight. Published as Instance while enabled.
class FourAndEightCardKenoPaytableBoard : public EightCardKenoPaytableBoard {
public:
  static constexpr int MarkSpotsMinimum = 3;

  static FourAndEightCardKenoPaytableBoard* Instance() {
    return dynamic_cast<FourAndEightCardKenoPaytableBoard*>(EightCardKenoPaytableBoard::Instance());
  }

protected:
  int MarkSpotsThreshold() const override { return MarkSpotsMinimum; }
  bool HighlightsOwnWinRow() const override { return false; }
};
