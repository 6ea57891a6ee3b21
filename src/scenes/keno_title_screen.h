#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "keno/engine/keno_paytable.h"
#include "lobby/game.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

class EightCardKenoPaytableBoardRow;
class KenoBallDrawController;
class KenoBetManager;
class KenoCardsController;
class KenoGame;
class KenoGameAudio;
class KenoPaytableBoardOverviewRow;
class MultiKenoPaytableBoard;
class State;

namespace scenes {

// The keno screens a title builds on.
enum class KenoBaseScreen {
  // Four cards on the Varnel board display with the multi-card Varnel panel and summary rows.
  VarnelFourCard,
  // The four-card star screen.
  Star,
};

// What a keno title changes of its base screen; every part left empty stays the base's.
struct KenoTitleScreen {
  const char* title = nullptr;
  Game game = Game::ClassicKeno;
  std::optional<KenoPaytable::Key> paytable;
  std::function<KenoGame&(engine::SceneObject&)> addGame;
  std::function<KenoCardsController&(engine::SceneObject&)> addCardsController;
  std::function<KenoBetManager&(engine::SceneObject&)> addBetManager;
  std::function<std::vector<State*>(engine::SceneObject&)> addStates;
  std::function<MultiKenoPaytableBoard&(engine::SceneObject&)> addPaytable;
  std::function<KenoPaytableBoardOverviewRow&(engine::SceneObject&)> addOverviewRow;
  std::function<EightCardKenoPaytableBoardRow&(engine::SceneObject&)> addCardRow;
  std::function<KenoBallDrawController&(engine::SceneObject&)> addDraw;
  std::function<KenoGameAudio&(engine::SceneObject&)> addAudio;
  // The title's own parts, given the game object and the screen's content column, after the
  // base's parts and before the game.
  std::function<void(engine::SceneObject& game, engine::SceneObject& content)> addParts;
};

void BuildKenoTitleScreen(engine::Scene& scene, KenoBaseScreen base, const KenoTitleScreen& title);

}  // namespace scenes
