#pragma once

#include <memory>

#include "poker/core/pack.h"
#include "poker/games/reels/spin_dealer.h"
#include "poker/games/reels/spin_states.h"
#include "poker/round/hold.h"

class MirevaleHand;

// The bonus-card reel dealer: a triggered deal spins a placeholder onto hand 0's reel 4, plays
// the reveal and puts the map's card there; during the hold every hand's fifth card can be
// exchanged for any card of the deck outside hand 0's first four.
class MirevaleDealer : public SpinDealer {
public:
  bool ShallTriggerBonus = false;
  // The cards offered for position 4, in card-index order; null outside a hold's selection.
  std::unique_ptr<Pack> SelectionPack;
  int MirevaleCardIndex = -1;

  static MirevaleDealer* _instance() { return dynamic_cast<MirevaleDealer*>(Dealer::_instance()); }

  void ResetHands() override;
  engine::Routine DealHands() override;

  engine::Routine DealMirevale(MirevaleHand& mainHand);
  // Steps position 4 through the selection by increment, wrapping, on every hand.
  void SetMirevale(int increment);
  void OnPreDrawState();
  // The position of the pack's first card of card's code; -1 (logged) when there is none.
  static int GetCardIndex(const Pack* pack, const Card* card);

private:
  MirevaleHand* MainHand() const;

  // The reveal's end event has come; its callback may outlive the reveal's routine, never the dealer.
  bool revealDone_ = false;
};

class MirevaleDeal : public SpinDealState {
public:
  void OnStart() override;

private:
  engine::Routine BeginAfterLoad();
  void BeginDeal();

  bool notReadyLogged_ = false;
};

class MirevaleHold : public Hold {
public:
  void OnStart() override;
};

class MirevaleDraw : public SpinDrawState {
public:
  void OnStart() override;
};
