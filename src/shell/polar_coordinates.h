#pragma once

#include "engine/geometry.h"

// A point as a distance and an angle (radians, counter-clockwise from +x) about a centre.
struct PolarCoordinates {
  float radius = 0.0f;
  float theta = 0.0f;
  engine::Vector2 center;

  PolarCoordinates(float radiusValue, float thetaValue);
  PolarCoordinates(float radiusValue, float thetaValue, engine::Vector2 centerValue);

  engine::Vector2 ToCartesian() const;
  // About the origin.
  static PolarCoordinates FromCartesian(engine::Vector2 point);
};
