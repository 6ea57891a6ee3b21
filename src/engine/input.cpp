/*
 * Keeps this frame's key presses in one static set, so a key reported twice counts once and
 * Unknown is never stored.
 */
#include "engine/input.h"

#include <set>

namespace engine {
namespace {

std::set<KeyCode>& DownThisFrame() {
  static std::set<KeyCode> keys;
  return keys;
}

}  // namespace

void Input::KeyPressed(KeyCode key) {
  if (key != KeyCode::Unknown) DownThisFrame().insert(key);
}

bool Input::GetKeyDown(KeyCode key) { return DownThisFrame().contains(key); }

void Input::EndFrame() { DownThisFrame().clear(); }

void Input::Reset() { DownThisFrame().clear(); }

}  // namespace engine
