/*
 * Turns pointer positions into enter, exit, move, down, up, click and drag calls on UI objects.
 * Raycast finds the topmost target under a point; PointerDown then records who gets the release,
 * the click and the drag, PointerMove starts and feeds the drag, and PointerUp delivers the rest
 * and clears the record. Those targets are weak handles, so an object destroyed during a press is
 * simply skipped. EndFrame clears the per-frame flags and belongs after the code that reads them.
 */
#include "engine/event_system.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/canvas.h"
#include "engine/canvas_group.h"
#include "engine/graphic.h"
#include "engine/log.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/scroll_rect.h"
#include "engine/selectable.h"
#include "engine/ui_runtime.h"

namespace engine {
namespace {

// Returns a reference to the pointer itself, so that Reset can put a new instance in its place.
EventSystem*& Instance() {
  static EventSystem* instance = new EventSystem();
  return instance;
}

// The greater key is the one on top. Sorting order decides first, then canvas sequence, then
// visiting index: {1, 0, 0} beats {0, 9, 50}.
struct HitKey {
  int sortingOrder;
  long canvasSequence;
  long index;
  bool operator<(const HitKey& o) const {
    return std::tie(sortingOrder, canvasSequence, index) < std::tie(o.sortingOrder, o.canvasSequence, o.index);
  }
};

struct Walk {
  Vector2 point;
  long index = 0;
  bool found = false;
  HitKey best{};
  SceneObject* hit = nullptr;
};

bool IsTarget(const UiParts& parts) {
  for (const Graphic* graphic : parts.graphics)
    if (graphic->Enabled() && graphic->raycastTarget) return true;
  for (const Selectable* selectable : parts.selectables)
    if (selectable->Enabled()) return true;
  return false;
}

// Depth-first in draw order; carries the world matrix and whether groups above block raycasts.
void Visit(SceneObject& object, const Affine2* parentWorld, bool blocks, bool clipped, int order, long sequence,
           Walk& walk) {
  // An inactive object, or one without a rect, hides its whole subtree from the raycast.
  if (!object.ActiveInHierarchy()) return;
  const RectTransform* rect = object.Rect();
  if (!rect) return;
  const UiParts& parts = rect->Parts();
  for (const auto* group : parts.groups) {
    if (!group->Enabled()) continue;
    // A group that ignores its parents starts again from true: under a blocking-off parent, such a
    // group with blocksRaycasts set makes its subtree hittable again. Otherwise one false above is
    // enough to switch it off.
    blocks = (group->ignoreParentGroups ? true : blocks) && group->blocksRaycasts;
  }
  if (const auto* canvas = parts.canvas; canvas && canvas->Enabled() && canvas->overrideSorting) {
    // The new order holds for this object and everything below it. Siblings keep the old one,
    // since the arguments are passed by value.
    order = canvas->sortingOrder;
    sequence = UiRuntime::Sequence(canvas);
  }
  const Affine2 world = parentWorld ? *parentWorld * rect->LocalMatrix() : rect->WorldMatrix();
  // The point is taken into the object's own space, so rotated and scaled rects are tested
  // exactly.
  const bool inside = rect->Rect().Contains(world.Inverse().Apply(walk.point));
  if (const auto* mask = parts.mask; mask && mask->Enabled() && !inside) clipped = true;
  // Counts each object visited, target or not, and runs on across canvases, so a later-drawn
  // object has the greater index and no two keys are equal.
  const long index = walk.index++;
  if (blocks && !clipped && inside && IsTarget(parts)) {
    const HitKey key{order, sequence, index};
    if (!walk.found || walk.best < key) {
      walk.found = true;
      walk.best = key;
      walk.hit = &object;
    }
  }
  for (const auto& child : object.Children()) Visit(*child, &world, blocks, clipped, order, sequence, walk);
}

// Climbs from the object towards the root and returns the first enabled component that implements
// Handler, so the nearest one wins. On failure owner is left untouched; callers set it to null
// beforehand.
template <typename Handler>
Handler* FindHandler(SceneObject* object, SceneObject** owner = nullptr) {
  for (SceneObject* o = object; o; o = o->Parent()) {
    if (!o->ActiveInHierarchy()) continue;
    for (const auto& component : o->Components()) {
      if (!component->Enabled()) continue;
      if (auto* handler = dynamic_cast<Handler*>(component.get())) {
        if (owner) *owner = o;
        return handler;
      }
    }
  }
  return nullptr;
}

// Unlike FindHandler it does not climb: it calls each enabled component of this one object that
// implements Handler.
template <typename Handler, typename Call>
void SendTo(SceneObject* object, Call&& call) {
  if (!object) return;
  for (const auto& component : object->Components())
    if (component->Enabled())
      if (auto* handler = dynamic_cast<Handler*>(component.get())) call(*handler);
}

// When the guarded call is a SendTo, a handler that throws also ends the round for the object's
// remaining components.
template <typename F>
void Guarded(const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::Exception(std::string("Pointer ") + what + " handler threw: " + e.what());
  } catch (...) {
    Log::Exception(std::string("Pointer ") + what + " handler threw");
  }
}

}  // namespace

EventSystem& EventSystem::Current() { return *Instance(); }

void EventSystem::Reset() {
  delete Instance();
  Instance() = new EventSystem();
}

SceneObject* EventSystem::Raycast(Vector2 position) const {
  Walk walk;
  walk.point = position;
  for (Canvas* canvas : UiRuntime::Canvases()) {
    // Nested canvases are left out here because Visit reaches them through their parents.
    if (!canvas->IsActiveAndEnabled() || !canvas->IsRootCanvas()) continue;
    Visit(canvas->Object(), nullptr, true, false, canvas->sortingOrder, UiRuntime::Sequence(canvas), walk);
  }
  return walk.hit;
}

std::vector<SceneObject*> EventSystem::Chain(SceneObject* hit) const {
  std::vector<SceneObject*> chain;
  for (SceneObject* o = hit; o; o = o->Parent()) chain.push_back(o);
  return chain;
}

// Compares the old and new chains from hit to root. Moving from A to B under a common Panel sends
// exit to A and enter to B, and nothing to Panel. Exits go from the innermost object outwards,
// enters from the outermost inwards.
void EventSystem::UpdateHover(SceneObject* hit, PointerEventData& data) {
  const std::vector<SceneObject*> next = Chain(hit);
  std::vector<SceneObject*> previous;
  for (const auto& weak : hovered_)
    if (SceneObject* o = weak.Get()) previous.push_back(o);
  for (SceneObject* o : previous)
    if (std::find(next.begin(), next.end(), o) == next.end())
      Guarded("exit", [&] { SendTo<IPointerExitHandler>(o, [&](auto& h) { h.OnPointerExit(data); }); });
  for (auto it = next.rbegin(); it != next.rend(); ++it)
    if (std::find(previous.begin(), previous.end(), *it) == previous.end())
      Guarded("enter", [&] { SendTo<IPointerEnterHandler>(*it, [&](auto& h) { h.OnPointerEnter(data); }); });
  hovered_.clear();
  for (SceneObject* o : next) hovered_.push_back(o->Handle());
}

void EventSystem::PointerDown(Vector2 position) {
  // A second press without a release first ends the earlier one at its last position, so that its
  // target still gets its up call.
  if (held_) PointerUp(position_);
  SceneObject* hit = Raycast(position);
  PointerEventData data;
  data.position = position;
  data.pressPosition = position;
  data.hovered = hit;
  UpdateHover(hit, data);
  held_ = true;
  dragging_ = false;
  pressedThisFrame_ = true;
  position_ = pressPosition_ = position;

  SceneObject* downOwner = nullptr;
  if (auto* handler = FindHandler<IPointerDownHandler>(hit, &downOwner)) {
    data.pointerPress = downOwner;
    Guarded("down", [&] { handler->OnPointerDown(data); });
  }
  SceneObject* clickOwner = nullptr;
  FindHandler<IPointerClickHandler>(hit, &clickOwner);
  // The release goes to the object that took the press or, if none handles presses, to the one
  // that would take the click.
  press_ = downOwner ? downOwner->Handle() : (clickOwner ? clickOwner->Handle() : Weak<SceneObject>());
  clickTarget_ = clickOwner ? clickOwner->Handle() : Weak<SceneObject>();
  SceneObject* dragOwner = nullptr;
  FindHandler<IDragHandler>(hit, &dragOwner);
  dragTarget_ = dragOwner ? dragOwner->Handle() : Weak<SceneObject>();
}

void EventSystem::PointerMove(Vector2 position) {
  // Must be worked out before position_ is overwritten, or it would be zero.
  const Vector2 delta = position - position_;
  position_ = position;
  PointerEventData data;
  data.position = position;
  data.delta = delta;
  data.pressPosition = pressPosition_;
  data.hovered = Raycast(position);
  data.pointerPress = press_.Get();
  UpdateHover(data.hovered, data);
  Guarded("move", [&] {
    if (auto* handler = FindHandler<IPointerMoveHandler>(data.hovered)) handler->OnPointerMove(data);
  });
  if (!held_) return;
  SceneObject* dragObject = dragTarget_.Get();
  if (!dragObject) return;
  if (!dragging_) {
    const Vector2 moved = position - pressPosition_;
    // With a dragThreshold of 10, a move of (3, 4) has length 5 and starts nothing, while (6, 8)
    // reaches 10 and starts the drag. Once dragging_ is set the distance no longer matters, so
    // moving back does not end it.
    if (std::hypot(moved.x, moved.y) < dragThreshold) return;
    dragging_ = true;
    // A drag taken by another object than the pressed one cancels the click.
    if (dragObject != clickTarget_.Get()) clickTarget_ = {};
    data.dragging = true;
    Guarded("begin drag", [&] { SendTo<IBeginDragHandler>(dragObject, [&](auto& h) { h.OnBeginDrag(data); }); });
  }
  data.dragging = true;
  Guarded("drag", [&] { SendTo<IDragHandler>(dragObject, [&](auto& h) { h.OnDrag(data); }); });
}

void EventSystem::PointerUp(Vector2 position) {
  if (!held_) return;
  // Brings hover and drag up to the release point first. This must come while held_ is still true,
  // since PointerMove skips dragging otherwise; the drag may even begin here.
  if (position != position_) PointerMove(position);
  held_ = false;
  releasedThisFrame_ = true;
  releasePosition_ = position;
  PointerEventData data;
  data.position = position;
  data.pressPosition = pressPosition_;
  data.hovered = Raycast(position);
  data.pointerPress = press_.Get();
  data.dragging = dragging_;
  Guarded("up", [&] { SendTo<IPointerUpHandler>(press_.Get(), [&](auto& h) { h.OnPointerUp(data); }); });
  SceneObject* clickOwner = nullptr;
  FindHandler<IPointerClickHandler>(data.hovered, &clickOwner);
  // The click needs press and release to lead to the same click handler's object, not to the same
  // hit object: pressing a button's label and releasing on its icon still counts.
  if (SceneObject* target = clickTarget_.Get(); target && target == clickOwner)
    Guarded("click", [&] { SendTo<IPointerClickHandler>(target, [&](auto& h) { h.OnPointerClick(data); }); });
  if (dragging_)
    if (SceneObject* dragObject = dragTarget_.Get())
      Guarded("end drag", [&] { SendTo<IEndDragHandler>(dragObject, [&](auto& h) { h.OnEndDrag(data); }); });
  // Cleared last, because the up, click and end-drag calls above still read these targets.
  dragging_ = false;
  press_ = {};
  clickTarget_ = {};
  dragTarget_ = {};
}

void EventSystem::EndFrame() {
  pressedThisFrame_ = false;
  releasedThisFrame_ = false;
}

}  // namespace engine
