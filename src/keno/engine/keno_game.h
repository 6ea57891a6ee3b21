#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "keno/engine/keno_card.h"

class KenoCardDisplayController;
class KenoPaytable;

// The running keno game of a keno screen: its cards, the active card, the pick limits, the
// shuffled 1-80 draw bag and the 20 numbers of the current game. Published as Instance while
// enabled; every change is announced through the class-wide events, which the screen's
// components subscribe to when enabled. Keno titles derive from it and override the virtual
// operations. Main thread only.
class KenoGame : public engine::Component {
public:
  static constexpr int NumDrawnNumbers = 20;
  static constexpr int kBoardSize = 80;
  using CardList = std::vector<std::shared_ptr<KenoCard>>;

  static inline engine::Event<int> OnMultiplierUpdated;
  static inline engine::Event<const KenoPaytable*> OnPaytableLoaded;
  static inline engine::Event<KenoCard*> OnDisplayCard;
  static inline engine::Event<> OnDisplayOverview;
  static inline engine::Event<> OnPicksChanged;
  static inline engine::Event<int> OnActiveCardPicksChanged;
  static inline engine::Event<KenoCard*> OnHit;
  static inline engine::Event<bool> OnQuickPicking;

  static KenoGame* Instance() { return instance_; }
  static void ResetInstance() { instance_ = nullptr; }

  bool PickingEnabled = false;
  bool LastGameCleared = false;
  bool IsQuickPicking = false;
  // Titles set and read it; the engine does not.
  int multiplyOnBall = 1;
  // Scene settings.
  int numBoards = 1;
  int minimumPicks = 2;
  int maximumPicks = 10;
  int defaultNumQuickPicks = 6;

  int ActiveCardIndex = -1;
  CardList Cards;
  KenoCardDisplayController* cardDisplay = nullptr;
  std::array<int, NumDrawnNumbers> CurrentDrawBag{};
  std::vector<int> drawBag;
  std::int64_t bagLastFilledFrame = 0;

  KenoCard* ActiveCard() const;
  int Picks() const;
  int Hits() const;
  bool MinimumPicksAchieved() const { return Picks() >= minimumPicks; }
  bool IsPickValid() const;
  bool IsUnpickValid() const { return PickingEnabled; }
  int NumberOfBoards() const { return numBoards; }
  int MaxPicks() const { return maximumPicks; }
  int MinPicks() const { return minimumPicks; }
  int DefaultQuickPicks() const { return defaultNumQuickPicks; }
  int EnabledCards() const;
  int CurrentBet() const;
  int Winnings() const;
  int TotalWinnings() const;
  bool IsWin() const { return TotalWinnings() > 0; }
  // A free round of a title's bonus is being played.
  virtual bool IsBonusRound() const { return false; }

  // The round as its draw start decided it, for paying it before the draw shows it: what each
  // card will hit and win once every number of the game, a title's extra ones included, is
  // shown. Valid from StartDraw on; a title whose draw decides more overrides them.
  virtual int DecidedHits(const KenoCard& card) const;
  virtual int DecidedWinnings(const KenoCard& card) const;
  // Over the cards with a bet.
  int DecidedTotalWinnings() const;
  // A bonus this draw triggers, decided with it and paid with its win.
  virtual bool DecidedBonus() const { return false; }
  virtual int DecidedBonusWinnings() const { return 0; }
  // The number the draw shows last.
  int LastNumberShown() const;

  // The multiplier wins are computed with.
  virtual int Multiplier() const { return multiplier_; }
  // Stores 1 for anything below 2, then raises OnMultiplierUpdated with the stored value.
  virtual void SetMultiplier(int value);

  // Builds the cards (restoring the saved picks), places the first bets and enters Pick.
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  virtual void LoadDefaultCard(int index) { LoadCard(index); }
  // Called by the board display around a quick pick.
  virtual void OnQuickPick(bool running);
  virtual void StartPick() { FillDrawBag(); }
  // Fixes the 20 numbers of the game in CurrentDrawBag (a queued draw when there is one, else
  // from a fresh bag); multiplier back to 1.
  virtual void StartDraw();
  // Marks the number on every card with a bet and tells the board display.
  virtual void OnDraw(int number);
  virtual void OnDrawAnimationsComplete();
  // At most once per game.
  virtual void ClearLastGame();
  virtual std::string GetGameInfoBetTextFor(int betPerCard) const;

  void LoadCard(int index);
  void LoadOverview(bool skipUnloadCheck);
  void EnablePicking(bool enabled);
  void FillDrawBag();
  int DrawFromBag();
  // The developer panel's whole queue, each of its numbers taken out of the draw bag; the queue
  // keeps them. Empty without a panel.
  std::vector<int> DrawAllBag();
  bool CheckAllCardsMinPicks() const;

  // The cards of a game without a cards controller or saved picks (simulations, tests).
  CardList BuildUnsavedCards(int count);

protected:
  using DrawnNumbers = std::array<int, NumDrawnNumbers>;
  // A fresh shuffled bag and 20 numbers from it, as a draw start takes them.
  DrawnNumbers DrawFromFreshBag();
  // Draws decided ahead (a bonus's rounds): the next draw starts take them in order.
  void QueueDecidedDraws(std::vector<DrawnNumbers> draws);

private:
  bool UnloadCard();
  void OnCardPicksChanged(const KenoCard& card);
  void OnCardHit(KenoCard& card);
  void WireCard(KenoCard& card);
  bool IsChosen(int number) const;
  void RefillForRedraw();

  static inline KenoGame* instance_ = nullptr;
  int multiplier_ = 1;
  std::array<int, NumDrawnNumbers> chosen_{};
  std::vector<DrawnNumbers> decidedDraws_;
  engine::Subscription drawSubscription_, drawCompleteSubscription_;
};
