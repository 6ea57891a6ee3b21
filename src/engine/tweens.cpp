/*
 * Turns a getter, a setter, an end value and a length in seconds into a running tween. Both
 * helpers wrap these in a ValueTween, hand it to TweenManager, which steps it from then on, and
 * return a Tween handle sharing the same core, so chained calls such as SetEase still reach the
 * registered tween. Make serves plain callbacks and sets no target or lifetime check. Bound serves
 * components and adds both. Nothing is read from the object at creation: the getter runs when the
 * tween first moves, so tweens placed one after another pick up where the earlier one ended.
 */
#include "engine/tweens.h"

#include <cmath>

#include "engine/audio_source.h"
#include "engine/canvas_group.h"
#include "engine/graphic.h"
#include "engine/rect_transform.h"
#include "engine/scroll_rect.h"

namespace engine {
namespace {

// Sets neither target nor alive, so whatever the callbacks capture must outlive the tween, unless
// the caller kills it or names an owner with SetTarget.
template <typename T>
Tween Make(std::function<T()> getter, std::function<void(T)> setter, T end, float seconds) {
  auto core = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, seconds);
  TweenManager::Add(core);
  return Tween(core);
}

// A tween of a component's value: targets the component and stops when it is destroyed.
template <typename T, typename C, typename Get, typename Set>
Tween Bound(C& component, T end, float seconds, Get get, Set set) {
  // The weak handle tells whether the component still exists; the raw pointer keeps the concrete
  // type C that get and set need. The closures own neither, so a running tween doesn't keep its
  // component alive.
  Weak<Component> weak = static_cast<Component&>(component).Handle();
  C* raw = &component;
  auto core = std::make_shared<ValueTween<T>>([raw, get] { return get(*raw); },
                                              [weak, raw, set](T v) {
                                                // Checked on every write, because a callback run
                                                // earlier may have destroyed the component.
                                                if (weak) set(*raw, v);
                                              },
                                              end, seconds);
  // Both fields are filled in before Add, so the manager never holds this core without its
  // lifetime check and target. The target is the address of the component itself, the same pointer
  // callers pass to TweenManager::Kill or IsTweening.
  core->alive = [weak] { return static_cast<bool>(weak); };
  core->target = raw;
  TweenManager::Add(core);
  return Tween(core);
}

// Answers an angle equivalent to end, at most 180 degrees from start. fmod keeps the sign of the
// difference and leaves it between -360 and 360, so one correction is enough. From 350 to 10 the
// difference is -340, which becomes 20, and the answer is 370: the result may lie outside 0..360,
// and must, for a plain blend to turn the short way. A difference of exactly 180 or -180 keeps its
// direction.
float ShortestEnd(float start, float end) {
  float delta = std::fmod(end - start, 360.0f);
  if (delta > 180) delta -= 360;
  if (delta < -180) delta += 360;
  return start + delta;
}

}  // namespace

// The explicit type argument selects the blend in ValueTween: int and int64 round to the nearest
// whole number, double stays in double, and the rest go through Lerp.
Tween Tweens::To(std::function<int()> g, std::function<void(int)> s, int end, float seconds) {
  return Make<int>(std::move(g), std::move(s), end, seconds);
}
Tween Tweens::To(std::function<std::int64_t()> g, std::function<void(std::int64_t)> s, std::int64_t end,
                 float seconds) {
  return Make<std::int64_t>(std::move(g), std::move(s), end, seconds);
}
Tween Tweens::To(std::function<float()> g, std::function<void(float)> s, float end, float seconds) {
  return Make<float>(std::move(g), std::move(s), end, seconds);
}
Tween Tweens::To(std::function<double()> g, std::function<void(double)> s, double end, float seconds) {
  return Make<double>(std::move(g), std::move(s), end, seconds);
}
Tween Tweens::To(std::function<Vector2()> g, std::function<void(Vector2)> s, Vector2 end, float seconds) {
  return Make<Vector2>(std::move(g), std::move(s), end, seconds);
}
Tween Tweens::To(std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 end, float seconds) {
  return Make<Vector3>(std::move(g), std::move(s), end, seconds);
}
Tween Tweens::To(std::function<Color()> g, std::function<void(Color)> s, Color end, float seconds) {
  return Make<Color>(std::move(g), std::move(s), end, seconds);
}

Tween Tweens::AnchorPos(RectTransform& rect, Vector2 end, float seconds) {
  return Bound<Vector2>(rect, end, seconds, [](RectTransform& r) { return r.AnchoredPosition(); },
                        [](RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); });
}
// The other coordinate is read afresh on each write, so an X and a Y tween can run on one rect
// together without undoing each other.
Tween Tweens::AnchorPosX(RectTransform& rect, float end, float seconds) {
  return Bound<float>(rect, end, seconds, [](RectTransform& r) { return r.AnchoredPosition().x; },
                      [](RectTransform& r, float v) { r.SetAnchoredPosition({v, r.AnchoredPosition().y}); });
}
Tween Tweens::AnchorPosY(RectTransform& rect, float end, float seconds) {
  return Bound<float>(rect, end, seconds, [](RectTransform& r) { return r.AnchoredPosition().y; },
                      [](RectTransform& r, float v) { r.SetAnchoredPosition({r.AnchoredPosition().x, v}); });
}
Tween Tweens::LocalMove(RectTransform& rect, Vector3 end, float seconds) {
  return Bound<Vector3>(rect, end, seconds, [](RectTransform& r) { return r.LocalPosition(); },
                        [](RectTransform& r, Vector3 v) { r.SetLocalPosition(v); });
}
Tween Tweens::LocalMoveX(RectTransform& rect, float end, float seconds) {
  return Bound<float>(rect, end, seconds, [](RectTransform& r) { return r.LocalPosition().x; },
                      [](RectTransform& r, float v) {
                        Vector3 p = r.LocalPosition();
                        r.SetLocalPosition({v, p.y, p.z});
                      });
}
Tween Tweens::LocalMoveY(RectTransform& rect, float end, float seconds) {
  return Bound<float>(rect, end, seconds, [](RectTransform& r) { return r.LocalPosition().y; },
                      [](RectTransform& r, float v) {
                        Vector3 p = r.LocalPosition();
                        r.SetLocalPosition({p.x, v, p.z});
                      });
}
Tween Tweens::Move(RectTransform& rect, Vector3 end, float seconds) {
  return Bound<Vector3>(rect, end, seconds, [](RectTransform& r) { return r.Position(); },
                        [](RectTransform& r, Vector3 v) { r.SetPosition(v); });
}
Tween Tweens::SizeDelta(RectTransform& rect, Vector2 end, float seconds) {
  return Bound<Vector2>(rect, end, seconds, [](RectTransform& r) { return r.SizeDelta(); },
                        [](RectTransform& r, Vector2 v) { r.SetSizeDelta(v); });
}
Tween Tweens::Scale(RectTransform& rect, Vector3 end, float seconds) {
  return Bound<Vector3>(rect, end, seconds, [](RectTransform& r) { return r.LocalScale(); },
                        [](RectTransform& r, Vector3 v) { r.SetLocalScale(v); });
}
Tween Tweens::Scale(RectTransform& rect, float uniform, float seconds) {
  return Scale(rect, Vector3{uniform, uniform, uniform}, seconds);
}

// Tweens a progress from 0 to 1 and blends the angles in the setter, since the end can depend on a
// start that isn't known yet. The getter stores the start angles in shared memory that the setter
// reads; ValueTween captures before it first applies, and captures once, so the end stays the same
// on every step.
Tween Tweens::Rotate(RectTransform& rect, Vector3 endEuler, float seconds, RotateMode mode) {
  // The end is fixed when the tween starts, from the angles it starts at.
  auto start = std::make_shared<Vector3>();
  auto tween = Bound<float>(
      rect, 1.0f, seconds,
      [start](RectTransform& r) {
        *start = r.LocalEulerAngles();
        return 0.0f;
      },
      [start, endEuler, mode](RectTransform& r, float t) {
        Vector3 end = endEuler;
        // FastBeyond360 takes neither branch and keeps endEuler as given: from 0 to 720, half way
        // is 360. Fast picks the direction for each axis separately.
        if (mode == RotateMode::LocalAxisAdd) end = *start + endEuler;
        if (mode == RotateMode::Fast)
          end = {ShortestEnd(start->x, end.x), ShortestEnd(start->y, end.y), ShortestEnd(start->z, end.z)};
        r.SetLocalEulerAngles(Lerp(*start, end, t));
      });
  return tween;
}

Tween Tweens::ColorTo(Graphic& graphic, Color end, float seconds) {
  return Bound<Color>(graphic, end, seconds, [](Graphic& g) { return g.color; },
                      [](Graphic& g, Color c) { g.color = c; });
}
// Writes the alpha channel alone, leaving red, green and blue to others. ColorTo writes all four,
// so when both run on one graphic, the later step decides the alpha.
Tween Tweens::Fade(Graphic& graphic, float alpha, float seconds) {
  return Bound<float>(graphic, alpha, seconds, [](Graphic& g) { return g.color.a; },
                      [](Graphic& g, float a) { g.color.a = a; });
}
Tween Tweens::Fade(CanvasGroup& group, float alpha, float seconds) {
  return Bound<float>(group, alpha, seconds, [](CanvasGroup& g) { return g.alpha; },
                      [](CanvasGroup& g, float a) { g.alpha = a; });
}
Tween Tweens::Volume(AudioSource& source, float volume, float seconds) {
  return Bound<float>(source, volume, seconds, [](AudioSource& s) { return s.Volume(); },
                      [](AudioSource& s, float v) { s.SetVolume(v); });
}
Tween Tweens::NormalizedPosition(ScrollRect& scroll, Vector2 end, float seconds) {
  return Bound<Vector2>(scroll, end, seconds, [](ScrollRect& s) { return s.NormalizedPosition(); },
                        [](ScrollRect& s, Vector2 v) { s.SetNormalizedPosition(v); });
}

// The value goes nowhere; the tween's length is the timer and OnComplete the call. Kill()
// therefore cancels the action, while Kill(true) runs it at once.
Tween Tweens::DelayedCall(float seconds, std::function<void()> action) {
  Tween tween = Make<float>([] { return 0.0f; }, [](float) {}, 1.0f, seconds);
  tween.SetEase(Ease::Linear).OnComplete(std::move(action));
  return tween;
}

}  // namespace engine
