#pragma once

#include "engine/geometry.h"
#include "keno/engine/multi_keno_paytable_board.h"

// The pay list of the multi-card screen: the shown card's row of its own hit count flashes;
// nothing flashes on the overview.
class MultiCardKenoPaytableBoard : public MultiKenoPaytableBoard {
public:
  void OnDisplayCard(KenoCard* card) override;
  engine::Routine HighlightWinRow() override;
};

// A card's overview row: white while the card has no bet, yellow with one, red once it wins.
class MultiCardKenoPaytableOverviewRow : public KenoPaytableBoardOverviewRow {
public:
  static constexpr engine::Color NonPlayedColor{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr engine::Color PlayedColor{1.0f, 0.9215686f, 0.01568627f, 1.0f};
  static constexpr engine::Color HighlightColour{1.0f, 0.0f, 0.0f, 1.0f};

  const KenoCard* card = nullptr;

  void OnEnable() override;
  void OnDisable() override;
  void Init(const KenoCard& card) override;
  void UpdateHits(int hits) override;
  void ClearLastGame() override;
  // By the bet label's text: exactly "0" is a card out of play.
  void ChangeDefaultColorBasedOnBet();
  void ChangeColor(engine::Color colour);
  void HighlightRow() { ChangeColor(HighlightColour); }
  void ResetRowHighlight() { ChangeDefaultColorBasedOnBet(); }

private:
  engine::Subscription betChanged_;
};
