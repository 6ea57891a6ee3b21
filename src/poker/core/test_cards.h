#pragma once

// Helpers for tests: hands written as text, paytables from the built-in schedules.

#include <array>
#include <memory>
#include <sstream>
#include <string>

#include "poker/core/paytable.h"
#include "poker/core/paytable_values.h"

namespace test_cards {

// "As" is the Ace of Spades, "Td" the Ten of Diamonds, "Jk" the joker.
inline int Code(const std::string& text) {
  if (text == "Jk") return 52;
  const std::string ranks = "23456789TJQKA";
  const std::string suits = "schd";
  return static_cast<int>(ranks.find(text[0]) + 13 * suits.find(text[1]));
}

inline std::array<int, 5> Hand(const std::string& text) {
  std::array<int, 5> codes{-1, -1, -1, -1, -1};
  std::istringstream in(text);
  std::string card;
  for (int i = 0; i < 5 && in >> card; ++i) codes[i] = card == "--" ? -1 : Code(card);
  return codes;
}

inline const std::array<int, 4> kDeuces{0, 13, 26, 39};

// A paytable with the rows of a built-in schedule (maximum-bet pays where the schedule has one).
inline std::unique_ptr<Paytable> FromSchedule(Paytable::Family family) {
  auto paytable = std::make_unique<Paytable>();
  paytable->family = family;
  if (const auto* rows = PaytableValues::GetPaytable(family))
    for (const auto& row : *rows)
      paytable->paytableItems.push_back(
          {row.eval, row.betFactor, row.maxBonus < 0 ? 0 : row.maxBonus});
  if (Paytable::IsWildFamily(family) || family == Paytable::F9SF4 || family == Paytable::F11SF2 ||
      family == Paytable::F104SF2 || family == Paytable::F105SF4 || family == Paytable::F116SF2) {
    for (int suit = 0; suit < 4; ++suit)
      paytable->wilds.emplace_back(Card::Two, static_cast<Card::Suits>(suit));
  }
  paytable->RebuildWilds();
  return paytable;
}

}  // namespace test_cards
