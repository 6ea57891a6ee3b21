/*
 * Turns a paytable row into multiplier text by asking the single-hand source first and the reel
 * source only when that gives no map.
 */
#include "poker/round/multiplier_see_pays_table_portrait.h"

#include <fmt/format.h>

#include "engine/log.h"

namespace {

// Calling an empty std::function throws, so a source that nobody has set counts as null here.
const MultiplierSeePaysTable_Portrait::MultiplierMap* Published(
    const std::function<const MultiplierSeePaysTable_Portrait::MultiplierMap*()>& source) {
  return source ? source() : nullptr;
}

}  // namespace

void MultiplierSeePaysTable_Portrait::ResetForTests() {
  singleHandMultipliers = nullptr;
  reelMultipliers = nullptr;
}

std::string MultiplierSeePaysTable_Portrait::GetPayTextFor(int /*col*/, const PaytableItem& item,
                                                           bool /*isBetMax*/) {
  const MultiplierMap* map = Published(singleHandMultipliers);
  if (!map) map = Published(reelMultipliers);
  // Without a map, or for a category the map lacks, the row reads "1x"; only the missing category
  // is logged.
  std::int32_t multiplier = 1;
  if (map) {
    const auto found = map->find(item.eval);
    if (found != map->end())
      multiplier = found->second;
    else
      engine::Log::Error(fmt::format("No next-hand multiplier for {}", EvalTypeName(item.eval)));
  }
  return fmt::format("{}x", multiplier);
}
