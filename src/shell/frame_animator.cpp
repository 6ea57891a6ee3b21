/*
 * Steps an image through its sprites in a routine that picks the frame from elapsed time, so a
 * slow game skips frames rather than lagging. Enabling starts the routine, and its handle tells
 * whether it is playing.
 */
#include "shell/frame_animator.h"

#include "engine/image.h"
#include "engine/time.h"

void FrameAnimator::Awake() { _image = GetComponent<engine::Image>(); }

void FrameAnimator::OnEnable() {
  if (!enablingStartsAnimator) return;
  ShowFrame(0);
  animationLoop = StartRoutine(PlayAnimation(), "PlayAnimation");
}

void FrameAnimator::Stop() {
  StopRoutine(animationLoop);
  animationLoop = {};
}

void FrameAnimator::ShowFrame(int index) {
  // A bad index or an empty slot leaves the previous sprite showing.
  if (!_image || index < 0 || index >= static_cast<int>(Frames.size()) || !Frames[static_cast<size_t>(index)]) return;
  _image->sprite = Frames[static_cast<size_t>(index)];
}

engine::Routine FrameAnimator::PlayAnimation() {
  // Starting one delta below zero makes the first pass come out at 0, on frame 0.
  float elapsed = -engine::Time::DeltaTime();
  for (;;) {
    elapsed += engine::Time::DeltaTime();
    // With a FrameTime of 0.1, 0.25 s gives frame 2. A FrameTime of zero or less ends the cycle at
    // once instead of dividing by it.
    const int index = FrameTime > 0 ? static_cast<int>(elapsed / FrameTime) : static_cast<int>(Frames.size());
    if (index < static_cast<int>(Frames.size())) {
      ShowFrame(index);
      co_await engine::NextFrame();
      continue;
    }
    if (!loop) {
      // Clears the handle so that IsPlaying turns false when the last frame's time is up.
      animationLoop = {};
      co_return;
    }
    elapsed = -engine::Time::DeltaTime();
    // The rest between cycles lasts at least a frame, so an empty or instant cycle cannot spin.
    if (loopDelay > 0) co_await engine::Seconds(loopDelay);
    else co_await engine::NextFrame();
    // The last sprite stays up through the rest; frame 0 returns only now.
    ShowFrame(0);
  }
}
