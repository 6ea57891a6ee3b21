#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "poker/core/card.h"
#include "poker/core/eval_type.h"
#include "poker/core/pack.h"

class HandInterface;

namespace Hands {

// One on-screen five-card hand: its cards, its own pack, its evaluation and win. The display is
// the HandInterface on the same object. A dealt card belongs to its slot until it goes back to
// this hand's pack; slots hold shared card objects, never copies. Main thread only.
class Hand : public engine::Component {
public:
  using OnEvalStartHandler = engine::Event<>;
  using OnEvalCompleteHandler = engine::Event<Hand*, EvalType>;

  static constexpr int kCardCount = 5;

  // Position among the dealer's hands; 0 is the main hand.
  std::int32_t Index = 0;
  // Absent until the first reset or SetNewPack.
  std::unique_ptr<::Pack> Pack;
  // A slot is empty (null) between a return to the pack and the next deal; at creation each
  // slot holds a placeholder that never enters a pack.
  std::vector<CardPtr> Cards;
  EvalType Eval = EvalType::None;
  // The display on the same object, found at creation; may be null.
  HandInterface* Interface = nullptr;
  // Raised when an evaluation is applied, before anything changes.
  OnEvalStartHandler OnHandEvalStart;
  // Raised after every applied evaluation, None included.
  OnEvalCompleteHandler OnHandEvalComplete;
  // Declared for subscribers of other game families; nothing here raises it.
  OnEvalCompleteHandler OnHandEvalCompleteWithNone;
  // The next reset replaces the pack before shuffling.
  bool ResetPackOnReset = false;

  Hand();

  // In credits.
  virtual std::int32_t Win() const { return win_; }
  virtual void SetWin(std::int32_t win) { win_ = win; }
  // Creation step: finds the display.
  void Awake() override;
  virtual void Initialise(std::int32_t index);
  // Tints the display; this is not the component's own enabled flag (Component::SetEnabled).
  virtual void SetEnabled(bool enable);
  // Returns the slot's card to the pack, then deals the pack's first card into it and shows its
  // face. Null (slot left empty) when the pack has no card.
  virtual CardPtr DealCard(int index, bool playAudio);
  // As DealCard, but takes the pack's card with the same code as card.
  virtual CardPtr DealSpecificCard(int index, const Card& card, bool playAudio);
  // Returns every card to the pack (replacing the pack when ResetPackOnReset), shuffles,
  // clears the evaluation and win and resets the display.
  virtual void Reset();
  virtual void ReturnAllCardsToPack();
  // A dealt card goes back to the end of the pack, unheld; a placeholder stays.
  virtual void ReturnCardToPack(int index);
  virtual void HoldCard(int index, bool held);
  // Unheld slots show the card back; the cards stay until the draw replaces them.
  virtual void ResetUnheldCards();
  virtual void BetChanged(std::int32_t bet, bool splitBet);
  virtual EvalType GetEval() const;
  // The category the hand ends the round on and the cards that make it, which achievements
  // and the top-award count read.
  virtual EvalType FinalEval() const { return Eval; }
  virtual std::vector<CardPtr> FinalCards() const { return Cards; }
  virtual void OnEvaluate(EvalType eval);
  // Prices the hand at bet credits, shows the label and raises the evaluation events.
  virtual void OnEvaluate(EvalType eval, std::int32_t bet);
  virtual void OnNewGame();
  virtual void CheckCardSprites();
  virtual std::int32_t GetMultiplier(bool isBetMax) const;

  void OnEnable() override;
  void OnDisable() override;

  // The bet manager's bet for this hand; 0 without a bet manager.
  std::int32_t Bet() const;
  // A new pack, with the joker when the active paytable has one.
  void SetNewPack();
  void SetNewPack(bool useJoker);
  void CreatePack();
  // Deals the matching card without showing it or playing a sound.
  virtual CardPtr DealSpecificCardInBackground(int index, const Card& card);
  // As DealCard, without showing the card or playing a sound; RevealCard shows it later.
  virtual CardPtr DealCardInBackground(int index);
  // Shows the face of a card dealt in the background.
  virtual void RevealCard(int index, bool playAudio);
  // Evaluates and prices the cards as OnEvaluate does, without showing the result or raising
  // the evaluation events.
  virtual void PriceQuietly();
  int CountHeld() const;
  // The slots' codes in order; -1 for an empty slot.
  std::vector<int> GetCardInts() const;
  void Evaluate();
  // The seasonal card-back setting changed (its value is not needed).
  void OnNewGame(bool seasonalCardBacks);

protected:
  // What the result pays at this bet per hand, multiplier included.
  virtual std::int32_t WinFor(EvalType eval, std::int32_t bet) const;

private:
  bool ValidSlot(int index) const;
  CardPtr PlaceCard(int index, CardPtr card, bool showFace, bool playAudio);
  static void PlayDealSound();
  void SubscribeToSettings();

  std::int32_t win_ = 0;
  engine::Subscription seasonalCardBacks_;
};

}  // namespace Hands
