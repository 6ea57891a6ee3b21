#pragma once

#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "poker/core/bet_limits.h"

// Holds the bet of every hand of a poker screen, in credits, and changes it on the bet buttons.
// Changing a bet never checks the balance (the round start does) but never passes the per-hand
// maximums. One per screen; the enabled one is _instance(). Main thread only.
class BetManager : public engine::Component, public BetLimits {
public:
  using BetChangedHandler = engine::Event<>;

  // Raised after every change of a bet; once per hand when hands change one by one.
  static inline BetChangedHandler onBetChanged;

  static constexpr const char* HandsDealtKey = "video_poker_hands_dealt";

  // Main bet per hand; empty until Initialise.
  std::vector<std::int32_t> Bets;
  // Bonus (side) bet per hand, same length.
  std::vector<std::int32_t> BonusBets;
  std::int32_t maximumBetPerHand = 5;
  // 0: the game has no bonus bet.
  std::int32_t maximumBonusBetPerHand = 0;
  // Bet max also starts the round.
  bool betMaxAutoDeals = true;
  // No bet has changed since the idle phase began.
  bool firstBetOfRound = true;
  bool Initialised = false;

  static BetManager* _instance() { return instance_; }
  static void ResetInstance() { instance_ = nullptr; }

  bool IsBetMax() const override;
  // One credit on every hand (bet max in a contest); run by the dealer after each paytable change.
  virtual void Initialise();
  virtual void BetOne();
  virtual void BetAllHands();
  // Maximum bets, then (when betMaxAutoDeals and not in a contest) the deal if the balance
  // covers them, else the out-of-coins dialog.
  virtual void BetMax();
  // Maximum bets without a deal.
  virtual void SetBetMax();
  virtual void ZeroBets();
  virtual std::int32_t GetBetForHand(int index) const;
  virtual std::int32_t GetTotalBet() const;
  virtual std::int32_t GetActiveHands() const;
  std::int32_t GetMaximumTotalBet() const override;
  // False (nothing changes) when the hand does not exist or the bonus would leave 0..maximum.
  virtual bool IncrementBonusBet(int index, std::int32_t increment);
  virtual void IncrementHandsBet();
  virtual void IncrementTenHandsBet();

  void OnEnable() override;
  void OnDisable() override;

  // False (nothing changes) when the hand does not exist or the bet would leave 0..maximum.
  bool IncrementBet(int index, std::int32_t increment);
  bool IncrementBets(std::int32_t increment);
  bool IncrementBonusBets(std::int32_t increment);
  std::int32_t GetBonusBetForHand(int index) const;
  std::int32_t GetTotalBetForHand(int index) const;
  // The balance covers the total bet plus increment.
  bool VerifyBet(std::int32_t increment) const;
  // Two neighbouring hands bet differently; without inactive hands the walk ends at a 0 bet.
  bool IsBetSplit(bool includeInactiveHands) const;
  bool HandHasMaxBet(int index) const;
  // Called when the idle phase begins.
  void IdleStateBegins();

  int MaximumBetPerHand() const override { return maximumBetPerHand; }

protected:
  // The dealer's hand count; 1 on a screen without a dealer.
  static std::int32_t NumHands();
  static bool InContest();
  static void UnlockBigBet();
  static void OpenOutOfCoins();
  static bool IsBingoCardGame();
  // Adds one to the stored hands-dealt count (a 64-bit decimal text).
  static void CountHandDealt();
  std::int32_t LastBonusBet() const;
  static bool ValidHand(const std::vector<std::int32_t>& bets, int index);

private:
  void OnBetChanged();

  static inline BetManager* instance_ = nullptr;
  engine::Subscription betChanged_;
};
