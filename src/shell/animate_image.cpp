/*
 * Turns elapsed scene time into a picture index: Update refreshes the clock and the Frames routine
 * reads it once a frame.
 */
#include "shell/animate_image.h"

#include <cmath>

#include "engine/image.h"
#include "engine/time.h"

void AnimateImage::Start() {
  image_ = GetComponent<engine::Image>();
  StartRoutine(Frames(), "Frames");
  initializationTime = engine::Time::TimeSinceLevelLoad();
}

void AnimateImage::Update() { timeSinceInitialization = engine::Time::TimeSinceLevelLoad() - initializationTime; }

engine::Routine AnimateImage::Frames() {
  // Without pictures there is nothing to cycle through.
  const int count = static_cast<int>(animatedImages.size());
  if (count == 0) co_return;
  int previous = -1;
  for (;;) {
    // With 10 pictures at speed 24, 0.5 s gives floor(12) % 10 = 2.
    const int frame = static_cast<int>(static_cast<long long>(std::floor(timeSinceInitialization * speed)) % count);
    // A smaller index means the cycle wrapped; the last picture is still showing, so the wait
    // holds it.
    if (delay > 0 && frame < previous) {
      co_await engine::Seconds(delay);
      initializationTime = engine::Time::TimeSinceLevelLoad();
    }
    if (frame >= 0 && frame < count && image_) image_->sprite = animatedImages[static_cast<size_t>(frame)];
    previous = frame;
    co_await engine::NextFrame();
  }
}
