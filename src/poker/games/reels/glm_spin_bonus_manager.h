#pragma once

#include <array>
#include <memory>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/sprite.h"

// The round multiplier of the Glintmark reel game: drawn at the start of each deal; above 1 the
// round is a bonus round whose masked cards form a banner with its main segment on one reel.
// One per screen; its static state is reset by ResetForTests.
class GLMSpinBonusManager : public engine::Component {
public:
  using OnBonusStartHandler = engine::Event<>;
  using OnBonusEndHandler = engine::Event<>;
  static inline OnBonusStartHandler OnBonusStart;
  static inline OnBonusEndHandler OnBonusEnd;
  static constexpr std::array<int, 7> Multipliers{1, 2, 3, 4, 5, 8, 10};

  // Before the main reel, the main reel, after it.
  std::array<std::shared_ptr<const engine::Sprite>, 3> bonusSegmentSprites{};

  static GLMSpinBonusManager* Instance() { return instance_; }
  static int CurrentMultiplier() { return _currentMultiplier; }
  // Warns, but stores, a value that is not one of Multipliers.
  static void SetCurrentMultiplier(int multiplier);
  static bool BonusActive() { return _currentMultiplier > 1; }
  static int ActiveBonusSpriteIndex() { return _activeBonusSpriteIndex; }
  static void ResetForTests();

  void Awake() override;
  void OnDestroy() override;

  // The deal's first step: the weighted draw (or a forced pick), then the banner's main reel.
  void SetMultiplier();
  void EnterDealState();
  void EnterRollUpState();
  // 1, 2, 3, 4, 5, 8, 10 to 0..6; anything else logs an error and gives 0.
  static int ConvertMultiplierToIndex(int multiplier);
  static int ReturnCurrentMultiplierAsIndex() { return ConvertMultiplierToIndex(_currentMultiplier); }
  std::shared_ptr<const engine::Sprite> ReturnBonusSprite(int reelIndex) const;
  static bool IsMainBonusSegment(int index) { return index == _activeBonusSpriteIndex; }

private:
  static inline GLMSpinBonusManager* instance_ = nullptr;
  static inline int _activeBonusSpriteIndex = 0;
  static inline int _currentMultiplier = 1;
};
