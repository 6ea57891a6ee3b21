#pragma once

#include <vector>

class EightCardKenoPaytableBoard;
class KenoBallDrawController;
class KenoGameInterface;
class MultiKenoCardDisplayController;

namespace engine {
class RectTransform;
class Scene;
class SceneObject;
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
// The ball every drawn number copies; it waits, inactive, in the layer the balls fly in.
engine::SceneObject& BuildBallTemplate(engine::SceneObject& layer);

}  // namespace scenes
