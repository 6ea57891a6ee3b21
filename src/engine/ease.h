#pragma once

#include <vector>

namespace engine {

enum class Ease {
  Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};

// Eased progress for t in 0..1 (back and elastic overshoot outside 0..1). overshoot is the back
// eases' overshoot and the elastic eases' amplitude; period is the elastic period (0: 0.3).
float Evaluate(Ease ease, float t, float overshoot = 1.70158f, float period = 0.0f);

// A curve from data: keyframes with Hermite tangents, evaluated on t in 0..1.
struct EaseCurve {
  struct Key {
    float time = 0, value = 0, inTangent = 0, outTangent = 0;
  };
  std::vector<Key> keys;
  float Evaluate(float t) const;
  bool Empty() const { return keys.empty(); }
};

}  // namespace engine
