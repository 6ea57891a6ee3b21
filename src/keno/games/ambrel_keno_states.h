#pragma once

#include "keno/engine/keno_draw_controller.h"
#include "keno/engine/keno_states.h"

// The scarab bonus between the paid game's draw and its roll-up: entered from the trigger it
// closes the doors on the introduction, entered again it only begins the next draw.
class AmbrelBonus : public State {
public:
  void OnStart() override;
  void ContinueBonusDraw();
  void OnBonusPanelsClosed();
};

// The title's draw state: a paid game, and each free bonus round (no bet, a hand played).
class AmbrelDraw : public State::Draw {};

// The roll-up of a scarab bonus, paid with the game that triggered it: it only counts the sum up.
class AmbrelPaidBonusRollup : public State::Rollup {
protected:
  // After a bonus of the game's, the combined count-up; otherwise the plain keno roll-up.
  template <typename Game>
  void CountUpAfterBonus(Game* game) {
    if (!game || !game->WasBonusRound) {
      State::Rollup::OnStart();
      return;
    }
    const int paid = TakePayout().win;
    CountUpPaidWin(paid, game->OnFinalRollupComplete());
  }
  // Logs a shown win that is not the one paid.
  void CountUpPaidWin(int paid, int shown);

private:
  // Not inside OnStart: the machine announces this state before the next one.
  engine::Routine NextStateAtEndOfFrame();
};

// After the bonus it counts up the paid game's win and the bonus wins together, already paid;
// otherwise the plain keno roll-up.
class AmbrelRollup : public AmbrelPaidBonusRollup {
public:
  void OnStart() override;
};

// The title's draw controller.
class AmbrelDrawAnimation : public KenoBallDrawController {};
