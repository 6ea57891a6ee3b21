/*
 * Turns bet button presses into main and bonus bets per hand, and bet max into a deal. The buttons
 * work out which hands to raise and go through ZeroBets and the Increment methods, which write the
 * vectors and raise onBetChanged. The manager listens to that same event to clear firstBetOfRound,
 * so its own changes count too. Initialise must size the vectors first: until then the hand
 * lookups read 0 and the bet buttons have no effect.
 */
#include "poker/round/bet_manager.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <numeric>
#include <string>

#include "economy/achievement_manager.h"
#include "economy/credit_manager.h"
#include "engine/checked_math.h"
#include "engine/stored_settings.h"
#include "poker/round/dealer.h"
#include "poker/round/state_manager.h"
#include "services/gameserver/contest_controller.h"
#include "shell/dialog_system.h"
#include "shell/game_config.h"
#include "shell/log_manager.h"

namespace {

// Takes 64 bits so that a caller's sum of two 32-bit numbers arrives unwrapped; a wrapped sum
// could pass as in range.
bool Within(std::int64_t value, std::int32_t maximum) { return value >= 0 && value <= maximum; }

}  // namespace

void BetManager::OnEnable() {
  instance_ = this;
  betChanged_ = onBetChanged.Subscribe([this] { OnBetChanged(); });
}

void BetManager::OnDisable() {
  // Another manager may have been enabled since and taken the slot, which must then stay as it is.
  if (instance_ == this) instance_ = nullptr;
  betChanged_.Reset();
}

void BetManager::OnBetChanged() { firstBetOfRound = false; }

void BetManager::IdleStateBegins() { firstBetOfRound = true; }

std::int32_t BetManager::NumHands() {
  const Dealer* dealer = Dealer::_instance();
  // A negative count would turn into a huge size in Initialise, so it is raised to 0.
  return dealer ? std::max(dealer->NumHands(), 0) : 1;
}

bool BetManager::ValidHand(const std::vector<std::int32_t>& bets, int index) {
  return index >= 0 && index < static_cast<int>(bets.size());
}

void BetManager::Initialise() {
  const auto hands = static_cast<size_t>(NumHands());
  Bets.assign(hands, 0);
  BonusBets.assign(hands, 0);
  for (int i = 0; i < static_cast<int>(hands); ++i) IncrementBet(i, 1);
  // Runs before Initialised is set, so a listener that asks for GetMaximumTotalBet meanwhile gets
  // 0.
  if (InContest()) BetMax();
  Initialised = true;
}

bool BetManager::IncrementBet(int index, std::int32_t increment) {
  if (!ValidHand(Bets, index)) {
    LogManager::LogError("No bet for hand " + std::to_string(index));
    return false;
  }
  const std::int64_t next = std::int64_t{Bets[static_cast<size_t>(index)]} + increment;
  if (!Within(next, maximumBetPerHand)) return false;
  Bets[static_cast<size_t>(index)] = static_cast<std::int32_t>(next);
  onBetChanged.Raise();
  return true;
}

bool BetManager::IncrementBets(std::int32_t increment) {
  // Checks every hand before touching one, so a hand at its limit stops the whole change: with {5,
  // 4} and an increment of 1 neither moves. Having no hands counts as a fit and still raises the
  // event.
  const bool fits = std::all_of(Bets.begin(), Bets.end(), [&](std::int32_t bet) {
    return Within(std::int64_t{bet} + increment, maximumBetPerHand);
  });
  if (!fits) return false;
  for (std::int32_t& bet : Bets) bet += increment;
  onBetChanged.Raise();
  return true;
}

bool BetManager::IncrementBonusBets(std::int32_t increment) {
  const bool fits = std::all_of(BonusBets.begin(), BonusBets.end(), [&](std::int32_t bet) {
    return Within(std::int64_t{bet} + increment, maximumBonusBetPerHand);
  });
  if (!fits) return false;
  for (std::int32_t& bet : BonusBets) bet += increment;
  onBetChanged.Raise();
  return true;
}

bool BetManager::IncrementBonusBet(int index, std::int32_t increment) {
  if (!ValidHand(BonusBets, index)) {
    LogManager::LogError("No bonus bet for hand " + std::to_string(index));
    return false;
  }
  const std::int64_t next = std::int64_t{BonusBets[static_cast<size_t>(index)]} + increment;
  if (!Within(next, maximumBonusBetPerHand)) return false;
  BonusBets[static_cast<size_t>(index)] = static_cast<std::int32_t>(next);
  onBetChanged.Raise();
  return true;
}

void BetManager::ZeroBets() {
  std::fill(Bets.begin(), Bets.end(), 0);
  std::fill(BonusBets.begin(), BonusBets.end(), 0);
  onBetChanged.Raise();
}

void BetManager::SetBetMax() {
  // An increment that overshoots is refused, so the bets must start from 0: 1 + 5 would fail
  // against a maximum of 5.
  ZeroBets();
  IncrementBets(maximumBetPerHand);
  IncrementBonusBets(maximumBonusBetPerHand);
}

std::int32_t BetManager::GetBetForHand(int index) const {
  return ValidHand(Bets, index) ? Bets[static_cast<size_t>(index)] : 0;
}

std::int32_t BetManager::GetBonusBetForHand(int index) const {
  return ValidHand(BonusBets, index) ? BonusBets[static_cast<size_t>(index)] : 0;
}

std::int32_t BetManager::GetTotalBetForHand(int index) const {
  return engine::SaturatingInt32(std::int64_t{GetBetForHand(index)} + GetBonusBetForHand(index));
}

std::int32_t BetManager::GetTotalBet() const {
  std::int64_t total = 0;
  for (int i = 0; i < static_cast<int>(Bets.size()); ++i) total += GetTotalBetForHand(i);
  return engine::SaturatingInt32(total);
}

std::int32_t BetManager::GetActiveHands() const {
  return static_cast<std::int32_t>(
      std::count_if(Bets.begin(), Bets.end(), [](std::int32_t bet) { return bet > 0; }));
}

std::int32_t BetManager::GetMaximumTotalBet() const {
  if (!Initialised || Bets.empty()) return 0;
  const auto hands = static_cast<std::int64_t>(Bets.size());
  return engine::SaturatingInt32(hands * maximumBetPerHand + std::int64_t{maximumBonusBetPerHand} * hands);
}

// Also true before Initialise, when the total and the maximum are both 0.
bool BetManager::IsBetMax() const { return GetTotalBet() == GetMaximumTotalBet(); }

bool BetManager::VerifyBet(std::int32_t increment) const {
  const std::int64_t bet = std::int64_t{GetTotalBet()} + increment;
  // The credit check takes an int, so a larger sum is refused rather than narrowed.
  if (bet > std::numeric_limits<int>::max()) return false;
  return CreditManager::VerifyBet(static_cast<int>(bet));
}

bool BetManager::IsBetSplit(bool includeInactiveHands) const {
  for (size_t i = 0; i + 1 < Bets.size(); ++i) {
    if (!includeInactiveHands && (Bets[i] == 0 || Bets[i + 1] == 0)) return false;
    if (Bets[i] != Bets[i + 1]) return true;
  }
  return false;
}

// Looks at the bonus bet, not the main one; with a bonus maximum of 0, a hand whose bonus is 0
// passes.
bool BetManager::HandHasMaxBet(int index) const {
  return ValidHand(BonusBets, index) &&
         BonusBets[static_cast<size_t>(index)] == maximumBonusBetPerHand;
}

std::int32_t BetManager::LastBonusBet() const { return BonusBets.empty() ? 0 : BonusBets.back(); }

void BetManager::IncrementHandsBet() {}

void BetManager::IncrementTenHandsBet() {}

// The first hand sets the level and the first hand that differs from it gets the credit: {3, 2, 2}
// becomes {3, 3, 2}, while {3, 3, 3} becomes {4, 4, 4}. Once the first hand is at the maximum, a
// press places the full bonus, and the next one clears everything to a single credit on hand 0.
void BetManager::BetOne() {
  if (Bets.empty()) return;
  const std::int32_t first = Bets.front();
  if (first == 0) {
    IncrementBet(0, 1);
    return;
  }
  // A bet at or past the maximum wraps round rather than climbing further.
  if (first < maximumBetPerHand) {
    for (size_t i = 1; i < Bets.size(); ++i)
      if (Bets[i] != first) {
        IncrementBet(static_cast<int>(i), 1);
        return;
      }
    IncrementBets(1);
    return;
  }
  // When the game has no bonus, both sides are 0 and the press goes straight to the wrap.
  if (LastBonusBet() != maximumBonusBetPerHand) {
    IncrementBonusBets(maximumBonusBetPerHand);
    return;
  }
  ZeroBets();
  IncrementBet(0, 1);
}

void BetManager::BetAllHands() {
  if (Bets.empty()) return;
  // The event from ZeroBets clears firstBetOfRound, so later presses build on the bets instead of
  // clearing them again.
  if (firstBetOfRound) ZeroBets();
  if (Bets.back() >= maximumBetPerHand) {
    if (LastBonusBet() != maximumBonusBetPerHand) {
      IncrementBonusBets(maximumBonusBetPerHand);
      return;
    }
    ZeroBets();
  }
  // All hands after the first unequal pair's left one gain a credit: {3, 2, 1} becomes {3, 3, 2}.
  // IncrementBet refuses a hand that is already at the maximum.
  for (size_t i = 0; i + 1 < Bets.size(); ++i) {
    if (Bets[i] == Bets[i + 1]) continue;
    for (size_t hand = i + 1; hand < Bets.size(); ++hand) IncrementBet(static_cast<int>(hand), 1);
    return;
  }
  IncrementBets(1);
}

void BetManager::BetMax() {
  if (Bets.empty()) return;
  ZeroBets();
  IncrementBets(maximumBetPerHand);
  IncrementBonusBets(maximumBonusBetPerHand);
  if (betMaxAutoDeals && !InContest()) {
    const std::int32_t total = GetTotalBet();
    // The bets stay at the maximum when the deal is refused, and a total of 0 never deals.
    if (total <= 0 || !CreditManager::VerifyBet(total)) {
      OpenOutOfCoins();
    } else if (StateManager* states = StateManager::_instance()) {
      states->BeginNextState();
      CountHandDealt();
    } else {
      LogManager::LogError("Bet max cannot deal without a state manager");
    }
  }
  if (!IsBingoCardGame()) UnlockBigBet();
}

void BetManager::CountHandDealt() {
  std::int64_t count = std::max<std::int64_t>(engine::StoredSettings::GetInt64(HandsDealtKey), 0);
  // Stops at the largest 64-bit value, as adding one there would be signed overflow.
  if (count < std::numeric_limits<std::int64_t>::max()) ++count;
  engine::StoredSettings::SetInt64(HandsDealtKey, count);
}

bool BetManager::InContest() { return ContestController::InContest(); }

void BetManager::UnlockBigBet() {
  AchievementManager::UnlockAchievement(AchievementManager::Achievement::BigBet, false);
}

void BetManager::OpenOutOfCoins() { DialogSystem::OpenOutOfCoinsDialog(); }

bool BetManager::IsBingoCardGame() {
  const GameConfig* config = GameConfig::Instance();
  // Without a config the answer is no, so BetMax unlocks the achievement.
  return config && config->game == Game::Bellquist;
}
