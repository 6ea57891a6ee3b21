#pragma once

#include <functional>
#include <string>
#include <vector>

#include "scenes/poker_table_pieces.h"
#include "shell/game.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine
namespace Hands {
class Hand;
}
namespace Pick {
class CardPickPanel;
}
class BetLimits;
class BetManager;
class Dealer;
class GameAudio;
class GameInterface;
class GameSeePaysTable;
class PokerTabletLayoutManager;
class HandIndicator;
class HandInterface;
class MessageSwitcher;
class State;
struct GameTypeConfig;

namespace scenes {

struct PokerScreen;

// What a family's extra parts can reach of a built screen.
struct PokerScreenParts {
  engine::Scene& scene;
  const PokerScreen& screen;
  // The object that carries the round, the bets and the panel.
  engine::SceneObject& game;
  engine::SceneObject& canvas;
  // The title row at the top of the table.
  engine::SceneObject& title;
  // The main hand's row of five card slots.
  engine::SceneObject& mainCards;
  // The family's extra hands, built after the other hands and kept out of the dealer's hands.
  std::vector<Hands::Hand*> extraHands;
  // What each piece of the table built.
  const TablePieces& pieces;
  // The control panel, whose tutorial slot a family's own tutorial fills.
  GameInterface& panel;
};

// How one family of poker screens differs from the plain one: the components it puts in place
// of the plain ones, and the parts it adds. Every factory adds its component to the object
// given and returns it; the builder wires it like the plain one.
struct PokerFamily {
  // The base of the family's scene names; each screen adds its hand-count suffix.
  std::string sceneBase;
  std::function<GameAudio&(engine::SceneObject&)> addAudio;
  std::function<Dealer&(engine::SceneObject&)> addDealer;
  std::function<Hands::Hand&(engine::SceneObject&)> addHand;
  // The main hand's display when mainHand, else a smaller hand's.
  std::function<HandInterface&(engine::SceneObject&, bool mainHand)> addHandDisplay;
  std::function<HandIndicator&(engine::SceneObject&)> addHandIndicator;
  std::function<BetManager&(engine::SceneObject&, const PokerScreen&)> addBetManager;
  std::function<GameInterface&(engine::SceneObject&)> addPanel;
  // The round's states in their order, each on its own child of the object given.
  std::function<std::vector<State*>(engine::SceneObject&)> addStates;
  std::function<std::vector<GameTypeConfig>(engine::SceneObject&, const BetLimits*)> addPaytables;
  // The card-pick testing tool, in development builds only.
  std::function<Pick::CardPickPanel&(engine::SceneObject&)> addCardPick;
  // Added once the rest of the screen is built; may be empty.
  std::function<void(const PokerScreenParts&)> addExtras;
  // The pay grid's component, the plain one when empty, and its number of value columns.
  std::function<GameSeePaysTable&(engine::SceneObject&)> addPayTable;
  int payColumns = 5;
  // The speed table: the seconds between cards at each speed, slowest first; the plain table when
  // empty.
  std::vector<float> timeBetweenCards;
  // The width the pay grid keeps at its area's left, the rest free for a family's part beside it;
  // 0: the area's whole width, the grid centred.
  float payGridWidth = 0;
  // Hands laid out with the other hands but played by the family's own rules; none when 0.
  int extraHands = 0;
  // The tablet layout's component, the plain one when empty.
  std::function<PokerTabletLayoutManager&(engine::SceneObject&)> addTabletLayout;
  // Builds the other hands' area in the content column in place of the rows of small hands and
  // answers the dealer's slots after the main hand, which the area may fill later (null until
  // then). Empty: the rows of small hands.
  std::function<std::vector<Hands::Hand*>(engine::SceneObject& content, const PokerScreen&)> addOtherHands;
  // The one-hand screen's bet-one button walks the bet per hand (its bet manager's order) in
  // place of the plain bet-one order.
  bool singleHandBetOneWalksBetPerHand = false;

  // The parts below say where a family's table differs; each is handed the pieces it builds on.
  // The main hand's row in the content column: its hand and display (from addHand and
  // addHandDisplay) and whatever shows it; the piece answers at least the hand, its object and
  // the hand's label. The win row above it is built, for a family's part there that the hand's
  // display writes. Empty: the label and five card slots.
  std::function<MainHandPiece(engine::SceneObject& content, const PokerScreen&, const WinRowPiece& winRow)>
      addMainHandRow;
  // The bet buttons between the speed button and deal, in order. Empty: the plain list.
  std::function<std::vector<BetButtonSpec>(const PokerScreen&)> betButtons;
  // Adds the family's own component to each unlabelled bet button; empty: the plain one.
  BetButtonFactory addBetButton;
  // Fills the overlay laid over the main hand's row (the pay lines); no overlay when empty.
  std::function<void(engine::SceneObject& overlay, const TablePieces&)> addHandsOverlay;
  // Adds the family's parts to a hand the plain rows built, once its hand, display and indicator
  // are in place; may be empty.
  std::function<void(const HandPieces&, bool mainHand)> addHandParts;
  // Adds rows or columns to the built pay grid; may be empty.
  std::function<void(const PayGridPiece&)> addPayGridRows;
  // Fill the title row's and the win row's free places once the screen is built, just before
  // addExtras; may be empty.
  std::function<void(const TitleRowPiece&, const PokerScreenParts&)> addTitleSlots;
  std::function<void(const WinRowPiece&, const PokerScreenParts&)> addWinRowSlots;
  // Over the bet meter's number, for a panel that writes the bare number; empty for one that
  // writes "BET" before it.
  std::string betCaption;
  // The footer strip's component, the plain one when empty, and its messages.
  std::function<MessageSwitcher&(engine::SceneObject&)> addFooterStrip;
  std::vector<std::string> footerMessages{"BET <maxBet> FOR THE TOP AWARD"};
};

// The plain draw poker screens' family.
const PokerFamily& PlainPokerFamily();
// The round-multiplier family.
const PokerFamily& GlintmarkPokerFamily();
// The round-multiplier family with a second multiplier on the draw.
const PokerFamily& DoubleGlintmarkPokerFamily();

// One of the draw poker screens a player can choose from: the main hand takes the player's
// holds and the other hands follow it, each drawing from its own pack.
struct PokerScreen {
  Game game = Game::SinglePlay;
  int hands = 1;
  std::string sceneName;
  const PokerFamily* family = &PlainPokerFamily();
};

// The base of the poker screens' scene names; each screen adds its hand-count suffix.
inline constexpr const char* kPokerSceneBase = "Poker";

// The plain family's one-, three-, five- and ten-hand screens.
const std::vector<PokerScreen>& PokerScreens();
// Those and every other family's screens.
const std::vector<PokerScreen>& AllPokerScreens();
// The plain screen with that many hands; null when there is none.
const PokerScreen* FindPokerScreen(int hands);

// Builds a poker screen for a 720x1280 portrait canvas: the round's states and dealer, the
// hands, the pay grid (one hand) or the rows of other hands, the control panel and the meters,
// with the components and parts of the screen's family.
void BuildPokerScreen(engine::Scene& scene, const PokerScreen& screen);

}  // namespace scenes
