/*
 * Builds a tween from 0 to 1 whose setter moves a rectangle around the position it had at the
 * call. The random turns are drawn beforehand and shared with the setter, so each offset depends
 * on progress alone, and killing the tween puts the rectangle back.
 */
#include "engine/shake.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/random.h"
#include "engine/rect_transform.h"
#include "engine/tweens.h"

namespace engine {

Tween ShakeAnchorPos(RectTransform& rect, float seconds, Vector3 strength, int vibrato, float randomness,
                     bool snapping, bool fadeOut) {
  const Vector2 home = rect.AnchoredPosition();
  // At least one swing, so that turns has an entry to read.
  const int swings = vibrato > 0 ? vibrato : 1;
  // Random draws happen here, once, so the shake is the same whatever the frame rate.
  auto turns = std::make_shared<std::vector<float>>();
  for (int i = 0; i < swings; ++i)
    turns->push_back(randomness > 0 ? Random::Range(-randomness, randomness) * std::numbers::pi_v<float> / 180.0f : 0.0f);
  auto progress = std::make_shared<float>(0.0f);
  RectTransform* target = &rect;
  // The shake dies with its transform, which a scene change may destroy mid-shake.
  const Weak<Component> alive = static_cast<Component&>(rect).Handle();
  const auto place = [target, alive, home, strength, swings, turns, snapping, fadeOut](float t) {
    const float phase = t * static_cast<float>(swings);
    // At t = 1 with 10 swings the phase is 10, one past the last turn, and is held at 9.
    const int swing = std::min(static_cast<int>(phase), swings - 1);
    // One full sine per swing: it is zero where swings meet, so the direction can change there
    // without a jump.
    const float wave = std::sin(phase * 2.0f * std::numbers::pi_v<float>) * (fadeOut ? 1.0f - t : 1.0f);
    const float turn = (*turns)[static_cast<std::size_t>(swing)];
    float x = (strength.x * std::cos(turn) - strength.y * std::sin(turn)) * wave;
    float y = (strength.x * std::sin(turn) + strength.y * std::cos(turn)) * wave;
    if (snapping) {
      x = std::round(x);
      y = std::round(y);
    }
    if (alive) target->SetAnchoredPosition({home.x + x, home.y + y});
  };
  Tween tween = Tweens::To([progress] { return *progress; },
                           [progress, place](float t) {
                             *progress = t;
                             place(t);
                           },
                           1.0f, seconds);
  tween.SetEase(Ease::Linear).SetTarget(&rect).OnKill([target, alive, home] {
    if (alive) target->SetAnchoredPosition(home);
  });
  tween.Core()->alive = [alive] { return static_cast<bool>(alive); };
  return tween;
}

}  // namespace engine
