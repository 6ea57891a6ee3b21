#pragma once

#include <span>
#include <vector>

#include "engine/geometry.h"
#include "engine/tween.h"

namespace engine {

class RectTransform;

// A smooth curve through every control point, sampled as a polyline of pointsPerSegment steps
// between neighbouring points (the first and last points included). The ends are extended by
// mirroring their neighbours, so the curve leaves and arrives along its first and last legs.
std::vector<Vector3> CatmullRomPath(std::span<const Vector3> points, int pointsPerSegment);

// Summed length of the polyline's legs.
float PathLength(std::span<const Vector3> path);

// The point at fraction (0..1, clamped) of the polyline's length.
Vector3 PointAlongPath(std::span<const Vector3> path, float fraction);

// Moves rect's world position along path at an even speed over seconds (ease it with SetEase).
// The tween targets rect and dies with it.
Tween PathMove(RectTransform& rect, std::vector<Vector3> path, float seconds);

}  // namespace engine
