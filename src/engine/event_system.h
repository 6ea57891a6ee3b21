#pragma once

#include <vector>

#include "engine/geometry.h"
#include "engine/lifetime.h"
#include "engine/pointer_events.h"

namespace engine {

class SceneObject;

// Dispatches the primary pointer to the UI. A hit is the topmost raycast target under the pointer:
// an enabled graphic with raycastTarget, or a selectable, whose canvas groups all block raycasts and
// whose masks contain the point. Canvases draw by sorting order (then enable order); within a canvas
// later siblings and children are on top. A hit object is the target even when it cannot act
// (a non-interactable button swallows the click), so nothing behind a blocking panel gets it.
// Main thread only; the backend or a test feeds positions in screen pixels.
class EventSystem {
public:
  static EventSystem& Current();
  static void Reset();

  void PointerDown(Vector2 position);
  void PointerMove(Vector2 position);
  void PointerUp(Vector2 position);

  // The topmost hit, or nullptr.
  SceneObject* Raycast(Vector2 position) const;

  bool IsPointerHeld() const { return held_; }
  Vector2 PointerPosition() const { return position_; }
  // Within the current frame (cleared after the layout pass).
  bool PressedThisFrame() const { return pressedThisFrame_; }
  bool ReleasedThisFrame() const { return releasedThisFrame_; }
  Vector2 PressPosition() const { return pressPosition_; }
  Vector2 ReleasePosition() const { return releasePosition_; }
  // The object that took the current press (nullptr when none or gone).
  SceneObject* PressedObject() const { return press_.Get(); }

  // Pixels the pointer must move before a drag begins.
  float dragThreshold = 10.0f;

  void EndFrame();

private:
  std::vector<SceneObject*> Chain(SceneObject* hit) const;
  void UpdateHover(SceneObject* hit, PointerEventData& data);

  bool held_ = false;
  bool dragging_ = false;
  bool pressedThisFrame_ = false;
  bool releasedThisFrame_ = false;
  Vector2 position_{};
  Vector2 pressPosition_{};
  Vector2 releasePosition_{};
  Weak<SceneObject> press_;       // the object whose handler took the down
  Weak<SceneObject> clickTarget_;  // the click handler's object found at the down
  Weak<SceneObject> dragTarget_;
  std::vector<Weak<SceneObject>> hovered_;
};

}  // namespace engine
