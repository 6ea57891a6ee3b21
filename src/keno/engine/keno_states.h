#pragma once

#include <optional>

#include "economy/xp_manager.h"
#include "engine/routine.h"
#include "keno/engine/keno_progressives.h"
#include "poker/round/state.h"

// The keno round on the shared state machine: Pick (marks and bets), Draw (20 numbers shown
// one by one), Rollup (the win paid and counted up), then Pick again. Only Pick can hold the
// round back: it refuses to end without a bet the balance covers.
class State::Pick : public State {
public:
  void OnStart() override;
  // Takes the bet when it agrees, as the round's stake in play until the draw stores the round;
  // an uncovered bet opens the out-of-coins dialog and stops autoplay.
  bool OnStop() override;
};

class State::Draw : public State {
public:
  // Fixes the game's numbers and stores the whole round before any of it shows (a free round of
  // a bonus was stored with the game that triggered it), then starts the draw's presentation.
  void OnStart() override;
};

class State::Rollup : public State {
public:
  // What a round stored when its draw began, for the roll-up to show.
  struct Payout {
    // The win in credits, a bonus the round triggered included.
    int win = 0;
    XPManager::Gain experience;
    std::optional<KenoProgressives::KenoJackpot> jackpot;
  };

  // Shows the round its draw stored: the experience and a level reached, then the count-up of
  // the win; the count-up, or one frame without a win, leads back to Pick.
  void OnStart() override;
  bool OnStop() override;

  // Stores the round as its draw decided it, in one transaction: the stake settled, the win
  // (with a bonus it triggers), the experience with a level reached and its coins, the hand won
  // and a keno jackpot. Once per round; the roll-up then only shows it.
  void PayRound();
  // The screen's roll-up state pays the round; nothing on a screen without one.
  static void PayRoundOnScreen();
  // The stored round not yet shown; none before the draw or after the roll-up began.
  const Payout* Paid() const { return payout_ ? &*payout_ : nullptr; }

  // xp for a game: the denomination in hundreds (at least 1) times card 0's bet.
  static int ExperienceFor(int denom, int firstCardBet);

protected:
  // The stored round, taken by the roll-up that shows it.
  Payout TakePayout();

private:
  engine::Routine NextStateAtEndOfFrame();
  engine::Routine NextStateAfter(float seconds);

  std::optional<Payout> payout_;
};
