#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/routine.h"
#include "engine/sprite.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

// Flips an image between two pictures: the first for _flashTimeOne, the second for _flashTimeTwo.
// Enabling it does not start the flashing; disabling it stops it on the main picture.
class GLMSpinMultiplierFlash : public engine::Component {
public:
  std::shared_ptr<const engine::Sprite> mainSprite, alternativeSprite;

  void Awake() override;
  void OnDisable() override;
  // A copy does not share the original's running flash.
  std::unique_ptr<Component> Clone() const override;

  // The pictures and durations of this instance; the next flash starts on the alternative.
  void SetVariables(std::shared_ptr<const engine::Sprite> sprite, std::shared_ptr<const engine::Sprite> alternative,
                    float newFlashTimeOne, float newFlashTimeTwo);
  void StartFlash();
  void StopFlash();

  float FlashTimeOne() const { return _flashTimeOne; }
  float FlashTimeTwo() const { return _flashTimeTwo; }

private:
  engine::Routine Flash();
  void Show(const std::shared_ptr<const engine::Sprite>& sprite);

  bool _reverse = false;
  engine::Image* _multiplierImage = nullptr;
  engine::RoutineHandle _flashRoutine;
  float _flashTimeOne = 1.0f;
  float _flashTimeTwo = 0.1f;
};

// A decoration that blinks its black image every half second while enabled.
class FlashObject : public engine::Component {
public:
  engine::Image* blackImage = nullptr;

  void OnEnable() override;
  void OnDisable() override;
  std::unique_ptr<Component> Clone() const override;

private:
  engine::Routine Blink();
  engine::RoutineHandle flashRoutine;
};

// The Glintmark reel game's bonus animation: in a bonus round's Hold state the logo animates,
// its multiplier images are stepped through while the roll-up clip plays, the stepping lands on
// the won multiplier, and three seconds later the bonus ends (the reel object goes, the cards
// unmask). Holding waits for IsAnimating to turn false. One per screen.
class GLMSpinBonusAnimationManager : public engine::Component {
public:
  using SpritePtr = std::shared_ptr<const engine::Sprite>;
  static inline int _mainBonusBackgroundReelIndex = 0;

  // By multiplier index (1, 2, 3, 4, 5, 8, 10 to 0..6).
  std::vector<SpritePtr> _multiplierSprites, _alternativeMultiplierSprites;
  // The logo's images for 2, 3, 4, 5, 8, 10, each with a GLMSpinMultiplierFlash.
  std::vector<engine::Image*> _multiplierImages;
  engine::SceneObject* logoAnimation = nullptr;
  engine::SceneObject* logo = nullptr;
  const engine::SceneObject* multiplierTemplate = nullptr;
  // One parent per reel of the main hand.
  std::vector<engine::SceneObject*> multiplierSpawnPositions;
  engine::SceneObject* gameStats = nullptr;
  engine::Image* multiplierStat = nullptr;

  static GLMSpinBonusAnimationManager* Instance() { return instance_; }
  static bool IsAnimating() { return _animating; }
  static void ResetForTests();

  void Awake() override;
  void OnDestroy() override;
  void OnEnable() override;
  void OnDisable() override;

  static void PlayBonusAnimation();
  static void OnAnimationEnd();
  void EnterDealState();
  void EnterRollUpState();
  void PlayLogoAnimation(bool state);
  void SetPreviousGameStats(bool state);
  void ResetMultiplierFlash();
  void GreyOutAllMultiplierImages();
  void CreateMultiplierOnReel(int reelIndex);
  // The landing phase's wait per step: half the landing clip spread over the steps.
  float ReturnWaitTime(int multiplier) const;
  engine::Routine LogoMultiplierAnimation(int iterations, float timeBetweenImages);
  engine::Routine DisplayBonusForSeconds(float seconds, std::function<void()> callBack);

  engine::SceneObject* ReelMultiplierObject() const { return _reelMultiplierObject; }

private:
  void Highlight(std::size_t index);

  static inline GLMSpinBonusAnimationManager* instance_ = nullptr;
  static inline bool _animating = false;
  engine::SceneObject* _reelMultiplierObject = nullptr;
  engine::Subscription bonusStart_, bonusEnd_;
};
