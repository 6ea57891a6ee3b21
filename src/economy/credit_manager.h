#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/event.h"

// The one place through which the player's coin balance changes. The balance itself is the
// current user record's credits (in coins); games count in credits, converted by the
// denomination (coins per credit). Main thread only; events are raised inside the changing
// call, after the record was saved.
class CreditManager {
public:
  using CreditChangeHandler = engine::Event<std::int64_t>::Handler;

  // The new balance in coins.
  static inline engine::Event<std::int64_t> onCreditsChange;
  // The coins just added.
  static inline engine::Event<std::int64_t> OnCreditsAccumulated;
  // The coins just removed, as a positive amount.
  static inline engine::Event<std::int64_t> OnCreditsDeducted;

  static constexpr const char* DenomKey = "video_poker_bet_denom";

  static std::int64_t Credits();
  // Saves the record; uploads it only when the balance rose.
  static void SetCredits(std::int64_t coins);
  static std::int64_t DenominatedCredits();
  // Read afresh from the stored settings on every call; a stored value of 0 or less is logged
  // and the default is used.
  static int Denom();
  static void SetDenom(int denom);
  // The denomination a new player starts with (always positive).
  static int DefaultDenom();
  // Once at start-up, after remote configuration is ready.
  static void SetDefaultDenom();

  // A gain that would pass the 64-bit limit leaves the balance at the limit (logged).
  static void AddCoins(std::int64_t coins);
  static void AddCredits(std::int64_t credits);
  // Does not test the balance: callers check VerifyBet first. A deduction that would overflow
  // is refused: logged, nothing changes.
  static void DeductCredits(std::int64_t credits);
  // Developer panel: sets the balance without an offline-log entry.
  static void SetCoins(std::int64_t coins);
  static void CheckCredits();
  static void UpdateOfflineLog(std::int64_t change);
  static void UpdateServer();

  // Saturate at the 64-bit limits (logged) when the product does not fit.
  static std::int64_t GetCoinValueOfCredits(std::int64_t credits);
  static std::int64_t GetCoinValueOfCredits(std::int64_t credits, int denom);
  static std::int64_t GetCreditValueOfCoins(std::int64_t coins);
  static bool VerifyBet(int bet);
  // Seconds of a win's count-up, in whatever unit the caller counts the win.
  static float GetRollupLength(std::int64_t win);
  static std::string GetCoinStringOf(std::int64_t value);

  static void ResetForTests();

private:
  static int StartingBetDenom();
  static void ApplyGain(std::int64_t coins, const char* operation);
  // The balance and its offline-log entry, in one stored transaction.
  static void CommitBalance(std::int64_t balance, std::int64_t change);
  static std::optional<std::int64_t> CheckedCoins(std::int64_t credits, const char* operation);
};
