#pragma once

#include <functional>
#include <memory>

#include "engine/sprite.h"

namespace engine {
class SceneObject;
}
class DoubleUpDealer;
class DoubleUpManager;
class DoubleUpStateManager;
class DoubleUpUIManager;
class HandInterface;
class StateManager;

// The parts of a built double-up panel; owned by the scene.
struct DoubleUpPanel {
  DoubleUpManager* manager = nullptr;
  DoubleUpDealer* dealer = nullptr;
  DoubleUpUIManager* ui = nullptr;
  DoubleUpStateManager* machine = nullptr;
  engine::SceneObject* container = nullptr;
};

// Pictures of the panel; any may be null (a headless screen draws nothing).
struct DoubleUpPanelLook {
  std::shared_ptr<const engine::Sprite> background;
  std::shared_ptr<const engine::Sprite> cardBack;
  std::shared_ptr<const engine::Sprite> marker;
  std::shared_ptr<const engine::Sprite> button;
  float cardWidth = 128.0f;
  float cardHeight = 176.0f;
};

// Adds the display of the panel's hand to the hand's object; the screen's own display draws the
// faces it knows.
using AddDoubleUpHandDisplay = std::function<HandInterface&(engine::SceneObject& handObject)>;

// Puts the manager on host (which stays active) and the hidden panel as the last child of
// parent, so that it covers the screen while shown. Objects are named "DoubleUpPanel",
// "DoubleUpPrompt", "DoubleUpWinText", "DoubleUpCard0".."DoubleUpCard4" with markers
// "DoubleUpMarker0".., "DoubleUpBox", "DoubleUpYes" and "DoubleUpNo". Without addDisplay the
// hand gets the plain HandInterface.
DoubleUpPanel BuildDoubleUpPanel(engine::SceneObject& host, engine::SceneObject& parent,
                                 StateManager* mainMachine, const DoubleUpPanelLook& look = {},
                                 const AddDoubleUpHandDisplay& addDisplay = {});
