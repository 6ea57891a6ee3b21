/*
 * Decides with one random draw whether the bonus triggers; totals of zero or less never do.
 */
#include "poker/games/reels/mirevale_paytable.h"

#include "engine/random.h"

bool MirevalePaytable::MirevaleActive() const {
  if (MirevaleTotals <= 0) return false;
  return engine::Random::Range(0, MirevaleTotals) <= MirevaleActiveWeight;
}
