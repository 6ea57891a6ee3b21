/*
 * Links game screens to the menu through one shared set of callbacks and one event, so neither
 * side needs a pointer to the other.
 */
#include "shell/game_menu_signals.h"

#include <utility>

engine::Event<bool>& GameMenuSignals::OnStateChanged() {
  static engine::Event<bool> event;
  return event;
}

GameMenuSignals::Hooks& GameMenuSignals::Current() {
  static Hooks hooks;
  return hooks;
}

// The hook is tested first because calling an empty std::function throws.
bool GameMenuSignals::IsOpen() { return Current().isOpen && Current().isOpen(); }

bool GameMenuSignals::Open() {
  if (!Current().open) return false;
  Current().open();
  return true;
}

void GameMenuSignals::Attach(Hooks hooks) { Current() = std::move(hooks); }

void GameMenuSignals::Detach() { Current() = {}; }
