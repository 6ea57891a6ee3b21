#pragma once

#include <cstdint>

#include "poker/round/bet_manager.h"

// The bet manager of games where the player picks how many hands to play (counted from hand 0)
// and one bet per hand.
class HandsBetManager : public BetManager {
public:
  std::int32_t BetPerHand = 1;
  std::int32_t BonusBetPerHand = 0;
  // Hands in play.
  std::int32_t HandsBet = 1;

  // The bet manager instance when it is one of these, else null.
  static HandsBetManager* _instance();

  void Initialise() override;
  // Every hand at the maximum, then the deal unless in a contest (the idle state checks the
  // balance itself).
  void BetMax() override;
  void ZeroBets() override;
  // The hands button.
  void IncrementHandsBet() override;
  // The ten-hands button.
  void IncrementTenHandsBet() override;
  // The bet-per-hand button: first brings every hand into play.
  virtual void IncrementBetPerHand();

  // Rebuilds both arrays from the per-hand values; one change event.
  void UpdateBets();
  void ResetBets();
  std::int32_t TotalBetPerHand() const { return BetPerHand + BonusBetPerHand; }

private:
  void PlayHandsClip() const;
  void PlayBetClip(std::int32_t bet) const;
};
