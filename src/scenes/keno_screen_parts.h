#pragma once

#include <vector>

class BetDenomPickerButton;
class EightCardKenoPaytableBoard;
class KenoBallDrawController;
class KenoGameAudio;
class KenoGameInterface;
class MultiKenoCardDisplayController;
class SingleKenoPaytableBoard;
class ZevaZavatButton;

namespace engine {
class Button;
class GridLayoutGroup;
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
  // Multi-card screens only.
  MultiKenoCardDisplayController* multiBoard = nullptr;
  // Screens with a row per card.
  EightCardKenoPaytableBoard* cardRows = nullptr;
  engine::SceneObject* paytable = nullptr;
  engine::RectTransform* ballStart = nullptr;
  engine::SceneObject* ballLayer = nullptr;
};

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
// In a pay list: a row per paying hit count, its hit count over its pay.
void BuildPayRows(engine::SceneObject& list, SingleKenoPaytableBoard& board);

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
