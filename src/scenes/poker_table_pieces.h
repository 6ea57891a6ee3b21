#pragma once

// The shared pieces a poker screen is composed of. Each builds its part of the table and returns
// a handle naming what it built, so a family's parts reach those objects through the handle and
// never by their names.

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class LayoutElement;
class Scene;
class SceneObject;
class Text;
}  // namespace engine
namespace Hands {
class Hand;
}
class BetButton;
class DynamicHandResizer;
class GameSeePaysTable;
class MessageSwitcher;
class MultiStageButton;

namespace scenes {

struct PokerFamily;
struct PokerScreen;

// One hand as a piece built it.
struct HandPieces {
  Hands::Hand* hand = nullptr;
  // The object that carries the hand and its display.
  engine::SceneObject* object = nullptr;
  // Its card slots in order; empty for a hand row without cards.
  std::vector<engine::SceneObject*> cards;
  // A smaller hand's result strip under its cards; null for the main hand.
  engine::SceneObject* result = nullptr;
};

// The canvas, its background and the table's content column.
struct TablePiece {
  engine::SceneObject* canvas = nullptr;
  engine::SceneObject* background = nullptr;
  engine::SceneObject* content = nullptr;
};

struct TitleRowPiece {
  engine::SceneObject* row = nullptr;
  engine::SceneObject* cashOut = nullptr;
  engine::SceneObject* handsLeft = nullptr;
};

struct PayGridPiece {
  engine::SceneObject* area = nullptr;
  // The grid's own object, which holds its columns; null until the grid is built.
  engine::SceneObject* grid = nullptr;
  GameSeePaysTable* table = nullptr;
};

struct MainHandPiece {
  HandPieces hand;
  engine::Text* label = nullptr;
  engine::SceneObject* area = nullptr;
  // The row the cards lie in and each card's size; null and empty for a row without cards.
  engine::LayoutElement* cardsRow = nullptr;
  std::vector<engine::LayoutElement*> cardElements;
};

struct OtherHandsPiece {
  engine::SceneObject* area = nullptr;
  // The dealer's slots after the main hand, then the family's extra hands; a family's own area
  // may fill its slots later (null until then).
  std::vector<Hands::Hand*> hands;
  // The hands the rows of smaller hands built, in hand order from hand 1; empty for a family's
  // own area.
  std::vector<HandPieces> built;
  DynamicHandResizer* resizer = nullptr;
};

struct WinRowPiece {
  engine::SceneObject* row = nullptr;
  // Holds the draw hint; free for a family's part once the round ends.
  engine::SceneObject* drawHintSlot = nullptr;
  // The plain hint, which a family with a hint of its own turns off.
  engine::SceneObject* drawHint = nullptr;
  engine::Text* winCaption = nullptr;
  engine::Text* winText = nullptr;
  engine::SceneObject* lastWin = nullptr;
};

struct MetersPiece {
  engine::SceneObject* row = nullptr;
  engine::Text* creditsCaption = nullptr;
  engine::Text* credits = nullptr;
  engine::Text* bet = nullptr;
  engine::SceneObject* denom = nullptr;
  engine::Image* denomImage = nullptr;
  engine::Button* denomButton = nullptr;
};

// One button of the bet-button row.
struct BetButtonSpec {
  std::string name;
  std::string caption;
  // BetButton::BetType's value.
  int type = 0;
  float width = 100.0f;
  // Shows its value under its caption (the multi-hand screens' buttons).
  bool labelled = false;
};

struct BetButtonRowPiece {
  engine::SceneObject* row = nullptr;
  engine::Button* speed = nullptr;
  // The bet buttons of the family's list, in its order.
  std::vector<BetButton*> betButtons;
  engine::Button* doubleUp = nullptr;
  engine::Button* deal = nullptr;
  engine::Button* draw = nullptr;
};

struct FooterPiece {
  engine::SceneObject* row = nullptr;
  MessageSwitcher* strip = nullptr;
  engine::Button* moreGames = nullptr;
  engine::Button* options = nullptr;
};

struct JamAreaPiece {
  engine::SceneObject* area = nullptr;
  engine::Button* button = nullptr;
};

// Everything the pieces built for one screen.
struct TablePieces {
  TablePiece table;
  TitleRowPiece title;
  PayGridPiece payGrid;
  engine::SceneObject* trainer = nullptr;
  OtherHandsPiece otherHands;
  WinRowPiece winRow;
  MainHandPiece mainHand;
  // Over the hands, for the family's pay lines; null when the family lays none.
  engine::SceneObject* handsOverlay = nullptr;
  MetersPiece meters;
  BetButtonRowPiece buttons;
  FooterPiece footer;
  JamAreaPiece jam;
  engine::SceneObject* cardPick = nullptr;
};

TablePiece BuildTable(engine::Scene& scene);
TitleRowPiece BuildTitleRow(engine::SceneObject& content);
// The pay grid's place: the table's free space above the hand (one hand) or above the other
// hands, as tall as the active paytable's rows; the grid itself comes once the main hand's label
// exists.
PayGridPiece BuildPayGridArea(engine::SceneObject& content, bool singleHand);
void BuildPayGrid(PayGridPiece& piece, engine::Text* handLabel, bool singleHand, const PokerFamily& family);
engine::SceneObject& BuildTrainerPanel(engine::SceneObject& content);
OtherHandsPiece BuildOtherHands(engine::SceneObject& content, int laidOutHands, const PokerFamily& family);
WinRowPiece BuildWinRow(engine::SceneObject& content);
// Five card slots for the main hand, with its label above them.
MainHandPiece BuildMainHandRow(engine::SceneObject& content, int laidOutHands, const PokerFamily& family);
// The bet meter's caption sits over its number; without one the panel writes the whole line.
MetersPiece BuildMeters(engine::SceneObject& content, const std::string& betCaption);
// The plain list: bet one and bet max on one hand, else hands, bet per hand and bet max.
std::vector<BetButtonSpec> PlainBetButtons(const PokerScreen& screen, const PokerFamily& family);
// A family's own bet button, added to the built button (with the caption it shows) in place of the
// plain one.
using BetButtonFactory =
    std::function<BetButton&(engine::SceneObject& button, engine::Text& caption, const BetButtonSpec&)>;
// Moves a bet button's caption to its upper half and puts the value label it answers under it.
engine::Text& AddBetButtonValue(engine::SceneObject& button, engine::Text& caption, const std::string& name);
BetButtonRowPiece BuildBetButtonRow(engine::SceneObject& content, const std::vector<BetButtonSpec>& bets,
                                    bool doubleUp, const BetButtonFactory& addBetButton = {});
FooterPiece BuildFooter(engine::SceneObject& content, const PokerFamily& family);
JamAreaPiece BuildJamArea(engine::SceneObject& canvas);
engine::SceneObject& BuildHandsOverlay(const MainHandPiece& mainHand);
#if defined(TRESMONTE_DEV_TOOLS) && TRESMONTE_DEV_TOOLS
// A development build's panel that fixes the next cards, on its own canvas above the screen.
engine::SceneObject& BuildCardPickPanel(engine::Scene& scene, const PokerFamily& family);
#endif

}  // namespace scenes
