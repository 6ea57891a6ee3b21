#pragma once

#include <string>

#include "engine/component.h"
#include "engine/geometry.h"

namespace engine {
class Button;
class RectTransform;
class SceneObject;
}

namespace scenes {

// Keeps an overlay control over a control of the game's canvas, which the game's layout places:
// the same centre (and, unless it keeps its own size, the same size) in screen pixels.
class OverlayPlace : public engine::Component {
public:
  const engine::RectTransform* target = nullptr;
  bool keepOwnSize = false;
  // From the target's centre, in the overlay's units.
  engine::Vector2 offset{};

  void LateUpdate() override;
};

// An overlay control kept over target; without a target it stays where its own layout puts it.
engine::SceneObject& AddOverlayChild(engine::SceneObject& parent, const std::string& name,
                                     const engine::SceneObject* target);
// A hidden marker of its own size and colour, offset from target's centre; it takes no touches.
engine::SceneObject& AddOverlayMarker(engine::SceneObject& parent, const std::string& name,
                                      const engine::SceneObject* target, engine::Vector2 offset,
                                      engine::Vector2 size, engine::Color colour);
// The tutorials' pointer: a hidden gold marker pointing at target.
engine::SceneObject& AddOverlayPointer(engine::SceneObject& parent, const std::string& name,
                                       const engine::SceneObject* target, engine::Vector2 offset);
// A labelled button of the tutorials' overlay, kept over target.
engine::Button& AddOverlayButton(engine::SceneObject& parent, const std::string& name, const std::string& label,
                                 const engine::SceneObject* target);

}  // namespace scenes
