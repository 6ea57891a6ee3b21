#pragma once

#include <vector>

#include "engine/event.h"
#include "keno/games/eight_card_keno_game.h"

class OndrithCard;

// The extra-ball title's game: in 106 of 1000 games (or when the developer panel forces it) the
// draw ends with the extra-ball sequence, which gives every card one of its missed picks; a card
// with a bet is marked and paid for it.
class KenoOndrithGame : public EightCardKenoGame {
public:
  // Out of 1000 games.
  static constexpr int kOndrithChance = 106;
  static constexpr int kOndrithRollRange = 1000;

  static KenoOndrithGame* Instance() { return dynamic_cast<KenoOndrithGame*>(KenoGame::Instance()); }

  // This game's draw ends with the extra ball; cleared by the draw controller after the sequence.
  bool ondrithActivated = false;
  // Asked for by the developer panel; the next draw start takes it.
  bool forceOndrith = false;

  void OnEnable() override;
  void OnDisable() override;
  // Rolls for the extra ball (always, forced or not), then the star draw, then, in a game with
  // the extra ball, each card's extra number: the sequence only shows them.
  void StartDraw() override;
  // With the extra ball's hit on a card with a bet.
  int DecidedHits(const KenoCard& card) const override;
  // The extra number the card gets in this game; 0 for none.
  int OndrithNumberOf(int cardIndex) const;
  void ClearLastGame() override;
  // The extra ball number of card cardIndex landed: marked on that card when it has a bet.
  virtual void OnOndrithDraw(int number, int cardIndex);

  // None when the index is off the cards or the card is a plain one.
  OndrithCard* OndrithCardAt(int index) const;
  bool AnyCardHasOndrith() const;

private:
  // Card by card, in the sequence's order: one of the picks the card's board will not have
  // drawn, chosen at random.
  void DecideOndrithNumbers();

  engine::Subscription ondrithDraw_;
  std::vector<int> ondrithNumbers_;
};
