#pragma once

#include "poker/core/paytable.h"

// A pay schedule of the bonus-card reel game, with the bonus card's chance per maximum-bet deal:
// (MirevaleActiveWeight + 1) in MirevaleTotals.
class MirevalePaytable : public Paytable {
public:
  int MirevaleActiveWeight = 0;
  int MirevaleTotals = 1000;

  // Draws from the engine's random source; r <= weight triggers.
  bool MirevaleActive() const;
};
