#pragma once

#include "keno/engine/keno_card.h"

// A card of the extra-ball title: its values remember whether the extra ball of the last game
// landed on them.
class OndrithCard : public KenoCard {
public:
  class OndrithCardValue : public KenoCardValue {
  public:
    using KenoCardValue::KenoCardValue;

    bool IsOndrith = false;

    // Marks (or unmarks) the value as the card's extra ball: drawn with it, and a hit when picked.
    void SetDrawnOndrith(bool ondrith);
  };

  // length values; with a saved card each value takes the saved number and mark at its place.
  OndrithCard(int index, const KenoSaveHandler::KenoCardSaveData* saved, int length);

  OndrithCardValue& OndrithValue(std::size_t i) const { return static_cast<OndrithCardValue&>(*Values[i]); }
  bool HasOndrith() const;
  // Ondrith and drawn marks off on every value.
  void ClearOndrith();
};
