#pragma once

#include "tutorials/cardavel_tutorial.h"

namespace engine {
class RectTransform;
}

// The round-multiplier variant of the single-hand tutorial: after the four aces the player
// presses the overlay's bet max, the game's multiplier display is lifted into the overlay, a 2x
// is forced onto the first card and the three jacks are paid twice. Its amounts are fixed.
class GLMTutorial : public CardavelTutorial {
public:
  static constexpr int Multiplier = 2;
  static constexpr std::int32_t FirstWinShown = 25;
  static constexpr std::int64_t FirstWinCoins = 125;
  static constexpr std::int32_t BetMaxCharge = 6;
  static constexpr std::int64_t CoinsPerCreditShown = 5;

  // Scene data, not owned.
  engine::SceneObject* betMaxArrow = nullptr;
  // The overlay's own bet-max button, bound to BetMaxPressed.
  engine::Button* betMaxButton = nullptr;
  engine::RectTransform* glmMultiplierObjectTutorialParent = nullptr;
  // The game's multiplier display; the game's multiplier manager's when the scene sets none.
  engine::RectTransform* glmMultiplierObject = nullptr;
  engine::RectTransform* glmMultiplierParent = nullptr;
  int glmMultiplierIndex = 0;

  void StartTutorial() override;
  void DrawStep2() override;
  void DealStep3() override;
  void DrawStep3() override;
  void CompleteTutorial() override;

  // Acts once a run: a second press takes nothing and deals nothing.
  void BetMaxPressed();
  void ResetHand();

private:
  engine::Routine SetMultiplierObjectPosition();
  engine::Routine DealAfterMultiplier();
  void LiftMultiplierDisplay();
  void ReturnMultiplierDisplay();

  bool betMaxTaken_ = false;
  bool lifted_ = false;
};
