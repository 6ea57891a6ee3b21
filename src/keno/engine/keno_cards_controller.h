#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/component.h"
#include "keno/engine/keno_card.h"
#include "keno/engine/keno_save_handler.h"
#include "shell/game.h"

// Builds the cards of the screen's game with the picks saved on the last visit, and saves them
// back when the screen closes (disabled). Published as Instance while enabled.
class KenoCardsController : public engine::Component {
public:
  using HitsCallback = std::function<void(KenoCard&)>;
  using PicksCallback = std::function<void(const KenoCard&)>;

  std::vector<std::shared_ptr<KenoCard>> cards;
  Game game = Game::ClassicKeno;

  static KenoCardsController* Instance() { return instance_; }
  static void ResetInstance() { instance_ = nullptr; }

  void OnEnable() override { instance_ = this; }
  void OnDisable() override;

  // A saved card whose numbers are not 1 to 80 in order, or that marks more than maximumPicks
  // spots, is not taken (logged): that card starts unmarked. Cards beyond the file start
  // unmarked too.
  virtual std::vector<std::shared_ptr<KenoCard>> InitialiseCards(int numCards, HitsCallback hits, PicksCallback picks,
                                                                 int maximumPicks);
  // The scene's game, when the scene has a configuration; else the game stays.
  void CacheGame();

protected:
  // One card of the title's kind, with its saved entry once that has passed the check (or none).
  virtual std::shared_ptr<KenoCard> NewCard(int index, const KenoSaveHandler::KenoCardSaveData* saved) const;

private:
  static inline KenoCardsController* instance_ = nullptr;
};
