#pragma once

#include <functional>

#include "engine/event.h"

// What the game screens know of the lobby's game menu drawn over them: its opening and closing,
// whether it is open, and a way to open it. The menu fills the hooks while it exists.
class GameMenuSignals {
public:
  // True when the menu opens, false when it closes.
  static engine::Event<bool>& OnStateChanged();
  // False without a menu.
  static bool IsOpen();
  // Opens the menu; false (and nothing happens) without one.
  static bool Open();

  struct Hooks {
    std::function<bool()> isOpen;
    std::function<void()> open;
  };
  static void Attach(Hooks hooks);
  static void Detach();
  static void ResetForTests() { Detach(); }

private:
  static Hooks& Current();
};
