/*
 * Computes what a hand category pays for a bet and translates families between stored numbers and
 * names. Awake turns the wild cards into numeric codes, and Start fills in the maximum-bet pays
 * that rows leave at 0. Pay queries then look for an override of the exact bet and fall back on
 * the category's row, found through GetItem. Bet limits and overrides are optional pointers, and
 * queries still work when either is null. The family lookups are static and rest on tables that
 * must stay in step with the Family enumeration.
 */
#include "poker/core/paytable.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "poker/core/paytable_overrides.h"
#include "shell/log_manager.h"

namespace {

// Indexed by the numeric Family value, so the order must match the enumeration exactly. Value 76
// has two enumerators but one slot here. A list that is too short still compiles and leaves null
// pointers at the end, which GetFamilyName would turn into a std::string.
const char* const kFamilyNames[Paytable::kFamilyValueCount] = {
    "F0SF0",
    "F0SF1",
    "F0SF2",
    "F0SF3",
    "F0SF4",
    "F0SF5",
    "F0SF200",
    "F1SF0",
    "F1SF1",
    "F1SF2",
    "F1SF10",
    "F1SF11",
    "F1SF200",
    "F2SF0",
    "F2SF1",
    "F2SF2",
    "F2SF3",
    "F2SF4",
    "F2SF5",
    "F2SF200",
    "F3SF0",
    "F3SF1",
    "F3SF2",
    "F3SF3",
    "F3SF4",
    "F3SF6",
    "F3SF7",
    "F3SF8",
    "F3SF9",
    "F3SF11",
    "F3SF200",
    "F3SF300",
    "F4SF0",
    "F4SF1",
    "F4SF2",
    "F4SF3",
    "F4SF4",
    "F4SF5",
    "F4SF6",
    "F4SF200",
    "F4SF300",
    "F4SF222",
    "F7SF1",
    "F9SF1",
    "F9SF2",
    "F10SF1",
    "F12SF1",
    "F5SF1",
    "F8SF0",
    "F11SF1",
    "F13SF1",
    "F100SF1",
    "F104SF1",
    "F105SF3",
    "F106SF0",
    "F108SF0",
    "F110SF1",
    "F111SF0",
    "F112SF1",
    "F113SF1",
    "F114SF0",
    "F116SF0",
    "F6SF0",
    "F7SF0",
    "F10SF0",
    "F8SF9",
    "F181SF0",
    "F182SF1",
    "F183SF1",
    "F184SF1",
    "F189SF1",
    "F187SF0",
    "F1810SF0",
    "F10SF2",
    "F9SF3",
    "F8SF5",
    "F6SF3",
    "F7SF2",
    "F9SF4",
    "F11SF2",
    "F12SF2",
    "F13SF2",
    "F100SF2",
    "F104SF2",
    "F105SF4",
    "F111SF2",
    "F112SF2",
    "F114SF1",
    "F116SF2",
    "F113SF3",
    "F5SF2"};

// Display labels indexed by the numeric game type; they differ from the member names that logs
// use.
const char* const kFamilyTypeNames[Paytable::kFamilyTypeCount] = {
    "Jacks Or Better", "Bonus Poker", "Bonus Deluxe", "Double Bonus", "Double Double Bonus",
    "Triple Double Bonus", "Deuces Wild", "Deuces Wild Bonus", "Super Double Double Bonus",
    "Triple Triple Bonus", "White Hot Aces", "Deuces Wild Double Bonus",
    "Deuces Wild Super Bonus", "Super Aces Bonus", "Joker Poker", "Joker Poker - 2P",
    "Joker Poker - 2P AC", "Aces and Faces", "Royal Aces Bonus", "Loose Deuces", "Triple Bonus",
    "Black Jack Bonus", "Super Double Bonus", "USA Poker", "Triple Bonus Plus"};

// Narrows a 64-bit product to int by pinning it to the nearest limit. A bet of 2147483647 on a row
// paying 9 gives 19327352823, which comes back as 2147483647.
int SaturateToInt(std::int64_t value) {
  constexpr std::int64_t lo = std::numeric_limits<int>::min();
  constexpr std::int64_t hi = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(value, lo, hi));
}

}  // namespace

void Paytable::Awake() { RebuildWilds(); }

// Deriving pays consults payOverrides_, which PaytableOverrides sets in its own Awake, so
// registration has to come first. A row already filled with a non-zero pay is not derived again.
void Paytable::Start() { SetMaxBets(); }

// Wilds() returns this cached list, so call this again after changing `wilds`.
void Paytable::RebuildWilds() {
  wildCodes_.clear();
  wildCodes_.reserve(wilds.size());
  // A code is rank + 13 * suit: rank 0 in suit 2 gives 26. A joker gets one fixed code whatever
  // its suit.
  for (const auto& wild : wilds)
    wildCodes_.push_back(wild.Rank == Card::Joker ? Card::JOKER_EVAL : wild.Rank + 13 * wild.Suit);
}

void Paytable::SetMaxBets() {
  if (betLimits == nullptr) return;
  // The int type matters: it selects the CalculateWin overload that multiplies. The bool overload
  // would read back the maxBetPay that is still 0.
  const int maximumBet = betLimits->MaximumBetPerHand();
  for (auto& item : paytableItems)
    if (item.maxBetPay == 0) item.maxBetPay = CalculateWin(item.eval, maximumBet);
}

// The first matching row wins. The pointer refers into paytableItems, so adding or removing rows
// can invalidate it.
const PaytableItem* Paytable::GetItem(EvalType eval) const {
  const auto it = std::find_if(paytableItems.begin(), paytableItems.end(),
                               [eval](const PaytableItem& item) { return item.eval == eval; });
  return it == paytableItems.end() ? nullptr : &*it;
}

// A result of 0 can mean a missing row as well as a row that pays nothing.
int Paytable::GetSingleCreditPayForEval(EvalType eval) const {
  const auto* item = GetItem(eval);
  return item ? item->singleCreditPay : 0;
}

int Paytable::CalculateWin(EvalType eval, int betFactor) const {
  if (payOverrides_) {
    // The override is already a total, so it is not multiplied by the bet. It also pays a category
    // that has no row.
    if (const auto pay = payOverrides_->GetOverridePayFor(eval, betFactor)) return *pay;
  }
  const auto* item = GetItem(eval);
  if (item == nullptr) return 0;
  // The cast comes before the multiplication so that the product is formed in 64 bits and cannot
  // overflow int.
  return SaturateToInt(static_cast<std::int64_t>(betFactor) * item->singleCreditPay);
}

int Paytable::CalculateWin(EvalType eval, bool /*maxBet*/) const {
  // An override names an exact bet: the maximum total bet's pays only that bet, so a hand at the
  // per-hand maximum without its bonus bet is paid the row.
  if (betLimits && betLimits->IsBetMax())
    if (const auto pay = MaximumTotalBetOverride(eval)) return *pay;
  // This is the stored pay, which stays 0 for an underived row until SetMaxBets has run with bet
  // limits.
  if (const auto* item = GetItem(eval)) return item->maxBetPay;
  LogManager::LogError(fmt::format("No PT item found for {} in {}.", EvalTypeName(eval),
                                   GetFamilyName(family)));
  return 0;
}

// Unlike the bool form of CalculateWin, this does not ask whether the maximum is placed, and it
// does not log a missing row.
int Paytable::MaximumTotalBetPay(EvalType eval) const {
  if (const auto pay = MaximumTotalBetOverride(eval)) return *pay;
  const auto* item = GetItem(eval);
  return item ? item->maxBetPay : 0;
}

// An empty result means "use the row", which keeps it distinct from an override that pays 0.
std::optional<int> Paytable::MaximumTotalBetOverride(EvalType eval) const {
  if (!payOverrides_ || !betLimits) return std::nullopt;
  return payOverrides_->GetOverridePayFor(eval, betLimits->GetMaximumTotalBet());
}

int Paytable::GetIndexOf(EvalType eval) const {
  // With nine rows, the first gives 9 - 1 - 0 = 8 and the last gives 0.
  for (std::size_t i = 0; i < paytableItems.size(); ++i)
    if (paytableItems[i].eval == eval) return static_cast<int>(paytableItems.size() - 1 - i);
  return -1;
}

EvalType Paytable::TopAward() const {
  return paytableItems.empty() ? EvalType::None : paytableItems.front().eval;
}

// Compares against `wilds` directly, so it does not depend on the cached codes being current.
bool Paytable::CardIsWild(const Card& card) const {
  return std::any_of(wilds.begin(), wilds.end(),
                     [&card](const WildCard& wild) { return Card::Comparer(wild, card); });
}

// Membership is listed per family and cannot be inferred from the prefix: F9SF3 is in the set,
// F9SF4 is not. The answer ignores the `wilds` vector, and PaytableController::TopAwardEval
// depends on it.
bool Paytable::IsWildFamily(Family family) {
  switch (family) {
    case F9SF1: case F9SF2: case F10SF1: case F11SF1: case F104SF1: case F105SF3:
    case F10SF0: case F189SF1: case F1810SF0: case F10SF2: case F9SF3:
      return true;
    default:
      return false;
  }
}

bool Paytable::HasJokerFamily(Family family) {
  switch (family) {
    case F8SF0: case F106SF0: case F108SF0: case F8SF9: case F8SF5:
      return true;
    default:
      return false;
  }
}

std::string Paytable::GetFamilyTypeString(int familyType) {
  return familyType >= 0 && familyType < kFamilyTypeCount ? kFamilyTypeNames[familyType] : "";
}

// Takes a plain int so that a stored number can be checked against the range before it is used as
// an index.
std::string Paytable::GetFamilyName(int family) {
  return family >= 0 && family < kFamilyValueCount ? kFamilyNames[family] : "";
}

// Uses its own table because kFamilyNames can hold just one spelling of 76. "F12SFO" therefore
// parses to 76, but GetFamilyName writes it back as "F6SF3". Matching is exact and case-sensitive.
std::optional<Paytable::Family> Paytable::ParseFamily(const std::string& name) {
  static const std::pair<const char*, Family> kNames[] = {
      {"F0SF0", F0SF0},
      {"F0SF1", F0SF1},
      {"F0SF2", F0SF2},
      {"F0SF3", F0SF3},
      {"F0SF4", F0SF4},
      {"F0SF5", F0SF5},
      {"F0SF200", F0SF200},
      {"F1SF0", F1SF0},
      {"F1SF1", F1SF1},
      {"F1SF2", F1SF2},
      {"F1SF10", F1SF10},
      {"F1SF11", F1SF11},
      {"F1SF200", F1SF200},
      {"F2SF0", F2SF0},
      {"F2SF1", F2SF1},
      {"F2SF2", F2SF2},
      {"F2SF3", F2SF3},
      {"F2SF4", F2SF4},
      {"F2SF5", F2SF5},
      {"F2SF200", F2SF200},
      {"F3SF0", F3SF0},
      {"F3SF1", F3SF1},
      {"F3SF2", F3SF2},
      {"F3SF3", F3SF3},
      {"F3SF4", F3SF4},
      {"F3SF6", F3SF6},
      {"F3SF7", F3SF7},
      {"F3SF8", F3SF8},
      {"F3SF9", F3SF9},
      {"F3SF11", F3SF11},
      {"F3SF200", F3SF200},
      {"F3SF300", F3SF300},
      {"F4SF0", F4SF0},
      {"F4SF1", F4SF1},
      {"F4SF2", F4SF2},
      {"F4SF3", F4SF3},
      {"F4SF4", F4SF4},
      {"F4SF5", F4SF5},
      {"F4SF6", F4SF6},
      {"F4SF200", F4SF200},
      {"F4SF300", F4SF300},
      {"F4SF222", F4SF222},
      {"F7SF1", F7SF1},
      {"F9SF1", F9SF1},
      {"F9SF2", F9SF2},
      {"F10SF1", F10SF1},
      {"F12SF1", F12SF1},
      {"F5SF1", F5SF1},
      {"F8SF0", F8SF0},
      {"F11SF1", F11SF1},
      {"F13SF1", F13SF1},
      {"F100SF1", F100SF1},
      {"F104SF1", F104SF1},
      {"F105SF3", F105SF3},
      {"F106SF0", F106SF0},
      {"F108SF0", F108SF0},
      {"F110SF1", F110SF1},
      {"F111SF0", F111SF0},
      {"F112SF1", F112SF1},
      {"F113SF1", F113SF1},
      {"F114SF0", F114SF0},
      {"F116SF0", F116SF0},
      {"F6SF0", F6SF0},
      {"F7SF0", F7SF0},
      {"F10SF0", F10SF0},
      {"F8SF9", F8SF9},
      {"F181SF0", F181SF0},
      {"F182SF1", F182SF1},
      {"F183SF1", F183SF1},
      {"F184SF1", F184SF1},
      {"F189SF1", F189SF1},
      {"F187SF0", F187SF0},
      {"F1810SF0", F1810SF0},
      {"F10SF2", F10SF2},
      {"F9SF3", F9SF3},
      {"F8SF5", F8SF5},
      {"F12SFO", F12SFO},
      {"F6SF3", F6SF3},
      {"F7SF2", F7SF2},
      {"F9SF4", F9SF4},
      {"F11SF2", F11SF2},
      {"F12SF2", F12SF2},
      {"F13SF2", F13SF2},
      {"F100SF2", F100SF2},
      {"F104SF2", F104SF2},
      {"F105SF4", F105SF4},
      {"F111SF2", F111SF2},
      {"F112SF2", F112SF2},
      {"F114SF1", F114SF1},
      {"F116SF2", F116SF2},
      {"F113SF3", F113SF3},
      {"F5SF2", F5SF2}};
  for (const auto& [text, value] : kNames)
    if (name == text) return value;
  return std::nullopt;
}

std::string Paytable::FamilyTypeName(FamilyType type) { return PokerGameType::Name(type); }
