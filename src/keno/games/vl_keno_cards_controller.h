#pragma once

#include "keno/engine/keno_cards_controller.h"

// Builds the Varnel screens' cards, each with its two multiplier tables.
class VLKenoCardsController : public KenoCardsController {
protected:
  // Varnel cards, each with its multiplier tables, through the engine's shared build and saved-picks check.
  std::shared_ptr<KenoCard> NewCard(int index, const KenoSaveHandler::KenoCardSaveData* saved) const override;
};
