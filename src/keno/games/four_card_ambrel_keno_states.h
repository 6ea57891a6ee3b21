#pragma once

#include "engine/routine.h"
#include "keno/engine/keno_states.h"
#include "keno/games/ambrel_keno_states.h"

// The four-card scarab bonus between the paid game's draw and its roll-up: entered from the
// trigger it shows the multiplier the paid game's draw chose and plays the introduction;
// entered again it only begins the next draw.
class AmbrelFourCardBonus : public State {
public:
  // The multiplier shows this long before the first bonus round.
  static constexpr float IntroductionSeconds = 1.0f;

  void OnStart() override;
  void ContinueBonusDraw();
  void OnBonusPanelsClosed();

private:
  engine::Routine Introduction();
};

// After the bonus it counts up the paid game's win and the bonus wins together, already paid;
// otherwise the plain keno roll-up.
class AmbrelFourCardRollup : public AmbrelPaidBonusRollup {
public:
  void OnStart() override;
};
