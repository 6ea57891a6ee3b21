/*
 * Keeps the running stake as one integer setting, which Record raises, Settle removes and
 * RefundUnsettled pays back through CreditManager.
 */
#include "economy/round_stake.h"

#include <fmt/format.h>

#include "economy/credit_manager.h"
#include "engine/checked_math.h"
#include "engine/stored_settings.h"
#include "shell/log_manager.h"

void RoundStake::Record(std::int64_t coins) {
  if (coins <= 0) return;
  // Stakes add up, 50 and then 20 giving 70, and the sum stops at the 64-bit limit instead of
  // wrapping.
  engine::StoredSettings::SetInt64(StakeKey, engine::SaturatingAdd(InPlay(), coins));
}

void RoundStake::Settle() {
  if (engine::StoredSettings::HasKey(StakeKey)) engine::StoredSettings::DeleteKey(StakeKey);
}

std::int64_t RoundStake::InPlay() {
  const auto coins = engine::StoredSettings::TryGetInt64(StakeKey);
  return coins && *coins > 0 ? *coins : 0;
}

void RoundStake::RefundUnsettled() {
  if (!engine::StoredSettings::HasKey(StakeKey)) return;
  const auto coins = engine::StoredSettings::TryGetInt64(StakeKey);
  // Payment and key removal belong together: paid coins with the key still stored would be
  // refunded again.
  const engine::StoredSettings::Transaction transaction;
  if (coins && *coins > 0) {
    CreditManager::AddCoins(*coins);
    LogManager::LogError(fmt::format("A round left a stake of {} coins in play; paid back", *coins));
  } else {
    LogManager::LogError("The stored stake of a round is not a number of coins; dropped");
  }
  engine::StoredSettings::DeleteKey(StakeKey);
}
