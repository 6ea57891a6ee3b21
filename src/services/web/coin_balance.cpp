/*
 * Passes balance calls on to the hooks connected last. Each hook is tested before its call, so an
 * unset one means a balance of 0, a logged loss or no action.
 */
#include "services/web/coin_balance.h"

#include <string>
#include <utility>

#include "engine/log.h"

CoinBalance::Hooks& CoinBalance::Current() {
  static Hooks hooks;
  return hooks;
}

std::int64_t CoinBalance::Credits() { return Current().credits ? Current().credits() : 0; }

void CoinBalance::AddCoins(std::int64_t coins) {
  if (!Current().addCoins) {
    // Said aloud: a grant that reaches no balance is lost.
    engine::Log::Error("[CoinBalance] no coin balance is connected: " + std::to_string(coins) + " coins not added");
    return;
  }
  Current().addCoins(coins);
}

void CoinBalance::CheckCredits() {
  if (Current().checkCredits) Current().checkCredits();
}

// Replaces the whole set, so a hook left empty here is disconnected.
void CoinBalance::Connect(Hooks hooks) { Current() = std::move(hooks); }
