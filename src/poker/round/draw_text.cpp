/*
 * Switches its own object on or off at each stateBegins event, from a subscription made in Start.
 */
#include "poker/round/draw_text.h"

#include "engine/scene_object.h"
#include "poker/round/hold.h"
#include "poker/round/state_manager.h"

void DrawText::Start() {
  stateBegins_ = StateManager::stateBegins.Subscribe([this](State* state) { StateBegins(state); });
}

void DrawText::OnDestroy() { stateBegins_.Reset(); }

void DrawText::StateBegins(State* state) {
  // A null state fails the cast and hides the hint too.
  Object().SetActive(dynamic_cast<Hold*>(state) != nullptr);
}
