#pragma once

#include "keno/engine/keno_cards_controller.h"

// Builds the Varnel screens' cards, each with its two multiplier tables.
class VLKenoCardsController : public KenoCardsController {
public:
  std::vector<std::shared_ptr<KenoCard>> InitialiseCards(int numCards, HitsCallback hits, PicksCallback picks,
                                                         int maximumPicks) override;
};
