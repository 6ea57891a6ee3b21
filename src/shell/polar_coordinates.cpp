/*
 * Converts between polar and Cartesian points with plain trigonometry.
 */
#include "shell/polar_coordinates.h"

#include <cmath>

PolarCoordinates::PolarCoordinates(float radiusValue, float thetaValue)
    : radius(radiusValue), theta(thetaValue) {}

PolarCoordinates::PolarCoordinates(float radiusValue, float thetaValue, engine::Vector2 centerValue)
    : radius(radiusValue), theta(thetaValue), center(centerValue) {}

engine::Vector2 PolarCoordinates::ToCartesian() const {
  return center + engine::Vector2(std::cos(theta), std::sin(theta)) * radius;
}

PolarCoordinates PolarCoordinates::FromCartesian(engine::Vector2 point) {
  // atan2 keeps the quadrant and gives an angle from -pi to pi: (0, -3) becomes radius 3 and theta
  // -pi/2.
  return PolarCoordinates(std::hypot(point.x, point.y), std::atan2(point.y, point.x));
}
