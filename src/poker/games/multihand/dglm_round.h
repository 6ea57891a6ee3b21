#pragma once

#include "engine/routine.h"
#include "poker/games/multihand/glm_round.h"
#include "poker/round/deal.h"
#include "poker/round/rollup.h"

// The double game's dealer: the deal multiplier as in the single game, a draw multiplier on the
// main hand's draw at a bonus bet of 2, and the dealt top award's rules.
class DGLMDealer : public GLMDealer {
public:
  // The coming deal gives the main hand the top award.
  bool isDealtTopAward = false;

  engine::Routine DealHands() override;
  engine::Routine DrawHands() override;
  void HandleDealtTopAward() override;
  bool IsBonusEligible() const override;
  bool IsDrawBonusEligible() const;
  // Evaluates the five cards the deal is about to give the main hand.
  bool PeekMainHandEvalIsTopAward() const;
  engine::Routine DrawDGLMHand(Hands::Hand* hand);
  engine::Routine RevealDrawMultiplier(int cardIndex);

protected:
  int ChooseBonusCard(GLMManager& manager) override;
  void CreateDealMultiplier(GLMManager& manager, int index) override;

private:
  // Chooses the draw multiplier's card and value ahead of a decided draw, so the hands are priced
  // with it; the reveal shows it on its card.
  void DecideDrawMultiplier();
  engine::Routine WaitForDrawMultiAndContinueDealtTopAward();
  void EvaluateBetHands(int first);
  void BeginSkippedRollup();

  int decidedDrawPosition_ = -1;
  int decidedDrawMultiplier_ = 1;
};

class DGLMDeal : public States::Deal {
public:
  void OnStart() override;
};

class DGLMRollup : public States::Rollup {
public:
  void CompleteState() override;
};
