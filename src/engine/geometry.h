/*
 * Plain float value types for points, colours and rectangles, with the arithmetic and
 * interpolation that work on them. Operators and Lerp return new values and leave their operands
 * alone, so calls can be chained. The vector and colour Lerps apply the float one to each
 * component, and FitAspect edits its own copy of the rectangle. Everything except Clamp01 and
 * FitAspect can run at compile time.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;
  constexpr Vector2() = default;
  constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}
  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  // Compares floats exactly, without a tolerance, so two results that differ by rounding are
  // unequal.
  constexpr bool operator==(const Vector2&) const = default;
};

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  constexpr Vector3() = default;
  constexpr Vector3(float xValue, float yValue, float zValue = 0.0f) : x(xValue), y(yValue), z(zValue) {}
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr bool operator==(const Vector3&) const = default;
  static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
};

// Channels 0..1.
struct Color {
  // A default colour is opaque white, whereas vectors and rectangles start at zero.
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  // Black with no alpha, so halfway from Clear to White is (0.5, 0.5, 0.5, 0.5), not a
  // half-transparent white.
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// x, y is the lower-left corner; y grows upwards.
struct Rectangle {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
  constexpr float XMax() const { return x + width; }
  constexpr float YMax() const { return y + height; }
  constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr Vector2 Size() const { return {width, height}; }
  // All four edges count as inside, so a point on the border shared by two rectangles is in both.
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= XMax() && p.y >= y && p.y <= YMax(); }
  constexpr bool operator==(const Rectangle&) const = default;
};

// t is not clamped: Lerp(10, 20, 1.5) gives 25. Callers that must stay between a and b pass t
// through Clamp01.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
constexpr double Lerp(double a, double b, double t) { return a + (b - a) * t; }
constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
  return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}
constexpr Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// The largest part of r with the given width-to-height ratio, centred in it.
inline Rectangle FitAspect(Rectangle r, float aspect) {
  // Too wide: keep the height and trim both sides. A 200 by 100 rectangle at aspect 1 becomes 100
  // wide and x moves by 50.
  if (r.width / r.height > aspect) {
    const float width = r.height * aspect;
    r.x += (r.width - width) / 2;
    r.width = width;
  } else {
    // Too tall or already fitting: keep the width. A 100 by 200 rectangle at aspect 2 becomes 50
    // high and y moves by 75.
    const float height = r.width / aspect;
    r.y += (r.height - height) / 2;
    r.height = height;
  }
  return r;
}

}  // namespace engine
