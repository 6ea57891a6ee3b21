#pragma once

#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/routine.h"
#include "engine/sprite.h"

namespace engine {
class Image;
}

// Plays a sprite-frame animation on its object's image, one frame every `FrameTime` seconds.
// Without `loop` it shows each frame once and stops; with it, it rests `loopDelay` seconds on
// frame 0 between cycles.
class FrameAnimator : public engine::Component {
public:
  bool enablingStartsAnimator = false;
  bool loop = false;
  float loopDelay = 0;
  std::vector<std::shared_ptr<const engine::Sprite>> Frames;
  float FrameTime = 0.041f;

  bool IsPlaying() const { return animationLoop.Running(); }
  float Length() const { return FrameTime * static_cast<float>(Frames.size()); }
  void Stop();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs<FrameAnimator>(); }

protected:
  virtual engine::Routine PlayAnimation();
  void ShowFrame(int index);

  engine::Image* _image = nullptr;
  engine::RoutineHandle animationLoop;
};
