/*
 * Answers questions by walking up the parent chain: whether a canvas is a root, whose sorting
 * order counts for it, and what the groups above an object add up to. Enabling a canvas registers
 * it with UiRuntime and disabling removes it. The scaler's factor is worked out here too, from the
 * screen and reference sizes alone.
 */
#include "engine/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas_group.h"
#include "engine/canvas_scaler.h"
#include "engine/layout_pass.h"
#include "engine/scene_object.h"
#include "engine/screen.h"
#include "engine/ui_runtime.h"

namespace engine {

void Canvas::Awake() { UiRuntime::Install(); }

std::unique_ptr<Component> Canvas::Clone() const { return CloneAs<Canvas>(); }

std::unique_ptr<Component> CanvasGroup::Clone() const { return CloneAs<CanvasGroup>(); }
void Canvas::OnEnable() {
  UiRuntime::AddCanvas(this);
  // Sized at once, so positions read before the first frame are already in screen space.
  if (IsRootCanvas()) LayoutPass::SizeRootCanvas(*this);
}
void Canvas::OnDisable() { UiRuntime::RemoveCanvas(this); }

bool Canvas::IsRootCanvas() const {
  const SceneObject* parent = Object().Parent();
  return !parent || !parent->GetComponentInParent<Canvas>();
}

Rectangle Canvas::PixelRect() const {
  return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

const Canvas& Canvas::SortingCanvas() const {
  const Canvas* canvas = this;
  // A canvas that is not a root has a canvas above it, so neither the parent nor the search result
  // is null inside the loop.
  while (!canvas->overrideSorting && !canvas->IsRootCanvas())
    canvas = canvas->Object().Parent()->GetComponentInParent<Canvas>();
  return *canvas;
}

Canvas* Canvas::RootOf(const SceneObject& object) {
  Canvas* root = nullptr;
  // The walk does not stop at the first canvas: each later hit overwrites root, so the outermost
  // wins. Null means no canvas was found.
  for (const SceneObject* o = &object; o; o = o->Parent())
    if (auto* canvas = o->GetComponent<Canvas>()) root = canvas;
  return root;
}

float CanvasScaler::ScaleFor(float screenWidth, float screenHeight) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
  // Sizes of zero or less have no usable logarithm, so they give the neutral scale.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenWidth <= 0 || screenHeight <= 0)
    return 1.0f;
  const float logW = std::log2(screenWidth / referenceResolution.x);
  const float logH = std::log2(screenHeight / referenceResolution.y);
  // The smaller ratio wins: a 960x1080 screen with a 1920x1080 reference has logs -1 and 0, giving
  // 0.5.
  if (screenMatchMode == ScreenMatchMode::Expand) return std::pow(2.0f, std::min(logW, logH));
  // Blending logs treats doubling and halving evenly: ratios 2 and 0.5 at match 0.5 give 1, where
  // a plain average would give 1.25.
  return std::pow(2.0f, Lerp(logW, logH, std::clamp(matchWidthOrHeight, 0.0f, 1.0f)));
}

namespace {
template <typename F>
void WalkGroups(const SceneObject& object, F&& visit) {
  for (const SceneObject* o = &object; o; o = o->Parent()) {
    for (auto* group : o->GetComponents<CanvasGroup>()) {
      // A disabled group is skipped whole, so its ignoreParentGroups does not end the walk either.
      if (!group->Enabled()) continue;
      visit(*group);
      if (group->ignoreParentGroups) return;
    }
  }
}
}  // namespace

float CanvasGroup::AlphaOf(const SceneObject& object) {
  float alpha = 1.0f;
  WalkGroups(object, [&](const CanvasGroup& g) { alpha *= g.alpha; });
  return alpha;
}

bool CanvasGroup::InteractableAt(const SceneObject& object) {
  bool result = true;
  WalkGroups(object, [&](const CanvasGroup& g) { result = result && g.interactable; });
  return result;
}

bool CanvasGroup::BlocksRaycastsAt(const SceneObject& object) {
  bool result = true;
  WalkGroups(object, [&](const CanvasGroup& g) { result = result && g.blocksRaycasts; });
  return result;
}

}  // namespace engine
