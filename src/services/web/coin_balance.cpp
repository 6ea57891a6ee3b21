#include "services/web/coin_balance.h"

#include <utility>

CoinBalance::Hooks& CoinBalance::Current() {
  static Hooks hooks;
  return hooks;
}

std::int64_t CoinBalance::Credits() { return Current().credits ? Current().credits() : 0; }

void CoinBalance::AddCoins(std::int64_t coins) {
  if (Current().addCoins) Current().addCoins(coins);
}

void CoinBalance::CheckCredits() {
  if (Current().checkCredits) Current().checkCredits();
}

void CoinBalance::Connect(Hooks hooks) { Current() = std::move(hooks); }
