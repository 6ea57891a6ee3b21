/*
 * Builds one card per board from the stored picks and writes the cards back on disable.
 * InitialiseCards first settles the game, since saves are read and written by game, then checks
 * each stored entry before NewCard gets it, wires the callbacks and keeps the list in cards, which
 * OnDisable later saves.
 */
#include "keno/engine/keno_cards_controller.h"

#include "keno/engine/keno_game.h"
#include "keno/engine/keno_save_handler.h"
#include "shell/game_config.h"
#include "shell/log_manager.h"

void KenoCardsController::OnDisable() {
  KenoSaveHandler::SaveCards(game, cards);
  if (instance_ == this) instance_ = nullptr;
}

void KenoCardsController::CacheGame() {
  if (const GameConfig* config = GameConfig::Instance()) game = config->game;
}

std::shared_ptr<KenoCard> KenoCardsController::NewCard(int index, const KenoSaveHandler::KenoCardSaveData* saved) const {
  return std::make_shared<KenoCard>(index, saved, KenoGame::kBoardSize);
}

std::vector<std::shared_ptr<KenoCard>> KenoCardsController::InitialiseCards(int numCards, HitsCallback hits,
                                                                            PicksCallback picks, int maximumPicks) {
  CacheGame();
  const auto saved = KenoSaveHandler::LoadSavedCards(game);
  cards.clear();
  for (int i = 0; i < numCards; ++i) {
    const KenoSaveHandler::KenoCardSaveData* savedCard = nullptr;
    if (saved && i < static_cast<int>(saved->CardData().size())) {
      savedCard = &saved->CardData()[static_cast<std::size_t>(i)];
      if (const auto refusal = KenoSaveHandler::RefusalOf(*savedCard, KenoGame::kBoardSize, maximumPicks)) {
        LogManager::LogError("Saved keno card " + std::to_string(i) + " of " + std::string(GameName(game)) + " " +
                             *refusal + "; it starts unmarked");
        savedCard = nullptr;
      }
    }
    std::shared_ptr<KenoCard> card = NewCard(i, savedCard);
    card->OnHitsChanged = hits;
    KenoCard* raw = card.get();
    // The callback is stored inside the card itself, so it holds a raw pointer: a shared one would
    // keep the card alive through itself.
    card->OnPicksChanged = [picks, raw] {
      if (picks) picks(*raw);
    };
    cards.push_back(std::move(card));
  }
  // The caller gets a copy of the list, but the cards are shared, so picks made later still reach
  // the save.
  return cards;
}
