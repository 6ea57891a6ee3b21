/*
 * Runs once at Start: with the video button active everything stays in place, otherwise both
 * effects move sideways by their own offsets.
 */
#include "economy/coin_stream_adjust.h"

#include <fmt/format.h>

#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "shell/log_manager.h"

void CoinStreamAdjust::Start() {
  const bool videoActive = videoRewardBtn && videoRewardBtn->ActiveSelf();
  LogManager::Log(fmt::format("video reward active = {0}", videoActive ? "True" : "False"));
  if (videoActive) return;
  const auto shift = [](engine::SceneObject* object, float by) {
    engine::RectTransform* rect = object ? object->Rect() : nullptr;
    if (!rect) return;
    const engine::Vector3 position = rect->LocalPosition();
    // Only x is shifted; z becomes 0 whatever it was before.
    rect->SetLocalPosition({position.x + by, position.y, 0.0f});
  };
  shift(coinStream, streamAdjust);
  shift(baseSparkle, baseSparkleAdjust);
}
