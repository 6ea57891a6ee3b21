#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween.h"

namespace engine {

class AudioSource;
class CanvasGroup;
class Graphic;
class RectTransform;
class ScrollRect;

enum class RotateMode {
  Fast,           // the shortest way, at most 180 degrees
  FastBeyond360,  // straight from the start angles to the end angles, the long way round if need be
  LocalAxisAdd,   // the end angles are added to the start
};

// Factories of the tweens the game uses. A tween starts on the next frame's tween step and reads
// its start value then. Tweens of a component target it (Kill(target) stops them) and die quietly
// with it.
class Tweens {
public:
  static Tween To(std::function<int()> getter, std::function<void(int)> setter, int end, float seconds);
  static Tween To(std::function<std::int64_t()> getter, std::function<void(std::int64_t)> setter,
                  std::int64_t end, float seconds);
  static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float seconds);
  static Tween To(std::function<double()> getter, std::function<void(double)> setter, double end,
                  float seconds);
  static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                  float seconds);
  static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                  float seconds);
  static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float seconds);

  static Tween AnchorPos(RectTransform& rect, Vector2 end, float seconds);
  static Tween AnchorPosX(RectTransform& rect, float end, float seconds);
  static Tween AnchorPosY(RectTransform& rect, float end, float seconds);
  static Tween LocalMove(RectTransform& rect, Vector3 end, float seconds);
  static Tween LocalMoveX(RectTransform& rect, float end, float seconds);
  static Tween LocalMoveY(RectTransform& rect, float end, float seconds);
  // World (screen-pixel) position.
  static Tween Move(RectTransform& rect, Vector3 end, float seconds);
  static Tween SizeDelta(RectTransform& rect, Vector2 end, float seconds);
  static Tween Scale(RectTransform& rect, Vector3 end, float seconds);
  static Tween Scale(RectTransform& rect, float uniform, float seconds);
  static Tween Rotate(RectTransform& rect, Vector3 endEuler, float seconds, RotateMode mode = RotateMode::Fast);
  static Tween ColorTo(Graphic& graphic, Color end, float seconds);
  static Tween Fade(Graphic& graphic, float alpha, float seconds);
  static Tween Fade(CanvasGroup& group, float alpha, float seconds);
  static Tween Volume(AudioSource& source, float volume, float seconds);
  static Tween NormalizedPosition(ScrollRect& scroll, Vector2 end, float seconds);

  // Calls action after seconds (a tween with no value).
  static Tween DelayedCall(float seconds, std::function<void()> action);
  static Sequence NewSequence() { return Sequence(); }
};

}  // namespace engine
