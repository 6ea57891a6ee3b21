/*
 * Turns game time into a picture index and puts that picture on the image Start looked up.
 */
#include "keno/games/scarab_animate.h"

#include <cmath>

#include "engine/image.h"
#include "engine/scene_object.h"
#include "engine/time.h"

std::size_t ScarabAnimate::FrameAt(double seconds) const {
  if (animatedImages.empty()) return 0;
  const auto step = static_cast<std::int64_t>(std::floor(seconds * speed));
  const auto count = static_cast<std::int64_t>(animatedImages.size());
  // With 8 pictures, step 12 gives 4, and step -1 gives 7 instead of a negative index.
  return static_cast<std::size_t>(((step % count) + count) % count);
}

void ScarabAnimate::Start() { image_ = Object().GetComponent<engine::Image>(); }

void ScarabAnimate::Update() {
  if (!image_ || animatedImages.empty()) return;
  image_->sprite = animatedImages[FrameAt(engine::Time::Now())];
}
