/*
 * Has the base controller build its cards as OndrithCards and keeps a second, typed list of them.
 */
#include "keno/games/ondrith_keno_cards_controller.h"

#include "keno/engine/keno_game.h"
#include "keno/games/ondrith_card.h"

std::vector<std::shared_ptr<KenoCard>> OndrithKenoCardsController::InitialiseCards(int numCards, HitsCallback hits,
                                                                                   PicksCallback picks,
                                                                                   int maximumPicks) {
  auto built = KenoCardsController::InitialiseCards(numCards, std::move(hits), std::move(picks), maximumPicks);
  ondrithCards.clear();
  // These pointers own nothing and last as long as the shared cards returned here. The cast relies
  // on NewCard making OndrithCards, and the clear above keeps an earlier set's pointers out.
  for (const auto& card : built) ondrithCards.push_back(static_cast<OndrithCard*>(card.get()));
  return built;
}

std::shared_ptr<KenoCard> OndrithKenoCardsController::NewCard(int index,
                                                              const KenoSaveHandler::KenoCardSaveData* saved) const {
  return std::make_shared<OndrithCard>(index, saved, KenoGame::kBoardSize);
}
