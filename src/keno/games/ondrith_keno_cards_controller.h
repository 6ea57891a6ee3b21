#pragma once

#include "keno/engine/keno_cards_controller.h"

class OndrithCard;

// The cards controller of the extra-ball title: the engine's loading and checking of the saved
// picks, and saving them back when the screen closes, with OndrithCards.
class OndrithKenoCardsController : public KenoCardsController {
public:
  std::vector<OndrithCard*> ondrithCards;

  static OndrithKenoCardsController* Instance() {
    return dynamic_cast<OndrithKenoCardsController*>(KenoCardsController::Instance());
  }

  std::vector<std::shared_ptr<KenoCard>> InitialiseCards(int numCards, HitsCallback hits, PicksCallback picks,
                                                         int maximumPicks) override;

protected:
  std::shared_ptr<KenoCard> NewCard(int index, const KenoSaveHandler::KenoCardSaveData* saved) const override;
};
