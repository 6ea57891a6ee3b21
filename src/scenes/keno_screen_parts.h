#pragma once

#include <string>
#include <vector>

class BetDenomPickerButton;
class EightCardKenoPaytableBoard;
class KenoBallDrawController;
class KenoGameAudio;
class KenoGameInterface;
class MultiKenoGameInterface;
class MultiKenoCardDisplayController;
class SingleKenoPaytableBoard;
class ZevaZavatButton;

namespace engine {
class Button;
class GridLayoutGroup;
class Image;
class RectTransform;
class Scene;
class SceneObject;
class Text;
}  // namespace engine

namespace scenes {

// What a keno title's own parts can reach of a built keno screen.
struct KenoScreenParts {
  engine::Scene& scene;
  engine::SceneObject& canvas;
  // The column the screen's parts stand in, top to bottom.
  engine::SceneObject& content;
  engine::SceneObject& title;
  engine::SceneObject& game;
  engine::SceneObject& board;
  KenoBallDrawController& draw;
  KenoGameInterface& panel;
  // The row of play buttons: speed, erase, quick pick, the bets and start.
  engine::SceneObject& playBar;
  // Multi-card screens only.
  MultiKenoCardDisplayController* multiBoard = nullptr;
  // Screens with a row per card.
  EightCardKenoPaytableBoard* cardRows = nullptr;
  engine::SceneObject* paytable = nullptr;
  engine::RectTransform* ballStart = nullptr;
  engine::SceneObject* ballLayer = nullptr;
  // Star-prompt screens: the line the prompt stands in.
  engine::SceneObject* promptLine = nullptr;
};

// A card row of the four- and eight-card pay lists: two lines inside the padding a title's strip
// behind it leaves, the texts above, the balls of the card's spots below after a lead under the
// card's letter, and after the balls room for a title's own marks.
inline constexpr float kCardRowWidth = 344.0f;
inline constexpr float kCardRowHeight = 44.0f;
inline constexpr float kCardRowPaddingX = 6.0f;
inline constexpr float kCardRowPaddingY = 4.0f;
inline constexpr float kCardRowInnerWidth = kCardRowWidth - 2 * kCardRowPaddingX;
inline constexpr float kCardRowLine = 18.0f;
inline constexpr float kCardRowLead = 16.0f;
inline constexpr float kCardRowBallSpacing = 2.0f;
// After ten balls, what is left of the lower line.
inline constexpr float kCardRowMarksWidth = kCardRowInnerWidth - kCardRowLead - 10 * (kCardRowLine + kCardRowBallSpacing);

// The panel of the star screens: the per-card bets, quick pick and erase in every view, and at
// the table's maximum bet one stays usable (their bet managers start over from there).
MultiKenoGameInterface& SetUpStarPanel(MultiKenoGameInterface& panel);

// The strip behind a card row, on the row's own object.
engine::Image& AddCardRowStrip(engine::SceneObject& row, const std::string& sprite = "keno_card_row");

// The 20 places the drawn balls land on, two rows of ten.
struct BallRail {
  engine::SceneObject* rail = nullptr;
  std::vector<engine::RectTransform*> targets;
};

BallRail BuildBallRail(engine::SceneObject& content);
// Where the balls come in: over the top right corner of the rail.
engine::RectTransform& BuildBallStart(const BallRail& rail);
// The ball every drawn number copies; it waits, inactive, in the layer the balls fly in.
engine::SceneObject& BuildBallTemplate(engine::SceneObject& layer);

// Square cells in rows of the given count of columns, centred.
engine::GridLayoutGroup& AddSquareGrid(engine::SceneObject& object, float cell, float spacing, int columns);
// The keno sounds every keno screen plays.
void SetKenoClips(KenoGameAudio& audio);
// In a pay list: the spots marked and the hits, one over the other.
void BuildPayCounts(engine::SceneObject& list, SingleKenoPaytableBoard& board);
// In a pay list: the captions of the rows after it, CATCH over PAYS.
void BuildPayHeader(engine::SceneObject& list);
// In a pay list: a row per paying hit count, its hit count over its pay, in that width.
inline constexpr float kPayRowsWidth = 490.0f;
void BuildPayRows(engine::SceneObject& list, SingleKenoPaytableBoard& board, float width = kPayRowsWidth);

// The credits, bet and win meters.
struct KenoMeters {
  engine::Text* credits = nullptr;
  engine::Text* creditsCaption = nullptr;
  engine::Text* bet = nullptr;
  engine::Text* win = nullptr;
};
KenoMeters BuildKenoMeters(engine::SceneObject& content);
ZevaZavatButton& BuildStartButton(engine::SceneObject& buttons);
// Over what comes before it in parent while autoplaying: a tap there stops it.
engine::Button& BuildAutoplayStopLayer(engine::SceneObject& parent);
BetDenomPickerButton& BuildDenomButton(engine::SceneObject& footer);

}  // namespace scenes
