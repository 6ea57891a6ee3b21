/*
 * Works out where UI rectangles lie by deriving sizes, positions and matrices from the stored
 * anchors, pivot, offsets, scale and angle on each call. Sizes and world matrices are found by
 * walking up the parents, so a change to a parent shows in its children at the next query, and
 * deep trees cost more. Setters for derived values solve the same formulas backwards and store
 * only the basic fields. The one thing cached is the list of components by role.
 */
#include "engine/rect_transform.h"

#include <cmath>
#include <numbers>

#include "engine/canvas.h"
#include "engine/canvas_group.h"
#include "engine/graphic.h"
#include "engine/layout_source.h"
#include "engine/scene_object.h"
#include "engine/scroll_rect.h"
#include "engine/selectable.h"
#include "engine/screen.h"

namespace engine {

RectTransform* SceneObject::Rect() const {
  for (const auto& component : components_)
    if (auto* rect = component->AsRectTransform()) return rect;
  return nullptr;
}

RectTransform::RectTransform() = default;
RectTransform::~RectTransform() = default;
std::unique_ptr<Component> RectTransform::Clone() const { return CloneAs<RectTransform>(); }

// Leaves parts_ out, because its pointers lead to the components of the source object; the copy
// fills its own on the first Parts call.
RectTransform::RectTransform(const RectTransform& other)
    : Component(other), anchorMin_(other.anchorMin_), anchorMax_(other.anchorMax_), pivot_(other.pivot_),
      anchoredPosition_(other.anchoredPosition_), sizeDelta_(other.sizeDelta_), depth_(other.depth_),
      localScale_(other.localScale_), localEuler_(other.localEuler_) {}

const UiParts& RectTransform::Parts() const {
  const auto& components = Object().Components();
  const Component* last = components.empty() ? nullptr : components.back().get();
  // The count and the last component stand for the whole list, which is enough only while
  // components are added and never removed or swapped in the middle.
  if (parts_.componentCount == components.size() && parts_.last == last) return parts_;
  parts_ = UiParts{};
  parts_.componentCount = components.size();
  parts_.last = last;
  for (const auto& owned : components) {
    Component* c = owned.get();
    // Separate tests rather than a chain of else, since one component may fill several roles. For
    // canvas and mask the first one found is kept.
    if (auto* source = dynamic_cast<LayoutSource*>(c)) parts_.sources.emplace_back(c, source);
    if (auto* controller = dynamic_cast<LayoutController*>(c)) parts_.controllers.emplace_back(c, controller);
    if (auto* graphic = dynamic_cast<Graphic*>(c)) parts_.graphics.push_back(graphic);
    if (auto* selectable = dynamic_cast<Selectable*>(c)) parts_.selectables.push_back(selectable);
    if (auto* group = dynamic_cast<CanvasGroup*>(c)) parts_.groups.push_back(group);
    if (auto* canvas = dynamic_cast<Canvas*>(c); canvas && !parts_.canvas) parts_.canvas = canvas;
    if (auto* mask = dynamic_cast<Mask*>(c); mask && !parts_.mask) parts_.mask = mask;
  }
  return parts_;
}

// The product applies o first and then this map, which is why WorldMatrix puts the parent on the
// left.
Affine2 Affine2::operator*(const Affine2& o) const {
  return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
          b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine2 Affine2::Inverse() const {
  const float det = a * d - b * c;
  // A map flattened by a zero scale has no inverse; the identity is returned instead of dividing
  // by zero.
  if (std::abs(det) < 1e-12f) return {};
  const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

RectTransform* RectTransform::ParentRect() const {
  const SceneObject* parent = Object().Parent();
  return parent ? parent->Rect() : nullptr;
}

// A parent without a RectTransform counts as none, so the screen is used there too.
Rectangle RectTransform::ParentRectangle() const {
  if (const RectTransform* parent = ParentRect()) return parent->Rect();
  return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

// With a parent 800 wide, anchors 0.25 to 0.75 and a size delta of 20, the width is 800 * 0.5 + 20
// = 420; a pivot of 0.5 puts the left edge at -210.
Rectangle RectTransform::Rect() const {
  const Rectangle parent = ParentRectangle();
  const float w = parent.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
  const float h = parent.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
  return {-pivot_.x * w, -pivot_.y * h, w, h};
}

Vector2 RectTransform::OffsetMin() const {
  return {anchoredPosition_.x - sizeDelta_.x * pivot_.x, anchoredPosition_.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::OffsetMax() const {
  return {anchoredPosition_.x + sizeDelta_.x * (1 - pivot_.x),
          anchoredPosition_.y + sizeDelta_.y * (1 - pivot_.y)};
}

// Moves the lower-left edge and leaves the upper-right one in place. With position 10, size delta
// 100 and pivot 0.5 the edges are -40 and 60; setting the lower to 0 gives offset 40, size delta
// 60 and position 30, so the upper edge is still 60.
void RectTransform::SetOffsetMin(Vector2 v) {
  const Vector2 offset = v - OffsetMin();
  sizeDelta_ = sizeDelta_ - offset;
  anchoredPosition_ = anchoredPosition_ + Vector2{offset.x * (1 - pivot_.x), offset.y * (1 - pivot_.y)};
}

// The mirror case: the size grows by the offset and the position moves by the pivot's share, which
// holds the lower-left edge still.
void RectTransform::SetOffsetMax(Vector2 v) {
  const Vector2 offset = v - OffsetMax();
  sizeDelta_ = sizeDelta_ + offset;
  anchoredPosition_ = anchoredPosition_ + Vector2{offset.x * pivot_.x, offset.y * pivot_.y};
}

namespace {
// The point the anchored position is measured from, relative to the parent's pivot.
Vector2 AnchorReference(const Rectangle& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot) {
  // When the anchors differ, the pivot picks the point between them. The parent's x and y already
  // count from its pivot, so the result does too.
  return {parent.x + parent.width * Lerp(anchorMin.x, anchorMax.x, pivot.x),
          parent.y + parent.height * Lerp(anchorMin.y, anchorMax.y, pivot.y)};
}
}  // namespace

Vector3 RectTransform::LocalPosition() const {
  const Vector2 ref = AnchorReference(ParentRectangle(), anchorMin_, anchorMax_, pivot_);
  return {ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, depth_};
}

// Undoes LocalPosition for the present anchors, pivot and parent size; changing one of those
// afterwards can move the object.
void RectTransform::SetLocalPosition(Vector3 position) {
  const Vector2 ref = AnchorReference(ParentRectangle(), anchorMin_, anchorMax_, pivot_);
  anchoredPosition_ = Vector2{position.x, position.y} - ref;
  depth_ = position.z;
}

// Scales first, then turns about the pivot, then moves. An angle of zero skips the sine and cosine
// and keeps the exact values 1 and 0.
Affine2 RectTransform::LocalMatrix() const {
  const Vector3 p = LocalPosition();
  float cs = 1, sn = 0;
  if (localEuler_.z != 0) {
    const float radians = localEuler_.z * std::numbers::pi_v<float> / 180.0f;
    cs = std::cos(radians);
    sn = std::sin(radians);
  }
  return {cs * localScale_.x, sn * localScale_.x, -sn * localScale_.y, cs * localScale_.y, p.x, p.y};
}

Affine2 RectTransform::WorldMatrix() const {
  const RectTransform* parent = ParentRect();
  return parent ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vector3 RectTransform::Position() const {
  // Own space has its origin at the pivot, so mapping (0, 0) gives the pivot's place on screen.
  const Vector2 p = WorldMatrix().Apply({0, 0});
  float z = depth_;
  for (const RectTransform* r = ParentRect(); r; r = r->ParentRect()) z += r->depth_;
  return {p.x, p.y, z};
}

void RectTransform::SetPosition(Vector3 world) {
  const RectTransform* parent = ParentRect();
  const Vector2 local = parent ? parent->WorldMatrix().Inverse().Apply({world.x, world.y})
                               : Vector2{world.x, world.y};
  // Keeps the present depth; world.z is not used.
  SetLocalPosition({local.x, local.y, depth_});
}

// Reverses the formula in Rect: for a size of 420 in a parent 800 wide with anchors 0.25 to 0.75,
// the delta becomes 420 - 400 = 20. If the anchors are apart, the size still follows later changes
// of the parent.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const Rectangle parent = ParentRectangle();
  if (axis == Axis::Horizontal)
    sizeDelta_.x = size - parent.width * (anchorMax_.x - anchorMin_.x);
  else
    sizeDelta_.y = size - parent.height * (anchorMax_.y - anchorMin_.y);
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
  const Rectangle r = Rect();
  const Affine2 m = WorldMatrix();
  const float z = Position().z;
  const Vector2 corners[4] = {{r.x, r.y}, {r.x, r.YMax()}, {r.XMax(), r.YMax()}, {r.XMax(), r.y}};
  std::array<Vector3, 4> out;
  for (int i = 0; i < 4; ++i) {
    const Vector2 w = m.Apply(corners[i]);
    out[static_cast<size_t>(i)] = {w.x, w.y, z};
  }
  return out;
}

Rectangle RectTransform::WorldRect() const {
  const auto corners = WorldCorners();
  // A turn or a negative scale can make any corner the lowest or leftmost, so all four are
  // compared.
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const auto& c : corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

Vector2 RectTransform::InverseTransformPoint(Vector2 world) const { return WorldMatrix().Inverse().Apply(world); }

bool RectTransform::ContainsWorldPoint(Vector2 world) const {
  // Tests in own space, so a turned rectangle is hit by its true shape and not by its wider
  // bounding box.
  return Rect().Contains(WorldMatrix().Inverse().Apply(world));
}

SceneObject& AddUiChild(SceneObject& parent, std::string name) {
  SceneObject& child = parent.AddChild(std::move(name));
  child.AddComponent<RectTransform>();
  return child;
}

RectTransform& UiRect(SceneObject& object) {
  if (RectTransform* rect = object.Rect()) return *rect;
  return object.AddComponent<RectTransform>();
}

// With both offsets at zero, the size delta and the anchored position come out as zero whatever
// the pivot is.
void Stretch(RectTransform& rect) {
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetOffsetMin({0, 0});
  rect.SetOffsetMax({0, 0});
}

}  // namespace engine
