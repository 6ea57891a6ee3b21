#pragma once

#include "poker/core/card.h"

// A wild-card definition of a paytable; only its rank and suit matter.
class WildCard : public Card {
public:
  using Card::Card;
};
