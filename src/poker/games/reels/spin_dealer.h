#pragma once

#include "poker/round/dealer.h"

class SpinHand;

// The reel games' dealer: deals and draws as reel spins, waits frame by frame until every reel
// has stopped, pays each hand's lines after the draw and handles a dealt top award.
class SpinDealer : public Dealer {
public:
  // No pause between the cards of a deal or of a hand's draw: a hand's reels start together.
  bool ReelsStartAtSameTime = true;
  // True until the first deal after construction or a paytable change begins.
  bool IsFirstIdleState = true;
  // A reel bet button was pressed; cleared by a paytable change.
  bool IsFirstBetPressed = false;

  // The registered dealer when it is a reel dealer, else null.
  static SpinDealer* _instance() { return dynamic_cast<SpinDealer*>(Dealer::_instance()); }

  bool ShouldHidePaylinesForInitialState() const { return !IsFirstBetPressed && IsFirstIdleState; }
  bool InstantSpin() const;

  std::int32_t HandsBet() const override;
  void OnPaytableChanged(Paytable* paytable) override;
  void DealInstantly() override;
  engine::Routine DealHands() override;
  void DrawInstantly() override;
  void OnHandDrawn(Hands::Hand* hand) override;
  engine::Routine OnDrawComplete() override;
  void HandleDealtTopAward() override;
  engine::Routine TimeUntilNextCard(float timeBetweenMultiplier) override;
  void BetChanged() override;
  engine::Routine WaitForDrawToComplete() override;
  engine::Routine WaitForDealToComplete() override;
  engine::Routine WaitForHandDraw() override;
  // Every draw is dealt and paid before its reels spin, so a kill during the spin or a win
  // presentation finds the round's win stored.
  bool DecidesDrawBeforeReveal() const override { return true; }

protected:
  void StopAllSpinning();
  // A dealt top award: every hand shows the main hand's deal, still, with every card held.
  void HoldTheDealOnEveryHand();
  void EvaluateDealtTopAwardOnBetHands();
  // Pays the round without counting the win up.
  static void BeginRollupWithoutCountUp();

private:
  bool AnyReelSpinning() const;
};
