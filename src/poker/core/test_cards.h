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
  PaytableValues::FillPaytable(*paytable, family);
  return paytable;
}

}  // namespace test_cards
