#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/geometry.h"

namespace engine {
class RectTransform;
class SceneObject;
struct Sprite;
class Text;
}  // namespace engine

// One pay line of a reel hand: the row each column gives to the line, how it is drawn and its
// markers beside the reels. A plain record of the scene; its index is its place among the
// renderer's lines. The objects it names are the scene's.
struct PaylineConfig {
  // Entry c: the row (0 to 2) whose card column c gives to the line.
  std::array<int, 5> evalIndices{};
  engine::Color lineColor = engine::Color::White();
  // The card outlines' sprite; with one the outlines are white.
  std::shared_ptr<const engine::Sprite> lineTexture;
  // Each may carry an image and a text child.
  std::vector<engine::SceneObject*> markers;
  // The row over which the evaluation box stands, in column 2.
  int evalBoxHandIndex = 1;
  // Carries the line's drawing.
  engine::RectTransform* paylineParent = nullptr;
  // One per marker, found by Initialise.
  std::vector<engine::Text*> betLabels;

  bool Initialised() const { return initialised_; }
  // The first time: finds the bet labels and colours the drawing. Always hides the line and
  // fades its markers.
  void Initialise();
  void Show();
  void ShowLineOnly();
  void Hide(bool fadeMarker);
  // Markers white, bet labels shown with the current bet per line.
  void HighlightMarker();
  // Markers grey, bet labels hidden.
  void FadeMarker();
  void EnableBetLabels(bool enable);
  void UpdateBetLabel(int betPerLine);

  static engine::Color GetFadedColor() { return {0.5f, 0.5f, 0.5f, 1.0f}; }

private:
  bool initialised_ = false;
};
