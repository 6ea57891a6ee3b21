/*
 * Jolts a group of objects together by one random offset a frame, then puts them back.
 */
#include "keno/games/shake_objects.h"

#include "engine/random.h"
#include "engine/rect_transform.h"
#include "engine/time.h"

engine::Routine ShakeObjects::Shake(std::vector<engine::RectTransform*> objectsToShake, float magnitude, float duration,
                                    Range shakeRangeX, Range shakeRangeY) {
  std::vector<engine::Vector3> remembered;
  remembered.reserve(objectsToShake.size());
  // Null entries get a placeholder so that remembered keeps the same indices as objectsToShake.
  for (const engine::RectTransform* object : objectsToShake)
    remembered.push_back(object ? object->LocalPosition() : engine::Vector3{});
  float elapsed = 0.0f;
  while (elapsed < duration) {
    const float rx = static_cast<float>(engine::Random::Range(shakeRangeX.first, shakeRangeX.second));
    const float ry = static_cast<float>(engine::Random::Range(shakeRangeY.first, shakeRangeY.second));
    // Around each object's own place: an object off its parent's origin must not jump there.
    for (std::size_t i = 0; i < objectsToShake.size(); ++i)
      if (objectsToShake[i])
        objectsToShake[i]->SetLocalPosition(remembered[i] + engine::Vector3{magnitude * rx, magnitude * ry, 0.0f});
    co_await engine::NextFrame();
    // Time is added after the wait, so a duration of 0.05 s at 0.02 s a frame gives three offsets,
    // drawn at 0, 0.02 and 0.04 s; a duration of 0 or less draws none.
    elapsed += engine::Time::DeltaTime();
  }
  for (std::size_t i = 0; i < objectsToShake.size(); ++i)
    if (objectsToShake[i]) objectsToShake[i]->SetLocalPosition(remembered[i]);
}
