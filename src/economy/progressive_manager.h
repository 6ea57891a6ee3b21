#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/event.h"
#include "lobby/game.h"
#include "poker/core/eval_type.h"

namespace Hands {
class Hand;
}

// The simulated progressive jackpot of the current game and denomination. No game of this
// catalog has progressives yet, so no pot is active unless one is selected explicitly.
// Main thread only.
class ProgressiveManager {
public:
  // Remote "progressive_jackpot" (default on) and the player's progressive setting.
  static bool Enabled();
  static bool ActivePotExists();
  // Floored to whole coins; 0 without an active pot.
  static std::int64_t GetActivePotValue();
  // Enabled, a pot is active, the bet is the maximum and some hand is the top award.
  static bool CheckHandsForTopAward(const std::vector<Hands::Hand*>& hands);
  static EvalType TopAwardEval();
  // The active pot restarts from a new start value.
  static void OnJackpotWon();
  // Only the keno screen has the figures this needs; elsewhere it is empty.
  static std::string GetJackpotWinFormattedString();
  static void OnProgressiveEnabledStateChanged(bool enabled);

  // The jackpot shown on a keno pay list's top row. One pot serves every pick count, table and
  // denomination for now; empty without an active pot.
  static std::string GetSpecificJackpotWinFormattedString(Game game, int denom, int picks, int paytableKey);
  // 6, 7 or 8 picks.
  static bool KenoPicksValid(int picks);
  // Enabled, the keno bet at its maximum and all of 6 to 8 picks hit.
  static bool IsKenoWinValid();
  // A themed keno bonus round runs; no such title exists yet.
  static bool IsAmbrelBonus() { return false; }
  // Pays the active pot to the keno player and restarts it before the win dialog opens, so a
  // dialog that never opens loses nothing; the dialog then only shows the win. No active pot,
  // no award. The callback runs when the dialog closes (at once without a dialog manager).
  static void AwardKenoProgressives(std::function<void()> callback);

  // Makes a pot of value coins the active one (none ends it) and announces it.
  static void SetActivePot(std::optional<double> value);

  static engine::Event<std::int64_t>& onActivePotChanged();
  static engine::Event<std::int64_t>& onActivePotUpdated();
  static engine::Event<bool>& onProgressiveEnabledChanged();

  static void ResetForTests();

private:
  // The keno win dialog's close handler; one dialog at a time.
  static engine::Subscription& KenoDialogClosed();
};
