/*
 * Switches coins on up to an index, compared signed so negatives hide all.
 */
#include "shell/coin_group.h"

#include "engine/scene_object.h"

void CoinGroup::SetCoinGroup(std::int32_t index) {
  for (std::size_t i = 0; i < coins.size(); ++i)
    if (coins[i]) coins[i]->SetActive(static_cast<std::int64_t>(i) <= index);
}
