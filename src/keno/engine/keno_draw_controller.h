#pragma once

#include <array>
#include <vector>

#include "engine/animator.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/routine.h"
#include "engine/text.h"
#include "engine/tween.h"

// Presents the game's 20 drawn numbers one at a time at the player's speed, raising OnDraw per
// number and OnDrawComplete after the last and a final pause (21 pauses in all). Published as
// Instance from creation until it is destroyed. Titles derive their own draw animations.
class KenoDrawController : public engine::Component {
public:
  static inline engine::Event<int> OnDraw;
  static inline engine::Event<> OnDrawComplete;

  static KenoDrawController* Instance() { return instance_; }
  static void ResetInstance() { instance_ = nullptr; }

  // Seconds between numbers for speed index 0, 1, 2.
  std::vector<float> drawDuration{0.3f, 0.2f, 0.1f};
  bool reverseDrawTargets = false;
  bool isDrawing = false;
  // Seconds between numbers now; 0 until the panel announces the stored speed.
  float GameSpeed = 0.0f;

  void Awake() override { instance_ = this; }
  void OnDestroy() override;
  void OnEnable() override;
  void OnDisable() override { speed_.Reset(); }

  // Ignored while a presentation runs.
  virtual void BeginDraw();
  virtual void Draw(int index, int number);
  virtual engine::Routine DrawChosenLoop();
  virtual void AnimationComplete();
  virtual void ClearLastGame() {}

  void SetGameSpeedIndex(int index);

protected:
  // The presentation itself: a pause before each number and one after the last.
  engine::Routine PresentNumbers();

private:
  static inline KenoDrawController* instance_ = nullptr;
  engine::Subscription speed_;
};

// A drawn ball: flies to its place and shows the hit look when the shown card marks it.
class KenoDrawBall : public engine::Component {
public:
  engine::Text* valueText = nullptr;
  std::shared_ptr<const engine::Sprite> hitSprite;
  engine::Image* img = nullptr;

  // path in local positions of the ball's parent, start first.
  void Init(int number, std::vector<engine::Vector3> path, float duration);
  // A copy finds its own picture and label: the original's belong to the original.
  std::unique_ptr<engine::Component> Clone() const override;

private:
  engine::Tween flight_, spin_;
};

// Adds a ball per number that flies from a start position, optionally through a waypoint, to
// the draw position's target. The balls stay until the next game clears them.
class KenoBallDrawController : public KenoDrawController {
public:
  engine::RectTransform* drawBallStartPos = nullptr;
  engine::RectTransform* drawBallViaPos = nullptr;
  std::vector<engine::RectTransform*> drawBallTargetPositions;
  engine::SceneObject* ballTemplate = nullptr;
  engine::SceneObject* drawBallParent = nullptr;
  float ballDrawDuration = 0.2f;
  float delayBetweenDrawAnimationAndBallRelease = 0.2f;
  engine::Animator* drawAnimator = nullptr;
  std::vector<KenoDrawBall*> drawBallInstances;

  void BeginDraw() override;
  void Draw(int index, int number) override;
  engine::Routine DrawChosenLoop() override;
  void AnimationComplete() override;
  void ClearLastGame() override;
  // In place of the balls shown: those of an earlier draw, at rest on their targets with the hit
  // look of the board shown now. No flight, and nothing is announced.
  void ShowLandedDraw(const std::array<int, 20>& numbers);

private:
  engine::Vector3 InParentSpace(const engine::RectTransform& target) const;
  const engine::RectTransform* Target(int index) const;
  // The ball of draw position index under the ball parent, named after it, at the start
  // position's scale grown by 0.3 and kept with this game's balls; none without a template.
  KenoDrawBall* AddBall(int index);
};
