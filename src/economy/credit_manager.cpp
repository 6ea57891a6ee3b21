/*
 * Changes the player's coin balance and tells listeners about it. Gains meet in ApplyGain, which
 * stops at the 64-bit limit, while DeductCredits refuses whatever does not fit. Both pass the new
 * balance and the signed change to CommitBalance, and raise events only after it returns, so a
 * handler sees the committed balance. Amounts in credits are turned into coins by Denom(), which
 * falls back from the stored setting to a cached starting value.
 */
#include "economy/credit_manager.h"

#include <charconv>
#include <limits>

#include "engine/checked_math.h"
#include "engine/formats.h"
#include "shell/log_manager.h"
#include "engine/stored_settings.h"
#include "services/telemetry/remote_config_manager.h"
#include "services/web/federated_user_system.h"
#include "shell/app_constants.h"

using engine::CheckedAdd;
using engine::CheckedMultiply;
using engine::StoredSettings;

namespace {

// Empty until it is first read or SetDefaultDenom fills it. Held for the whole run, so a later
// change of AppConstants has no effect until it is reset.
std::optional<int>& StartingDenom() {
  static std::optional<int> denom;
  return denom;
}

void LogOverflow(const char* operation, std::int64_t value) {
  LogManager::LogError(std::string("CreditManager::") + operation + " refused: " +
                     std::to_string(value) + " overflows the coin balance");
}

}  // namespace

int CreditManager::StartingBetDenom() {
  auto& denom = StartingDenom();
  if (!denom) denom = AppConstants::StartingBetDenom();
  return *denom;
}

std::int64_t CreditManager::Credits() { return FederatedUserSystem::GetUser().credits; }

// Raises no event; the callers in this class do that once their writes are done.
void CreditManager::SetCredits(std::int64_t coins) { FederatedUserSystem::GetUser().SetCredits(coins); }

std::int64_t CreditManager::DenominatedCredits() {
  const std::int64_t denom = Denom();
  const std::int64_t coins = Credits();
  if (denom == 0) return 0;
    // The one quotient that does not fit: the lowest balance over -1.
  if (denom == -1 && coins == std::numeric_limits<std::int64_t>::min())
    return std::numeric_limits<std::int64_t>::max();
  // Whole credits only, the rest is cut off: 1125 coins at 25 are 45 credits, 99 coins at 100 are
  // none.
  return coins / denom;
}

int CreditManager::Denom() {
  // The fallback may itself be 0 or less if it was configured so; DefaultDenom then gives 1.
  const int stored = StoredSettings::GetInt(DenomKey, StartingBetDenom());
  if (stored > 0) return stored;
  // Every conversion divides or multiplies by it: a stored 0 or less would show no balance.
  LogManager::LogError("Stored bet denomination " + std::to_string(stored) + " is not valid; using the default");
  return DefaultDenom();
}

int CreditManager::DefaultDenom() { return StartingBetDenom() > 0 ? StartingBetDenom() : 1; }

// Stores any value unchecked, as Denom() replaces one that is not positive at each read.
void CreditManager::SetDenom(int denom) { StoredSettings::SetInt(DenomKey, denom); }

void CreditManager::SetDefaultDenom() {
  StartingDenom() = RemoteConfigManager::GetInt("starting_bet_denom", AppConstants::StartingBetDenom());
}

void CreditManager::AddCoins(std::int64_t coins) { ApplyGain(coins, "AddCoins"); }

void CreditManager::AddCredits(std::int64_t credits) {
  // This product is checked only for the log; the next line pays the saturated amount. A quarter
  // of the 64-bit maximum at denomination 1000 therefore pays the maximum.
  if (!CheckedMultiply(credits, Denom())) LogOverflow("AddCredits", credits);
  ApplyGain(engine::SaturatingMultiply(credits, Denom()), "AddCredits");
}

// A win or grant is never refused at the limit (its bet is already taken): the balance stops
// at the largest value instead, logged.
void CreditManager::ApplyGain(std::int64_t coins, const char* operation) {
  const std::int64_t before = Credits();
  const std::int64_t balance = engine::SaturatingAdd(before, coins);
  if (!CheckedAdd(before, coins))
    LogManager::LogError(std::string("CreditManager::") + operation + ": the balance stops at its limit");
  // What really arrived, which may be less than coins: 11 added at 10 below the limit gives 10.
  // The offline log and the event use this figure, so both agree with the balance.
  const std::int64_t added = balance - before;
  CommitBalance(balance, added);
  onCreditsChange.Raise(Credits());
  OnCreditsAccumulated.Raise(added);
}

void CreditManager::DeductCredits(std::int64_t credits) {
  const auto amount = CheckedCoins(credits, "DeductCredits");
  if (!amount) return;
  // The change is kept as a negative number for the offline log: 12 credits at 25 are 300 coins, a
  // change of -300.
  const auto change = CheckedMultiply(*amount, -1);
  const auto balance = change ? CheckedAdd(Credits(), *change) : std::nullopt;
  // Reached before any write or event, so a refused deduction leaves no trace but the log line.
  if (!balance) return LogOverflow("DeductCredits", *amount);
  CommitBalance(*balance, *change);
  onCreditsChange.Raise(Credits());
  OnCreditsDeducted.Raise(*amount);
}

// The offline log is merged into the service's balance at the next sign-in: a kill between the two
// writes would count the change twice or never.
void CreditManager::CommitBalance(std::int64_t balance, std::int64_t change) {
  const StoredSettings::Transaction transaction;
  SetCredits(balance);
  UpdateOfflineLog(change);
}

void CreditManager::SetCoins(std::int64_t coins) {
  SetCredits(coins);
  // Raises neither the accumulated nor the deducted event, even when the balance moves a long way.
  onCreditsChange.Raise(Credits());
  UpdateServer();
}

// Repeats the current balance to listeners without changing it.
void CreditManager::CheckCredits() { onCreditsChange.Raise(Credits()); }

void CreditManager::UpdateOfflineLog(std::int64_t change) {
  // A guest's balance already lives in the device's record; only an account's offline play
  // has to be merged into the service's balance later.
  if (!FederatedUserSystem::IsSignedIn() || !FederatedUserSystem::IsOffline()) return;
  const std::string key = FederatedUserSystem::GetOfflineCreditTrackerId();
  std::int64_t logged = 0;
  // A missing key is the normal first entry and starts from 0 silently; only a value that is
  // present but unreadable is logged.
  if (StoredSettings::HasKey(key)) {
    if (const auto stored = StoredSettings::TryGetInt64(key))
      logged = *stored;
    else
      LogManager::LogError("Offline coin log is not a number; starting it again from 0");
  }
  // A running sum of gains and deductions, which may go below zero: 250 and a change of -300 leave
  // -50.
  const auto sum = CheckedAdd(logged, change);
  if (!sum) return LogOverflow("UpdateOfflineLog", change);
  StoredSettings::SetInt64(key, *sum);
}

void CreditManager::UpdateServer() { FederatedUserSystem::UpdateUserDetails(); }

// An empty result means the overflow is already logged, so the caller only has to return.
std::optional<std::int64_t> CreditManager::CheckedCoins(std::int64_t credits, const char* operation) {
  const auto coins = CheckedMultiply(credits, Denom());
  if (!coins) LogOverflow(operation, credits);
  return coins;
}

std::int64_t CreditManager::GetCoinValueOfCredits(std::int64_t credits) {
  return GetCoinValueOfCredits(credits, Denom());
}

std::int64_t CreditManager::GetCoinValueOfCredits(std::int64_t credits, int denom) {
  if (const auto coins = CheckedMultiply(credits, denom)) return *coins;
  LogManager::LogError("CreditManager::GetCoinValueOfCredits: " + std::to_string(credits) +
                     " credits overflow");
  // The sign of the true product picks the limit: a huge positive count at denomination -1000
  // gives the minimum.
  return (credits < 0) != (denom < 0) ? std::numeric_limits<std::int64_t>::min()
                                      : std::numeric_limits<std::int64_t>::max();
}

std::int64_t CreditManager::GetCreditValueOfCoins(std::int64_t coins) {
  const std::int64_t denom = Denom();
  // 64-bit coins (a jackpot may pass 32 bits); the one quotient that overflows (minimum / -1) is refused.
  if (denom == 0 || (denom == -1 && coins == INT64_MIN)) return 0;
  return coins / denom;
}

bool CreditManager::VerifyBet(int bet) {
  const std::int64_t credits = DenominatedCredits();
  // The first test matters for a bet of 0: with 99 coins at denomination 100 it is refused, though
  // 0 >= 0 would allow it.
  return credits != 0 && credits >= bet;
}

float CreditManager::GetRollupLength(std::int64_t win) {
  float divisor = 1.0f;
  // The highest band must be tested first. Each band counts 30 x divisor units a second, so the
  // length drops at an edge: a win of 100 takes 3.33 s, 101 takes 1.68 s.
  if (win > 50'000) divisor = 1000.0f;
  else if (win > 20'000) divisor = 200.0f;
  else if (win > 10'000) divisor = 100.0f;
  else if (win > 5'000) divisor = 50.0f;
  else if (win > 1'000) divisor = 10.0f;
  else if (win > 300) divisor = 5.0f;
  else if (win > 100) divisor = 2.0f;
  return static_cast<float>(win) / 30.0f / divisor;
}

std::string CreditManager::GetCoinStringOf(std::int64_t value) { return engine::Format::Number(value); }

// Statics survive from test to test, so handlers and the cached denomination would otherwise carry
// over.
void CreditManager::ResetForTests() {
  StartingDenom().reset();
  onCreditsChange.Clear();
  OnCreditsAccumulated.Clear();
  OnCreditsDeducted.Clear();
}
