#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "keno/engine/keno_paytable.h"
#include "shell/game.h"

namespace engine {
class Scene;
class SceneObject;
class Text;
}  // namespace engine

class EightCardKenoPaytableBoardRow;
class KenoBallDrawController;
class KenoBetManager;
class KenoBoardValue;
class KenoBoardValueBadgeStyles;
class KenoCardDisplayController;
class KenoCardsController;
class KenoGame;
class KenoGameAudio;
class KenoGameInterface;
class KenoPaytableBoardOverviewRow;
class MultiKenoCardDisplayController;
class MultiKenoPaytableBoard;
class SingleKenoPaytableBoard;
class State;

namespace scenes {

struct KenoScreenParts;

// The keno screens a title builds on.
enum class KenoBaseScreen {
  // The single-card screen.
  Classic,
  // Four cards on the Varnel board display with the multi-card Varnel panel and summary rows.
  VarnelFourCard,
  // The four-card star screen.
  Star,
};

// What a keno title changes of its base screen; every part left empty stays the base's.
struct KenoTitleScreen {
  const char* title = nullptr;
  Game game = Game::ClassicKeno;
  std::optional<KenoPaytable::Key> paytable = std::nullopt;
  // The title's own table, which pays in place of the key's.
  const KenoPaytable* ownPaytable = nullptr;
  // The spot counts a card may play, when not the base's 2 to 10.
  std::optional<int> fewestSpots = std::nullopt;
  std::optional<int> mostSpots = std::nullopt;
  std::function<KenoGame&(engine::SceneObject&)> addGame = nullptr;
  std::function<KenoCardsController&(engine::SceneObject&)> addCardsController = nullptr;
  std::function<KenoBetManager&(engine::SceneObject&)> addBetManager = nullptr;
  std::function<KenoGameInterface&(engine::SceneObject&)> addPanel = nullptr;
  std::function<std::vector<State*>(engine::SceneObject&)> addStates = nullptr;
  // On the cell's object, given its number text and its pick badge.
  std::function<KenoBoardValue&(engine::SceneObject& cell, engine::Text& number, engine::SceneObject& badge)> addCell = nullptr;
  // By card index, or -1 for a multi-card screen's merged board.
  std::function<KenoBoardValueBadgeStyles&(engine::SceneObject&, int card)> addStyles = nullptr;
  // The single-card screen's board display and pay list.
  std::function<KenoCardDisplayController&(engine::SceneObject&)> addBoard = nullptr;
  std::function<SingleKenoPaytableBoard&(engine::SceneObject&)> addSinglePaytable = nullptr;
  // The multi-card screens' board display and pay list.
  std::function<MultiKenoCardDisplayController&(engine::SceneObject&)> addMultiBoard = nullptr;
  std::function<MultiKenoPaytableBoard&(engine::SceneObject&)> addPaytable = nullptr;
  std::function<KenoPaytableBoardOverviewRow&(engine::SceneObject&)> addOverviewRow = nullptr;
  std::function<EightCardKenoPaytableBoardRow&(engine::SceneObject&)> addCardRow = nullptr;
  std::function<KenoBallDrawController&(engine::SceneObject&)> addDraw = nullptr;
  std::function<KenoGameAudio&(engine::SceneObject&)> addAudio = nullptr;
  // The title's own parts on the built screen, before the game is made.
  std::function<void(const KenoScreenParts&)> addParts = nullptr;
};

void BuildKenoTitleScreen(engine::Scene& scene, KenoBaseScreen base, const KenoTitleScreen& title);

}  // namespace scenes
