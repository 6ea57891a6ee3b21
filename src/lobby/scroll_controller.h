#pragma once


#include "engine/component.h"
#include "engine/event.h"
#include "engine/pointer_events.h"

namespace engine {
class RectTransform;
class ScrollRect;
struct Vector2;
}

// The poker menu's vertical tab scroller, on the tab list's scroll view: when a fling slows below
// snapThreshold the tab nearest the viewport's centre is snapped into the centre and selected, the
// list is kept inside its first and last tabs, and a copy of the list that takes no input follows it
// in activeViewport. A drag in progress never snaps. Main thread.
class ScrollController : public engine::Component, public engine::IBeginDragHandler, public engine::IEndDragHandler {
public:
  // The first snap lands this much short of the centre, leaving the list higher.
  static constexpr float kFirstSnapOffset = 65;

  // The last one created; null once it is destroyed.
  static ScrollController* Instance() { return instance_; }

  engine::ScrollRect* scrollRect = nullptr;
  engine::RectTransform* viewport = nullptr;
  engine::RectTransform* activeAreaMask = nullptr;
  engine::RectTransform* content = nullptr;
  // Units a second of the list's speed below which a moving list snaps.
  float snapThreshold = 40;
  engine::RectTransform* activeViewport = nullptr;
  engine::RectTransform* duplicatedContent = nullptr;
  engine::SceneObject* closestItem = nullptr;
  bool isScrolling = false;
  bool isSnapping = false;
  bool isDragging = false;
  bool firstSnap = true;
  engine::RectTransform* topItem = nullptr;
  engine::RectTransform* bottomItem = nullptr;
  bool duplicate = false;

  void Awake() override;
  // Once the layout passes have placed the tabs, centres the default game's tab.
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnBeginDrag(engine::PointerEventData& data) override;
  void OnEndDrag(engine::PointerEventData& data) override;

  void OnScrollValueChanged(engine::Vector2 position);
  void ResetScroll();
  void InitialiseScroll();
  // The list's child showing the default game's tab; null when the menu has none.
  engine::SceneObject* GetDefaultTab() const;
  void DuplicateContent();
  // The copy's images take no pointer input and its tabs' borders are hidden.
  void InitDuplicateContent() const;
  // The active tab nearest the viewport's centre; null without active tabs.
  engine::SceneObject* DetectClosestToCenter() const;
  bool IsSlowingDown() const;
  // Centres the target (a tab of the list) and selects its tab; a target without a rectangle is
  // refused with a logged error.
  void SnapTargetToCenter(engine::SceneObject& target);
  void DetectBoundaryAndSnap();
  void StopScrollAndSnap(engine::SceneObject& target);

  static void ResetForTests() { instance_ = nullptr; }

private:
  engine::Routine ResetAtEndOfFrame();
  // The vertical distance from the viewport's centre to the rectangle's, in the list's units.
  float OffsetFromCenter(const engine::RectTransform& item) const;

  static inline ScrollController* instance_ = nullptr;
  engine::Subscription valueChanged_;
};
