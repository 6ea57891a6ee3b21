/*
 * Adds the top award to the active pot and formats the sum, showing the pot alone when no paytable
 * is active.
 */
#include "poker/round/poker_jackpot_text.h"

#include <cstdint>

#include "economy/credit_manager.h"
#include "economy/progressive_manager.h"
#include "engine/formats.h"
#include "poker/core/paytable.h"
#include "poker/core/paytable_controller.h"

std::string PokerJackpotText::Formatted() {
  if (!ProgressiveManager::ActivePotExists()) return {};
  std::int64_t coins = ProgressiveManager::GetActivePotValue();
  if (const Paytable* paytable = PaytableController::Active()) {
    const std::int64_t topAward = paytable->CalculateWin(PaytableController::TopAwardEval(), true);
    // The win is in credits: 4,000 at a denomination of 25 adds 100,000 coins, and with a pot of
    // 23,400 the text is "$1,234.00".
    coins += topAward * CreditManager::Denom();
  }
  return engine::Format::Currency(static_cast<double>(coins) / 100.0);
}
