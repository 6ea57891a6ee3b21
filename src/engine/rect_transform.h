#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutController;
class LayoutSource;
class Mask;
class Selectable;

// The UI roles of an object's components, found once (components are only ever added).
struct UiParts {
  size_t componentCount = 0;
  const Component* last = nullptr;
  std::vector<std::pair<Component*, LayoutSource*>> sources;
  std::vector<std::pair<Component*, LayoutController*>> controllers;
  std::vector<Graphic*> graphics;
  std::vector<Selectable*> selectables;
  std::vector<CanvasGroup*> groups;
  Canvas* canvas = nullptr;
  Mask* mask = nullptr;
};

enum class Axis { Horizontal = 0, Vertical = 1 };

// A 2-D affine map: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Affine2 operator*(const Affine2& o) const;
  Affine2 Inverse() const;
};

// The rectangle of a UI object, placed relative to its parent's rectangle by anchors (fractions of
// the parent), a pivot (fraction of its own size), the anchored position (pivot relative to the anchor
// point) and the size delta (size minus the anchors' span). Units are the parent's; a root object's
// parent is the screen in pixels. World space is screen pixels (the layout pass scales root canvases).
class RectTransform : public Component {
public:
  RectTransform();
  ~RectTransform() override;

  Vector2 AnchorMin() const { return anchorMin_; }
  Vector2 AnchorMax() const { return anchorMax_; }
  Vector2 Pivot() const { return pivot_; }
  Vector2 AnchoredPosition() const { return anchoredPosition_; }
  Vector2 SizeDelta() const { return sizeDelta_; }
  Vector3 LocalScale() const { return localScale_; }
  // Euler angles in degrees; only z turns the rectangle on screen.
  Vector3 LocalEulerAngles() const { return localEuler_; }

  void SetAnchorMin(Vector2 v) { anchorMin_ = v; }
  void SetAnchorMax(Vector2 v) { anchorMax_ = v; }
  void SetAnchors(Vector2 min, Vector2 max) { anchorMin_ = min; anchorMax_ = max; }
  void SetPivot(Vector2 v) { pivot_ = v; }
  void SetAnchoredPosition(Vector2 v) { anchoredPosition_ = v; }
  void SetSizeDelta(Vector2 v) { sizeDelta_ = v; }
  void SetLocalScale(Vector3 v) { localScale_ = v; }
  void SetLocalEulerAngles(Vector3 v) { localEuler_ = v; }

  // Edges relative to the anchors: lower-left and upper-right.
  Vector2 OffsetMin() const;
  Vector2 OffsetMax() const;
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);

  // The pivot's position in the parent's rectangle space (relative to the parent's pivot).
  Vector3 LocalPosition() const;
  void SetLocalPosition(Vector3 position);
  // World (screen-pixel) position of the pivot; z is the summed local depth.
  Vector3 Position() const;
  void SetPosition(Vector3 world);

  // Own rectangle relative to the pivot, in own units.
  Rectangle Rect() const;
  float Width() const { return Rect().width; }
  float Height() const { return Rect().height; }
  // Sets the size along an axis, keeping the anchors (changes the size delta).
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Corners in world space: lower-left, upper-left, upper-right, lower-right.
  std::array<Vector3, 4> WorldCorners() const;
  // The rectangle's world bounding box.
  Rectangle WorldRect() const;
  bool ContainsWorldPoint(Vector2 world) const;
  // A world (screen-pixel) point in this rectangle's own space, whose origin is the pivot.
  Vector2 InverseTransformPoint(Vector2 world) const;

  Affine2 LocalMatrix() const;
  Affine2 WorldMatrix() const;
  RectTransform* ParentRect() const;
  // The parent's rectangle (the screen for a root).
  Rectangle ParentRectangle() const;

  RectTransform* AsRectTransform() override { return this; }
  std::unique_ptr<Component> Clone() const override;
  RectTransform(const RectTransform& other);
  RectTransform& operator=(const RectTransform&) = delete;

  // The object's UI components by role; refreshed when components were added.
  const UiParts& Parts() const;

private:
  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_{};
  Vector2 sizeDelta_{100.0f, 100.0f};
  float depth_ = 0.0f;
  Vector3 localScale_ = Vector3::One();
  Vector3 localEuler_{};
  mutable UiParts parts_;
};

// A new child with a RectTransform (a UI object), at the end of parent's children.
SceneObject& AddUiChild(SceneObject& parent, std::string name);
// The object's RectTransform, added when it has none.
RectTransform& UiRect(SceneObject& object);
// Anchors (0, 0) to (1, 1) with zero offsets: fills its parent.
void Stretch(RectTransform& rect);
inline void Stretch(SceneObject& object) { Stretch(UiRect(object)); }

}  // namespace engine
