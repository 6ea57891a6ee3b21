#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/component.h"
#include "keno/engine/keno_card.h"
#include "lobby/game.h"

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
  // One card of length values from its checked saved data, or fresh without it; titles with
  // their own cards replace it.
  virtual std::shared_ptr<KenoCard> MakeCard(int index, const KenoSaveHandler::KenoCardSaveData* saved, int length) const;

private:
  static inline KenoCardsController* instance_ = nullptr;
};
