#pragma once

#include <vector>

#include "engine/event.h"
#include "keno/engine/keno_draw_controller.h"

namespace engine {
class Animator;
class RectTransform;
class SceneObject;
}  // namespace engine

// The extra-ball title's draw: the 20 numbers, then in a game with the extra ball the sequence
// that flies each card's ball onto the board. The rollup comes a fixed 12 seconds after the
// sequence starts, whatever its progress.
class KenoOndrithDrawController : public KenoBallDrawController {
public:
  static constexpr float kSequenceSeconds = 12.0f;

  // (number, card index): one card's extra ball landed.
  static inline engine::Event<int, int> OnOndrithDraw;

  static KenoOndrithDrawController* Instance() {
    return dynamic_cast<KenoOndrithDrawController*>(KenoDrawController::Instance());
  }

  // Scene data; each optional, a missing one skips its part of the show.
  engine::RectTransform* OndrithImage = nullptr;
  engine::RectTransform* SparkleOndrith = nullptr;
  engine::SceneObject* SparkleOndrithLogo = nullptr;
  engine::RectTransform* OndrithStartPosition = nullptr;
  engine::Animator* logoAnimation = nullptr;
  std::vector<engine::RectTransform*> objectsToShake;
  // Found on SparkleOndrith at start.
  engine::Animator* ondrithAnimator = nullptr;

  void Start() override;
  engine::Routine DrawChosenLoop() override;
  virtual void OndrithDraw(int number, int cardIndex);

private:
  engine::Routine OndrithSequence();
  engine::Routine OndrithForCard(int cardIndex);
  void SetMoving(bool moving) const;
  void LockControls() const;
  engine::RoutineHandle sequence_;
};
