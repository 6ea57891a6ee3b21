/*
 * Widens a polyline into one separate rectangle per segment, and measures the box around them all.
 */
#include "engine/ui_line_renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::vector<std::array<Vector2, 4>> UILineRenderer::SegmentQuads() const {
  std::vector<std::array<Vector2, 4>> quads;
  const float half = lineThickness / 2.0f;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vector2 start = points[i - 1], end = points[i];
    const Vector2 along = end - start;
    const float length = std::hypot(along.x, along.y);
    // Repeated points give no direction and would divide by zero below.
    if (length <= 0.0f) continue;
    const Vector2 normal = Vector2{-along.y, along.x} * (half / length);
    // With thickness 4, (0,0) to (10,0) has normal (0,2), giving corners (0,2), (10,2), (10,-2),
    // (0,-2) and bounds {0, -2, 10, 4}.
    quads.push_back({start + normal, end + normal, end - normal, start - normal});
  }
  return quads;
}

Rectangle UILineRenderer::Bounds() const {
  const auto quads = SegmentQuads();
  if (quads.empty()) return {};
  float minX = quads[0][0].x, maxX = minX, minY = quads[0][0].y, maxY = minY;
  for (const auto& quad : quads)
    for (const Vector2& corner : quad) {
      minX = std::min(minX, corner.x);
      maxX = std::max(maxX, corner.x);
      minY = std::min(minY, corner.y);
      maxY = std::max(maxY, corner.y);
    }
  return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
