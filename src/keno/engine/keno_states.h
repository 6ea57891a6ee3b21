#pragma once

#include "engine/routine.h"
#include "poker/round/state.h"

// The keno round on the shared state machine: Pick (marks and bets), Draw (20 numbers shown
// one by one), Rollup (the win paid and counted up), then Pick again. Only Pick can hold the
// round back: it refuses to end without a bet the balance covers.
class State::Pick : public State {
public:
  void OnStart() override;
  // Takes the bet when it agrees; an uncovered bet opens the out-of-coins dialog and stops autoplay.
  bool OnStop() override;
};

class State::Draw : public State {
public:
  void OnStart() override;
};

class State::Rollup : public State {
public:
  // Pays the win at once; the count-up, or one frame without a win, leads back to Pick.
  void OnStart() override;
  bool OnStop() override;

  // xp for a game: the denomination in hundreds (at least 1) times card 0's bet.
  static int ExperienceFor(int denom, int firstCardBet);

private:
  engine::Routine NextStateAtEndOfFrame();
  engine::Routine NextStateAfter(float seconds);
};
