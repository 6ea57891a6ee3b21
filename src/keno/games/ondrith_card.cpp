/*
 * Builds the card's values and moves each one's extra-ball flag together with its drawn mark.
 */
#include "keno/games/ondrith_card.h"

#include <algorithm>

void OndrithCard::OndrithCardValue::SetDrawnOndrith(bool ondrith) {
  IsOndrith = ondrith;
  IsDrawn = ondrith;
  // Unmarking leaves a hit standing; just the two flags above go off.
  if (ondrith && IsPicked) SetHit(true);
}

OndrithCard::OndrithCard(int index, const KenoSaveHandler::KenoCardSaveData* saved, int length) {
  Index = index;
  Values.reserve(static_cast<std::size_t>(length));
  const auto* savedValues = saved ? &saved->Values() : nullptr;
  for (int i = 0; i < length; ++i) {
    const auto at = static_cast<std::size_t>(i);
    // Places beyond the saved list get their own number: with 3 saved values, i = 3 becomes 4.
    auto value = savedValues && at < savedValues->size() ? std::make_unique<OndrithCardValue>((*savedValues)[at])
                                                         : std::make_unique<OndrithCardValue>(i + 1);
    Adopt(*value);
    Values.push_back(std::move(value));
  }
}

bool OndrithCard::HasOndrith() const {
  // The cast holds because the constructor fills Values with OndrithCardValues.
  return std::any_of(Values.begin(), Values.end(),
                     [](const auto& value) { return static_cast<const OndrithCardValue&>(*value).IsOndrith; });
}

void OndrithCard::ClearOndrith() {
  for (std::size_t i = 0; i < Values.size(); ++i) {
    OndrithValue(i).IsOndrith = false;
    Values[i]->IsDrawn = false;
  }
}
