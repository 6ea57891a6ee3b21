/*
 * Turns control points into a sampled curve and moves a RectTransform along it. CatmullRomPath
 * builds the polyline, PathLength measures it, and PointAlongPath finds a position by distance
 * rather than by sample index. PathMove joins these to a tween whose value is the travelled
 * fraction, so uneven spacing of samples does not change the speed.
 */
#include "engine/catmull_rom.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/lifetime.h"
#include "engine/rect_transform.h"
#include "engine/tweens.h"

namespace engine {
namespace {

// Runs from p1 at t = 0 to p2 at t = 1; p0 and p3 only shape the bend between them.
Vector3 Segment(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
         0.5f;
}

float Distance(Vector3 a, Vector3 b) {
  const Vector3 d = b - a;
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

}  // namespace

std::vector<Vector3> CatmullRomPath(std::span<const Vector3> points, int pointsPerSegment) {
  if (points.size() < 2) return {points.begin(), points.end()};
  const int steps = std::max(pointsPerSegment, 1);
  std::vector<Vector3> control;
  control.reserve(points.size() + 2);
  // Mirrored end points give the first and last segments the four points Segment needs: 0 followed
  // by 10 puts -10 in front.
  control.push_back(points[0] * 2.0f - points[1]);
  control.insert(control.end(), points.begin(), points.end());
  control.push_back(points.back() * 2.0f - points[points.size() - 2]);

  std::vector<Vector3> path{points.front()};
  // Each segment adds only its samples after the start, so shared points are not doubled. The last
  // sample copies the control point itself, which keeps it exact despite rounding.
  for (std::size_t i = 1; i + 2 < control.size(); ++i)
    for (int s = 1; s <= steps; ++s)
      path.push_back(s == steps ? control[i + 1]
                                : Segment(control[i - 1], control[i], control[i + 1], control[i + 2],
                                          static_cast<float>(s) / static_cast<float>(steps)));
  return path;
}

float PathLength(std::span<const Vector3> path) {
  float length = 0;
  for (std::size_t i = 1; i < path.size(); ++i) length += Distance(path[i - 1], path[i]);
  return length;
}

Vector3 PointAlongPath(std::span<const Vector3> path, float fraction) {
  if (path.empty()) return {};
  const float wanted = std::clamp(fraction, 0.0f, 1.0f) * PathLength(path);
  float travelled = 0;
  for (std::size_t i = 1; i < path.size(); ++i) {
    const float leg = Distance(path[i - 1], path[i]);
    // Legs of zero length are passed over, as they would divide by zero. With two legs of 10 and
    // fraction 0.75, wanted is 15: the first leg is passed and t is 0.5 on the second.
    if (travelled + leg >= wanted && leg > 0) {
      const float t = (wanted - travelled) / leg;
      return path[i - 1] + (path[i] - path[i - 1]) * t;
    }
    travelled += leg;
  }
  // Reached by a single point, by points that all coincide, or when rounding leaves the sum just
  // short of wanted.
  return path.back();
}

Tween PathMove(RectTransform& rect, std::vector<Vector3> path, float seconds) {
  auto shared = std::make_shared<std::vector<Vector3>>(std::move(path));
  // Shared by the getter and the setter, so the tween reads back the value it last wrote.
  auto progress = std::make_shared<float>(0.0f);
  Weak<Component> weak = static_cast<Component&>(rect).Handle();
  RectTransform* target = &rect;
  Tween tween = Tweens::To([progress] { return *progress; },
                           [progress, shared, target, weak](float value) {
                             *progress = value;
                             // target is a raw pointer, so the weak handle is checked before each
                             // use.
                             if (weak) target->SetPosition(PointAlongPath(*shared, value));
                           },
                           1.0f, seconds);
  tween.Core()->alive = [weak] { return static_cast<bool>(weak); };
  tween.SetTarget(target);
  return tween;
}

}  // namespace engine
