/*
 * Maps progress t to eased progress, either by a named formula or by a keyframe curve. The named
 * eases share a few helpers written as ease-in shapes: several ease-outs are the mirror 1 - in(1 -
 * t), and many in-outs join both halves through InOut. Linear and the power eases do not clamp t,
 * so callers keep it within 0..1.
 */
#include "engine/ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas, with t shifted to the centre of the later ones. At t = 0.5 the second applies: t
// becomes about -0.045, giving 0.0156 + 0.75 = 0.766.
float OutBounce(float t) {
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) { t -= 1.5f / 2.75f; return 7.5625f * t * t + 0.75f; }
  if (t < 2.5f / 2.75f) { t -= 2.25f / 2.75f; return 7.5625f * t * t + 0.9375f; }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

float Elastic(float t, float amplitude, float period, bool out) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (period <= 0) period = 0.3f;
  float s;
  if (amplitude < 1) {
    // The asin below needs 1 / amplitude to be at most 1, so smaller amplitudes are raised to 1,
    // where the shift is a quarter period.
    amplitude = 1;
    s = period / 4;
  } else {
    // This phase shift makes the wave meet the endpoints: at t = 0 the out form gives amplitude *
    // (-1 / amplitude) + 1 = 0.
    s = period / (2 * kPi) * std::asin(1 / amplitude);
  }
  if (out) return amplitude * std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * kPi) / period) + 1;
  t -= 1;
  return -(amplitude * std::pow(2.0f, 10 * t) * std::sin((t - s) * (2 * kPi) / period));
}

template <typename In>
float InOut(float t, In in) {
  // For a square, t = 0.25 gives 0.25 * 0.5 = 0.125, and t = 0.75 gives the mirror, 0.875.
  return t < 0.5f ? in(t * 2) * 0.5f : 1 - in((1 - t) * 2) * 0.5f;
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot, float period) {
  const auto power = [](int n) { return [n](float x) { return std::pow(x, static_cast<float>(n)); }; };
  const auto back = [overshoot](float x) { return x * x * ((overshoot + 1) * x - overshoot); };
  const auto circ = [](float x) { return 1 - std::sqrt(std::max(0.0f, 1 - x * x)); };
  // Without the test, x = 0 would give 2^-10, about 0.001, instead of a start at exactly 0.
  const auto expo = [](float x) { return x <= 0 ? 0.0f : std::pow(2.0f, 10 * (x - 1)); };
  const auto sine = [](float x) { return 1 - std::cos(x * kPi / 2); };
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return sine(t);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1);
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return -t * (t - 2);
    case Ease::InOutQuad: return InOut(t, power(2));
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - power(3)(1 - t);
    case Ease::InOutCubic: return InOut(t, power(3));
    case Ease::InQuart: return power(4)(t);
    case Ease::OutQuart: return 1 - power(4)(1 - t);
    case Ease::InOutQuart: return InOut(t, power(4));
    case Ease::InQuint: return power(5)(t);
    case Ease::OutQuint: return 1 - power(5)(1 - t);
    case Ease::InOutQuint: return InOut(t, power(5));
    case Ease::InExpo: return expo(t);
    case Ease::OutExpo: return t >= 1 ? 1.0f : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo: return t <= 0 ? 0.0f : t >= 1 ? 1.0f : InOut(t, expo);
    case Ease::InCirc: return circ(t);
    case Ease::OutCirc: return 1 - circ(1 - t);
    case Ease::InOutCirc: return InOut(t, circ);
    case Ease::InElastic: return Elastic(t, overshoot, period, false);
    case Ease::OutElastic: return Elastic(t, overshoot, period, true);
    case Ease::InOutElastic:
      return t < 0.5f ? Elastic(t * 2, overshoot, period * 1.5f, false) * 0.5f
                      : 0.5f + Elastic(t * 2 - 1, overshoot, period * 1.5f, true) * 0.5f;
    case Ease::InBack: return back(t);
    case Ease::OutBack: return 1 - back(1 - t);
    case Ease::InOutBack: return InOut(t, back);
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOut(t, [](float x) { return 1 - OutBounce(1 - x); });
  }
  return t;
}

// Keys must be sorted by time, as the scan stops at the first key not before t. Outside the keys
// the end values hold.
float EaseCurve::Evaluate(float t) const {
  if (keys.empty()) return t;
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    const Key& a = keys[i - 1];
    const Key& b = keys[i];
    if (t > b.time) continue;
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    const float u = (t - a.time) / span, u2 = u * u, u3 = u2 * u;
    // Tangents are slopes per unit of time, so span scales them to the segment. Keys (0, 0) and
    // (1, 1) with flat tangents give 0.156 at t = 0.25.
    return (2 * u3 - 3 * u2 + 1) * a.value + (u3 - 2 * u2 + u) * span * a.outTangent +
           (-2 * u3 + 3 * u2) * b.value + (u3 - u2) * span * b.inTangent;
  }
  return keys.back().value;
}

}  // namespace engine
