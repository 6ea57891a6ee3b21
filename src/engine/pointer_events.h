#pragma once

#include "engine/geometry.h"

namespace engine {

class SceneObject;

// One pointer event, positions in screen pixels (origin lower-left).
struct PointerEventData {
  Vector2 position{};
  Vector2 delta{};          // movement since the previous event of this press
  Vector2 pressPosition{};
  SceneObject* pointerPress = nullptr;  // the object that took the press
  SceneObject* hovered = nullptr;       // the topmost object under the pointer
  bool dragging = false;
};

// Components implement the handlers they need; the event goes to the nearest object, from the one
// hit upwards, that has an enabled component handling it.
class IPointerDownHandler {
public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& data) = 0;
};
// Press and release over the same handler.
class IPointerClickHandler {
public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IPointerEnterHandler {
public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler {
public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& data) = 0;
};
// Every move of the pointer over the handler's object, pressed or not, with the pointer's world
// (screen-pixel) position; sent before any drag handling of the same move.
class IPointerMoveHandler {
public:
  virtual ~IPointerMoveHandler() = default;
  virtual void OnPointerMove(PointerEventData& data) = 0;
};
// A drag begins once the pointer moves past the event system's threshold while pressed.
class IBeginDragHandler {
public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& data) = 0;
};

}  // namespace engine
