/*
 * Keeps a tab list settled with one tab at the viewport's centre. Start subscribes to the scroll
 * view and, once layout is done, ResetScroll finds the end tabs, centres the default game's tab
 * and builds the copy. After that a scroll change sets isScrolling and pulls an overshooting list
 * back to its end tab, while Update waits for a slow, released list and snaps the nearest tab.
 * These paths meet in SnapTargetToCenter, which moves the list, clears isScrolling and selects the
 * tab in PokerGameMenu.
 */
#include "lobby/scroll_controller.h"

#include <cmath>

#include "engine/image.h"
#include "engine/log.h"
#include "engine/rect_transform.h"
#include "engine/routine.h"
#include "engine/scene_object.h"
#include "engine/scroll_rect.h"
#include "lobby/default_game_handler.h"
#include "lobby/poker_game_menu.h"

namespace {

engine::Vector2 WorldCenter(const engine::RectTransform& rect) { return rect.WorldMatrix().Apply(rect.Rect().Center()); }

// The index of the poker menu's tab shown by the object; -1 when it shows none.
int TabIndexOf(const PokerGameMenu& menu, const engine::SceneObject& object) {
  for (std::size_t i = 0; i < menu.gameGroups.size(); ++i)
    if (menu.gameGroups[i].tab == &object) return static_cast<int>(i);
  return -1;
}

// Skips inactive children and those without a rectangle. With seven children and last set it tries
// 6, 5, 4 and so on; null when none fits.
engine::RectTransform* ActiveChild(const engine::RectTransform& parent, bool last) {
  const engine::SceneObject& object = parent.Object();
  const int count = object.ChildCount();
  for (int n = 0; n < count; ++n) {
    engine::SceneObject& child = object.Child(last ? count - 1 - n : n);
    if (child.ActiveSelf() && child.Rect()) return child.Rect();
  }
  return nullptr;
}

}  // namespace

void ScrollController::Awake() { instance_ = this; }

void ScrollController::Start() {
  if (scrollRect)
    valueChanged_ = scrollRect->onValueChanged.Subscribe([this](engine::Vector2 position) { OnScrollValueChanged(position); });
  StartRoutine(ResetAtEndOfFrame());
}

engine::Routine ScrollController::ResetAtEndOfFrame() {
  // A list that sizes itself to its tabs settles in the second layout pass after it is shown.
  co_await engine::EndOfFrame();
  co_await engine::NextFrame();
  co_await engine::EndOfFrame();
  ResetScroll();
}

void ScrollController::OnDestroy() {
  // A newer controller may have taken the slot in its Awake, and it must keep it.
  if (instance_ == this) instance_ = nullptr;
}

void ScrollController::Update() {
  // Copied before any snap below, so a snap made in this call reaches the copy at the next Update.
  if (duplicatedContent && content) duplicatedContent->SetPosition(content->Position());
  if (!isScrolling) return;
  closestItem = DetectClosestToCenter();
  if (IsSlowingDown() && closestItem && !isDragging) SnapTargetToCenter(*closestItem);
}

void ScrollController::OnBeginDrag(engine::PointerEventData&) { isDragging = true; }
void ScrollController::OnEndDrag(engine::PointerEventData&) { isDragging = false; }

void ScrollController::OnScrollValueChanged(engine::Vector2) {
  // Set before the boundary check, because a snap there clears it again; the other way round the
  // flag would stay set on a settled list.
  isScrolling = true;
  if (!isSnapping) DetectBoundaryAndSnap();
}

void ScrollController::ResetScroll() {
  InitialiseScroll();
  // Without a default tab nothing moves, and the first-snap offset stays pending for whichever
  // snap comes first.
  if (engine::SceneObject* tab = GetDefaultTab()) SnapTargetToCenter(*tab);
  DuplicateContent();
  InitDuplicateContent();
}

void ScrollController::InitialiseScroll() {
  if (!content) return;
  // A top tab that is already set is kept, while the bottom one is looked up again at each reset.
  if (!topItem) topItem = ActiveChild(*content, false);
  bottomItem = ActiveChild(*content, true);
}

engine::SceneObject* ScrollController::GetDefaultTab() const {
  const PokerGameMenu* menu = PokerGameMenu::Instance();
  if (!menu || !content) return nullptr;
  const int group = menu->GetGameGroupForGame(DefaultGameHandler::DefaultGame());
  if (group < 0) return nullptr;
  engine::SceneObject* tab = menu->gameGroups[static_cast<std::size_t>(group)].tab;
  return tab && tab->Parent() == &content->Object() ? tab : nullptr;
}

void ScrollController::DuplicateContent() {
  // The copy is made once; later resets keep it.
  if (!content || !activeViewport || duplicatedContent) return;
  engine::SceneObject& copy = engine::Instantiate(content->Object(), &activeViewport->Object());
  copy.SetName("DuplicatedContent");
  // The copy's tabs keep the list's names apart, so each name still finds the tab that takes input.
  for (int i = 0; i < copy.ChildCount(); ++i) copy.Child(i).SetName(copy.Child(i).Name() + "_Copy");
  duplicatedContent = copy.Rect();
  duplicatedContent->SetLocalScale(engine::Vector3::One());
  // With the same anchors, pivot and size, copying the list's position alone is enough to keep the
  // two aligned.
  duplicatedContent->SetAnchors(content->AnchorMin(), content->AnchorMax());
  duplicatedContent->SetPivot(content->Pivot());
  duplicatedContent->SetSizeDelta(content->SizeDelta());
  duplicatedContent->SetPosition(content->Position());
}

void ScrollController::InitDuplicateContent() const {
  if (!duplicatedContent) return;
  const engine::SceneObject& copy = duplicatedContent->Object();
  for (int i = 0; i < copy.ChildCount(); ++i) {
    engine::SceneObject& child = copy.Child(i);
    for (engine::Image* image : child.GetComponentsInChildren<engine::Image>(true)) image->raycastTarget = false;
    if (engine::SceneObject* border = child.FindChild("Border")) border->SetActive(false);
  }
}

float ScrollController::OffsetFromCenter(const engine::RectTransform& item) const {
  const engine::RectTransform* view = viewport ? viewport : (scrollRect ? scrollRect->Viewport() : nullptr);
  // With nothing to measure against, every tab counts as centred, so the boundary check moves
  // nothing.
  if (!content || !view) return 0;
  // Both centres are taken into the list's own space, so the result does not depend on the canvas
  // scale. Positive means the item is above the centre.
  const float itemCenter = content->InverseTransformPoint(WorldCenter(item)).y;
  const float viewCenter = content->InverseTransformPoint(WorldCenter(*view)).y;
  return itemCenter - viewCenter;
}

engine::SceneObject* ScrollController::DetectClosestToCenter() const {
  if (!content) return nullptr;
  engine::SceneObject* closest = nullptr;
  float nearest = 0;
  const engine::SceneObject& list = content->Object();
  for (int i = 0; i < list.ChildCount(); ++i) {
    engine::SceneObject& child = list.Child(i);
    if (!child.ActiveSelf() || !child.Rect()) continue;
    const float distance = std::abs(OffsetFromCenter(*child.Rect()));
    // The strict comparison lets the earlier child win a tie.
    if (!closest || distance < nearest) {
      closest = &child;
      nearest = distance;
    }
  }
  return closest;
}

bool ScrollController::IsSlowingDown() const {
  if (!scrollRect) return false;
  const engine::Vector2 velocity = scrollRect->Velocity();
  const float speed = std::hypot(velocity.x, velocity.y);
  // A list at rest does not count, and neither does one at exactly the threshold: at 40, a speed
  // of 39 snaps and 40 does not.
  return speed > 0 && speed < snapThreshold;
}

void ScrollController::SnapTargetToCenter(engine::SceneObject& target) {
  const engine::RectTransform* rect = target.Rect();
  if (!rect) {
    engine::Log::Error("ScrollController: snap target " + target.Name() + " has no RectTransform");
    return;
  }
  if (!content) return;
  float offset = OffsetFromCenter(*rect);
  // Used up by the first snap that gets this far. A tab 100 above the centre gives 100 - 65 = 35,
  // so the list goes down 35 and the tab ends 65 high; a later snap would go down the full 100.
  if (firstSnap) {
    offset -= kFirstSnapOffset;
    firstSnap = false;
  }
  engine::Vector2 position = content->AnchoredPosition();
  position.y -= offset;
  content->SetAnchoredPosition(position);
  isScrolling = false;
  PokerGameMenu* menu = PokerGameMenu::Instance();
  if (!menu) return;
  const int tab = TabIndexOf(*menu, target);
  // A target outside the menu's groups is centred without selecting anything, and the tab already
  // selected is not pressed again.
  if (tab >= 0 && tab != menu->activeGameTab) menu->GameGroupButtonPressed(tab);
}

void ScrollController::DetectBoundaryAndSnap() {
  if (!topItem || !bottomItem) {
    engine::Log::Warning("No active items found in content.");
    return;
  }
  // The first tab may not sink below the centre nor the last rise above it. With the first tab 20
  // below, its offset is -20 and the list moves up 20.
  if (OffsetFromCenter(*topItem) < 0)
    SnapTargetToCenter(topItem->Object());
  else if (OffsetFromCenter(*bottomItem) > 0)
    SnapTargetToCenter(bottomItem->Object());
}

void ScrollController::StopScrollAndSnap(engine::SceneObject& target) {
  if (scrollRect) scrollRect->inertia = false;
  // Keeps a value change raised during this snap from starting a boundary snap to another tab.
  isSnapping = true;
  SnapTargetToCenter(target);
  if (scrollRect) scrollRect->inertia = true;
  isSnapping = false;
}
