#pragma once

#include "engine/event.h"
#include "keno/engine/multi_keno_game.h"

// The game of the eight-card and star four-card titles: a quick pick clears the last game as it
// starts and as it ends, the clear also empties the card rows of the pay list, and while every
// card has a bet the pays come from the table the configuration switched to.
class EightCardKenoGame : public MultiKenoGame {
public:
  // Every card of the running multi-card game has a bet above 0.
  static bool AllCardsHaveBet();

  void OnEnable() override;
  void OnDisable() override;
  void OnQuickPick(bool running) override;
  // The engine's clear acts once a game; the card rows are emptied on every call.
  void ClearLastGame() override;

private:
  // Every pay list rebuilds its rows from the table now in force.
  void OnPaytableUpdated();

  engine::Subscription paytableChanged_;
};

// The same clearing rules for the titles on the plain four- and eight-card pay list, with one
// table throughout.
class FourAndEightCardKenoGame : public MultiKenoGame {
public:
  void OnQuickPick(bool running) override;
  void ClearLastGame() override;
};
