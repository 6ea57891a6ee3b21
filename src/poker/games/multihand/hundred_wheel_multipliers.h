#pragma once

#include <memory>
#include <vector>

#include "engine/animator.h"
#include "engine/component.h"
#include "engine/ease.h"
#include "engine/event.h"
#include "engine/routine.h"
#include "engine/sprite.h"

class HundredWheelController;

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

// A badge's sparkle: its animation calls OnAnimationCompleteExternal at its end, which raises
// OnAnimationComplete once and drops every handler.
class HundredWheelSparkleAnimation : public engine::Component, public engine::AnimationEventReceiver {
public:
  engine::Event<> OnAnimationComplete;

  void OnAnimationCompleteExternal();
  void OnAnimationEvent(const std::string& function, const std::string& argument) override;

private:
  std::vector<engine::Subscription> handlers_;
  friend class HundredWheelHandMultipliers;
};

// One badge per row of ten hands showing how many of the row's hands won the bonus. A display:
// the spins count every marked hand, whatever row it is in.
class HundredWheelHandMultipliers : public engine::Component {
public:
  using SpritePtr = std::shared_ptr<const engine::Sprite>;

  std::vector<engine::Image*> multipliers;
  std::vector<HundredWheelSparkleAnimation*> sparkleAnimations;
  // By multiplier - 1, 1x to 10x.
  std::vector<SpritePtr> activeImages, inactiveImages;
  bool multipliersAreActive = true;
  std::vector<int> ShowingMultipliers;
  bool isAnimatingSparkles = false;

  void Awake() override;
  void Start() override;

  void Clear();
  // Recounts every full row of the dealer's hands.
  void UpdateMultipliers();
  void UpdateMultipliersDisplay();
  void DeactivateMultipliers();
  // Ends when the first sparkle ends; at once when no badge shows.
  engine::Routine PlaySparkleAnimations();
  // The sprite a badge shows for count (1..10); null outside.
  SpritePtr SpriteFor(int count, bool active) const;

private:
  void Wire();
};

// Flies copies of the shown badges along a curve into the wheel's centre.
class HundredWheelMultipliersAnimator : public engine::Component {
public:
  float multiplierSpeed = 200;
  float multiplierDipFromWheelCenter = 400;
  float scaleIncrease = 2;
  engine::EaseCurve growAnimationCurve;

  static constexpr int kPointsPerSegment = 10;
  static constexpr int kPoolCapacity = 10;
  static constexpr int kPoolMaximum = 10000;

  void Awake() override;
  // Ends when every flying copy has arrived; the badges then show their inactive sprites.
  engine::Routine AnimateFromHandsToWheel(HundredWheelHandMultipliers* hands, HundredWheelController* stage);
  int PooledCount() const { return static_cast<int>(pool_.size()); }
  int FlyingCount() const { return flying_; }

private:
  engine::Image* Take();
  void Return(engine::Image* image);

  std::vector<engine::Image*> pool_;
  int created_ = 0;
  int flying_ = 0;
};
