#pragma once

#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "keno/engine/keno_card.h"

class State;

// The bets of a keno screen, one per card in credits; a card at 0 is not played. Raises and
// sets them on the bet buttons' presses, on the active card or, in a multi-card overview, on the
// cards in turn. The first press of each Pick state starts over from 1. Published as Instance
// while enabled. Main thread only.
class KenoBetManager : public engine::Component {
public:
  enum class BonusBetMode { None = 0, MatchBet = 1, MatchSingleHand = 2 };

  static inline engine::Event<> OnBetChanged;
  static inline engine::Event<> OnMaxBetPressed;

  static KenoBetManager* Instance() { return instance_; }
  static void ResetInstance() { instance_ = nullptr; }

  bool Initialised = false;
  // Scene settings.
  int initialBet = 1;
  int maxBet = 8;
  int minimumCards = 1;
  int initialCards = 1;
  int betPerCardIncrement = 1;
  bool selectDisabledCardSetsInitialBet = false;
  bool betOneResetsBetAtMax = false;
  BonusBetMode bonusMode = BonusBetMode::None;
  int BonusBet = 0;
  int totalBetOnMax = 40;

  int currentCardIndex = 0;
  bool HasBetChanged = false;
  KenoCard* ActiveCard = nullptr;

  void OnEnable() override;
  void OnDisable() override;

  const std::vector<std::shared_ptr<KenoCard>>& Cards() const;
  virtual int TotalBet() const;
  int NumEnabledCards() const;
  virtual bool IsBetMax() const;

  void Initialise(const std::vector<std::shared_ptr<KenoCard>>& cards);
  void OnDisplayCard(KenoCard* card);
  void IncreaseBet() { IncreaseBet(betPerCardIncrement); }
  virtual void IncreaseBet(int increment);
  virtual void IncreaseAllBets();
  virtual void BetMax();
  virtual void MultiIncreaseBet(int increment);
  virtual void MultiMaxBet();
  void IncrementCardsBet();
  virtual void ZeroBets();
  void SetCardEnabled(KenoCard& card, bool enabled, int bet);
  void SetBonusBet();
  void OnMaxBet() { OnMaxBetPressed.Raise(); }
  // Clears the last game's marks, then raises OnBetChanged.
  virtual void OnChangeBet();

protected:
  int SumOfCardBets() const;
  int FirstCardBet() const;

private:
  void OnStateBegins(State* state);
  void IncreaseOverviewBet(int increment);

  static inline KenoBetManager* instance_ = nullptr;
  engine::Subscription stateBegins_, overview_;
};

// Adds a bonus bet that follows the first card's bet.
class KenoBetManagerWithBonusBet : public KenoBetManager {
public:
  int BonusBet = 0;

  void Start() override { BonusBet = initialBet; }
  int TotalBet() const override { return SumOfCardBets() + BonusBet; }
  bool IsBetMax() const override;
  void OnChangeBet() override;
};
