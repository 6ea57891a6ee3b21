#pragma once

#include <cstdint>
#include <vector>

#include "poker/round/dealer.h"
#include "poker/round/hand.h"

// A wheel poker hand: its paytable win and, at the maximum bet, its wheel prize of the round.
class PellmireHand : public Hands::Hand {
public:
  // The paytable win, as the base evaluation sets it.
  std::int32_t baseWin = 0;
  // The wheel prize of this round; counted only at the maximum bet.
  std::int32_t BonusWinnings = 0;

  std::int32_t Win() const override;
  void SetWin(std::int32_t win) override;
  // The base reset, and the round's prize cleared.
  void Reset() override;
};

// The wheel poker dealer: deals the tutorial's fixed cards, and draws the hands one after the
// other, each card after one card interval; a hand with four of a kind at the maximum bet holds
// the draw until its wheel spin has ended.
class PellmireDealer : public Dealer {
public:
  // The live dealer when it is a wheel poker dealer.
  static PellmireDealer* _instance() { return dynamic_cast<PellmireDealer*>(Dealer::_instance()); }

  // In credits: the hands' wins and the prizes already drawn for their spins.
  std::int32_t TotalWin() const override;
  engine::Routine DealHands() override;
  engine::Routine DrawHands() override;
  void DisplayDealHandEval() override;
  // The tutorial's fixed draw cards while it runs, else the base's.
  std::vector<CardPtr> PicksForDraw(const Hands::Hand& hand) const override;

  // Hand index's wheel prize of this round.
  void SetWheelWins(int index, std::int32_t win);
  bool DoesHandTriggerBonus(const Hands::Hand& hand) const;

private:
  // The spins' prizes are drawn with the draw's cards, so they are paid with the hands.
  void OnDrawDecided() override;
  std::vector<CardPtr> DealCards() const;
  engine::Routine DrawOneHand(Hands::Hand& hand);
};
