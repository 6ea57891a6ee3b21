#pragma once

namespace engine {

// Keys the game reads. The backend (or a test) reports presses; a press counts as "down" during
// the frame it arrived in and is cleared when the frame ends. Main thread only.
enum class KeyCode { Unknown, D, Escape, Space, Return };

class Input {
public:
  static void KeyPressed(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  // Called once per frame after the UI pass.
  static void EndFrame();
  static void Reset();
};

}  // namespace engine
