#pragma once

#include "engine/component.h"
#include "engine/event.h"
#include "engine/routine.h"
#include "poker/round/dealer.h"
#include "poker/round/game_interface.h"
#include "poker/round/hand.h"
#include "poker/round/hands_bet_manager.h"
#include "poker/round/hold.h"

namespace engine {
class SceneObject;
}
class GLMManager;

// The Glintmark dealer: at the maximum bet a card position of the main hand gets the round
// multiplier, created and rolled up before its card is dealt; the deal waits for it to land.
class GLMDealer : public Dealer {
public:
  // Holds a routine until the multiplier has landed.
  static engine::Routine WaitForBonusToFinishAnimating();

  engine::Routine DealHands() override;
  engine::Routine DrawHands() override;
  void DisplayDealHandEval() override;
  void DisplayDrawHandEval() override;
  bool PlayDrawCardSound() const override;
  virtual bool IsBonusEligible() const;

protected:
  // The card position that gets the deal multiplier; stored on the manager.
  virtual int ChooseBonusCard(GLMManager& manager);
  virtual void CreateDealMultiplier(GLMManager& manager, int index);

private:
  engine::Routine DisplayDealHandEvalWhenLanded();
};

// Wins the round multiplier at the maximum bet per hand.
class GLMHand : public Hands::Hand {
public:
  std::int32_t GetMultiplier(bool isBetMax) const override;
};

// Holding starts once the multiplier has landed.
class GLMHold : public Hold {
public:
  void OnStart() override;

private:
  engine::Routine StartWhenLanded();
};

// The hands button counts hands one by one; bet one walks the bet per hand, then adds the whole
// bonus bet, then starts again at 1. Open to subclasses.
class GLMHandsBetManager : public HandsBetManager {
public:
  void IncrementHandsBet() override;
  void IncrementBetPerHand() override;
};

// Asks for the bonus bet until the first hand carries one.
class GLMBetNag : public engine::Component {
public:
  engine::SceneObject* betNag = nullptr;
  engine::SceneObject* betMaxObject = nullptr;

  void OnEnable() override;
  void OnDisable() override;
  virtual void OnBetChanged();

private:
  engine::Subscription betChanged_;
};

// Shows the total bet as a bare number.
class GLMGameInterface : public GameInterface {
public:
  void SetBetCounter() override;
};
