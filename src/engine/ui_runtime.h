#pragma once

#include <vector>

namespace engine {

class Canvas;

// Wires the UI into the frame loop: each frame, after LateUpdate, tweens advance, then the layout
// pass sizes every enabled canvas tree, so end-of-frame waits read final sizes.
class UiRuntime {
public:
  // Registers the frame hook with the engine; called by canvases and tweens as they appear, so
  // it holds after Engine::Reset too (which also drops the tweens of the reset world). Idempotent.
  static void Install();
  // Clears the UI's process state: tweens, pointer, screen, font metrics, audio, content (tests).
  // Call after Engine::Reset.
  static void Reset();
  // The tween step and the layout pass, as the engine runs them each frame.
  static void Frame();

  // Enabled canvases in the order they were enabled.
  static const std::vector<Canvas*>& Canvases();
  static void AddCanvas(Canvas* canvas);
  static void RemoveCanvas(Canvas* canvas);
  // Enable order of a canvas: later ones draw on top of earlier ones of the same sorting order.
  static long Sequence(const Canvas* canvas);
};

}  // namespace engine
