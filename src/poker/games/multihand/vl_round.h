#pragma once

#include <cstdint>

#include "poker/round/hand.h"
#include "poker/round/hands_bet_manager.h"
#include "poker/round/idle.h"

class VLMultiplierQueue;

// A hand whose win is multiplied by the multiplier in force on its queue, at the whole maximum
// bet only: a hand left alone at its own maximum would otherwise be paid the same multiplier
// round after round while its queue stands still.
class VLHand : public Hands::Hand {
public:
  void Awake() override;
  std::int32_t GetMultiplier(bool isBetMax) const override;

  VLMultiplierQueue* MultiplierQueue() const { return queue_; }
  void SetMultiplierQueue(VLMultiplierQueue* queue) { queue_ = queue; }

private:
  VLMultiplierQueue* queue_ = nullptr;
};

// Every initialisation puts every hand at the maximum bet and bonus bet, without dealing; the
// player may lower it afterwards.
class VLHandBetManager : public HandsBetManager {
public:
  void Initialise() override;
  void SetBetMax() override;
};

// The Varnel screens' Idle state; the controllers know it as an Idle.
class VLIdle : public Idle {};
