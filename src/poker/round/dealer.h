#pragma once

#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/routine.h"
#include "poker/core/card.h"

namespace engine {
class Text;
}
namespace Hands {
class Hand;
}
class Paytable;

// Owns the poker screen's hands and plays the card-by-card deal and draw of a round; ends the
// deal and draw phases by moving the state machine on. Every game family derives its dealer
// from this one. Main thread only; the deal and draw are routines stepped once a frame.
class Dealer : public engine::Component {
public:
  // Scene data: hand 0 is the main hand, the others mirror its deal. Not owned.
  std::vector<Hands::Hand*> hands;
  // The main hand's category after the deal and after the draw; optional, not owned.
  engine::Text* dealHandLabel = nullptr;
  engine::Text* drawHandLabel = nullptr;
  // The player asked to finish the current deal or draw at once; cleared when the phase ends.
  bool instantDeal = false;
  engine::RoutineHandle ActiveGameRoutine;
  std::int32_t HandsDrawn = 0;
  // Card positions passed so far in the hand being drawn, held positions included.
  std::int32_t HandCardsDrawn = 0;

  // Cleared when the dealer it names is destroyed, however that happens.
  ~Dealer() override;

  static Dealer* _instance() { return instance_; }
  static void ResetInstance() { instance_ = nullptr; }

  // In credits.
  virtual std::int32_t TotalWin() const;
  virtual std::int32_t NumHands() const;
  virtual std::int32_t HandsBet() const;
  // Creation step: publishes the instance.
  void Awake() override;
  // Start step: SetupHands, then SetupBetsAfterLoaded.
  void Start() override;
  virtual engine::Routine SetupBetsAfterLoaded();
  void OnEnable() override;
  void OnDisable() override;
  virtual void OnPaytableChanged(Paytable* paytable);
  virtual void SetupHands();
  virtual void ResetHands();
  virtual void DealInstantly();
  virtual engine::Routine DealHands();
  virtual void OnDealHandComplete();
  virtual void CopyMainHandDealToOtherHands(bool hidden, bool playAudio);
  virtual void DrawInstantly();
  virtual engine::Routine DrawHands();
  virtual engine::Routine DrawHand(Hands::Hand* hand);
  virtual void OnHandDrawn(Hands::Hand* hand);
  virtual engine::Routine OnDrawComplete();
  virtual void DisplayDealHandEval();
  virtual void DisplayDrawHandEval();
  virtual void HandleDealtTopAward();
  virtual void StateComplete();
  // Sums frame times until they reach the card interval x multiplier; the interval is read
  // every frame, and the wait ends on the frame instantDeal is set.
  virtual engine::Routine TimeUntilNextCard(float timeBetweenMultiplier);
  virtual void HoldCard(int index, bool held);
  virtual void BetChanged();
  virtual engine::Routine WaitForDrawToComplete();
  virtual engine::Routine DrawStartDelay();
  virtual engine::Routine AfterDealWait();
  virtual engine::Routine WaitForDealToComplete();
  virtual engine::Routine WaitForHandDraw();
  virtual bool PlayDrawCardSound() const;
  virtual void TrackHandsDealt();
  // A screen of several hands deals every hand's draw out of sight and stores the round's whole
  // win before the first card shows, so a reveal cut short by a kill or an exit has paid it.
  virtual bool DecidesDrawBeforeReveal() const;
  // The cards a hand's draw must bring, in order; the pack fills the rest.
  virtual std::vector<CardPtr> PicksForDraw(const Hands::Hand& hand) const;
  // Whether the draw leaves the card at this position of the hand in place.
  virtual bool KeepsCardOnDraw(const Hands::Hand& hand, int position) const;

  // Called by the deal state: starts the deal routine and counts the hand for the game.
  void Deal();
  void Draw();
  void SetupBets();
  void ClearHandEvalDisplay();
  int GetCardsToDraw() const;
  void DenomChanged(int denom);
  // Marks the main hand's win on the pay grid.
  void RollupComplete();

  std::vector<Hands::Hand*> ActiveHands() const;
  // Seconds between cards: the panel's speed setting; 0 without a panel.
  float TimeBetweenCards() const;
  bool PickAvailable() const;

protected:
  // Every draw routine starts with BeginDraw and ends with EndDraw. While the draw is decided,
  // its cards are already in the hands and the routine only reveals them.
  void BeginDraw();
  void EndDraw();
  bool DrawDecided() const { return drawDecided_; }
  // Deals every bet hand's draw out of sight and prices each hand.
  virtual void DealDrawOutOfSight();
  // The next picked card, or the pack's next card, into the hand at this position.
  CardPtr DrawCardInto(Hands::Hand& hand, int position, const std::vector<CardPtr>& picked,
                       std::size_t& nextPick, bool hidden);
  // The fixed card for this position when there is one, else the pack's next card.
  void DealCardAt(Hands::Hand& hand, int position, const std::vector<CardPtr>& fixed);
  // Prices the dealt main hand; true when it is the top award, which then ends the deal.
  bool EndDealOnTopAward(const Hands::Hand& main);
  // Once the deal's cards are out: the main hand is priced and, short of a top award, the other
  // hands take the deal unseen and the phase ends.
  engine::Routine FinishDeal(Hands::Hand& main);

  bool _isDrawingHand = false;

private:
  // Deals the hidden draw of every hand that is bet, prices each hand and pays the round.
  void DecideDraw();
  // Settles what else the round pays once its hands are priced, before it is paid.
  virtual void OnDrawDecided() {}

  static inline Dealer* instance_ = nullptr;
  bool drawDecided_ = false;
  engine::Subscription betChanged_;
  engine::Subscription paytableChanged_;
  engine::Subscription denomChanged_;
};
