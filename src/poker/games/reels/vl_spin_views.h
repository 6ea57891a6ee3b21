#pragma once

#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class Animator;
class Image;
class SceneObject;
struct Sprite;
}  // namespace engine
class PaylineRenderer;
struct PaylineWinInfo;
class State;
class VLHandMultiplierController;

// The fire of a Varnel reel hand: marks the winning line on show when it was paid with a
// multiplier, and the line views of every multiplied line when all are shown. Reads only.
class VLSpinHandFireController : public engine::Component {
public:
  // Scene data, not owned: the hand's fire effect.
  engine::SceneObject* WinIndicatorFire = nullptr;

  // Finds the line views on the same object, hides them and the fire, finds the hand's renderer.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void HideAll();
  void OnHideAllLines();
  void OnShowWinningsLine(const PaylineWinInfo& winInfo);
  // Adds the multiplied lines' animations; hides nothing and leaves the fire as it is.
  void OnShowAllWinningsLines(const std::vector<PaylineWinInfo>& winInfos);

private:
  VLHandMultiplierController* _handLineMultiplierController = nullptr;
  PaylineRenderer* _paylineRenderer = nullptr;
  engine::Subscription hideAll_, showLine_, showAll_;
};

// A picture that follows whether the line multipliers are earned; unchanged until the first
// active-status event.
class VLBonusActiveToggleImage : public engine::Component {
public:
  std::shared_ptr<const engine::Sprite> ActiveSprite, InactiveSprite;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnActiveChanged(bool active);

private:
  engine::Image* _image = nullptr;
  engine::Subscription activeChanged_;
};

// The bet reminder: plays when the whole maximum is reached, at every deal while it holds, and
// at the Idle after a round that paid a line with a multiplier.
class VLSpinBetNag : public engine::Component {
public:
  static constexpr const char* Active = "Active";
  static constexpr const char* Play = "Play";

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void SetActiveStatus(bool active);
  void OnStateBegins(State* state);
  // Some dealer hand has a paying line that was multiplied.
  static bool HasMultiplierWin();

private:
  engine::Animator* _animator = nullptr;
  bool _bonusActive = false;
  engine::Subscription activeChanged_, stateBegins_;
};

// Switches its animator on when a roll-up of at least Limit credits begins; never off, which is
// left to the animation.
class VLSpinBigWin : public engine::Component {
public:
  // Credits of the round's total win.
  int Limit = 0;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStateBegins(State* state);

private:
  engine::Animator* _animator = nullptr;
  engine::Subscription stateBegins_;
};
