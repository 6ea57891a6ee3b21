/*
 * Holds each jackpot pot's amount, feeds it from bets and converts amounts to and from text. Every
 * bet, from a player or a stub, becomes coins and goes through AddCoinsShare, which adds the
 * share, tells listeners and then restarts a pot that passed its ceiling. Stubs get their time
 * from TickStubs, or from the catch-up call after an absence, and bet back into the pot that holds
 * them, so the pot must outlive them. A separate timer adds or removes one stub at a time.
 */
#include "economy/progressive_pot.h"

#include <cctype>
#include <cstdlib>

#include "economy/credit_manager.h"
#include "economy/progressive_manager.h"
#include "economy/stub_user_manager.h"
#include "engine/checked_math.h"
#include "engine/random.h"

namespace pot_amount {

std::string ToText(std::int64_t thousandths) {
  // The sign is written separately because -5 has a whole part of 0, which would lose the minus in
  // "-0.005".
  const bool negative = thousandths < 0;
  // Negated as unsigned, since the lowest 64-bit value has no positive signed counterpart.
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(thousandths) : static_cast<std::uint64_t>(thousandths);
  std::string fraction = std::to_string(magnitude % PerCoin);
  // The remainder is under 1000, so it has one to three digits; 5 becomes "005".
  fraction.insert(0, 3 - fraction.size(), '0');
  return (negative ? "-" : "") + std::to_string(magnitude / PerCoin) + "." + fraction;
}

// Reads left to right with one cursor and gives no value unless the cursor reaches the end of the
// text.
std::optional<std::int64_t> Parse(const std::string& text) {
  std::size_t at = 0;
  const auto skipSpaces = [&] {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  };
  skipSpaces();
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  std::int64_t whole = 0;
  int digits = 0;
  // A comma needs a digit before it, but group sizes are not checked: "1,2" reads as 12.
  for (; at < text.size() && (std::isdigit(static_cast<unsigned char>(text[at])) || (text[at] == ',' && digits > 0)); ++at) {
    if (text[at] == ',') continue;
    // The short circuit matters: whole * 10 is computed for the second check only once the first
    // has shown that it fits.
    if (!engine::CheckedMultiply(whole, std::int64_t{10}) ||
        !engine::CheckedAdd(whole * 10, std::int64_t{text[at] - '0'}))
      return std::nullopt;
    whole = whole * 10 + (text[at] - '0');
    ++digits;
  }
  std::int64_t fraction = 0;
  int fractionDigits = 0;
  if (at < text.size() && text[at] == '.') {
    // Digits past the third still count, so "1.2399" gives fraction 239 and no padding.
    for (++at; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at, ++fractionDigits)
      if (fractionDigits < 3) fraction = fraction * 10 + (text[at] - '0');
  }
  skipSpaces();
  // One digit on either side is enough: "5." and ".5" pass, a lone "." does not.
  if (at != text.size() || digits + fractionDigits == 0) return std::nullopt;
  // Scales to thousandths: ".5" goes from 5 to 50 to 500.
  for (int d = fractionDigits; d < 3; ++d) fraction *= 10;
  if (!engine::CheckedMultiply(whole, PerCoin) || !engine::CheckedAdd(whole * PerCoin, fraction))
    return std::nullopt;
  const std::int64_t value = whole * PerCoin + fraction;
  return negative ? -value : value;
}

}  // namespace pot_amount

StubUser::StubUser(ProgressivePot& pot, float minPlayFrequency, float maxPlayFrequency)
    : pot_(&pot), _minPlayFrequency(minPlayFrequency), _maxPlayFrequency(maxPlayFrequency), _denom(pot.Denom) {
  PickBetFrequency();
}

void StubUser::PickBetFrequency() { _betFrequency = engine::Random::Range(_minPlayFrequency, _maxPlayFrequency); }

void StubUser::Tick(float dt) {
  _betFrequency -= dt;
  while (_betFrequency <= 0) {
    // The time past due carries over. With 4 seconds left and dt 10, a game is played at -6; a new
    // wait of 5 leaves -1, so a second game follows.
    const float overshoot = _betFrequency;
    pot_->IncrementPot(5, _denom);
    PickBetFrequency();
    _betFrequency += overshoot;
  }
}

void StubUser::CatchUpOnBackgroundPlay(double seconds) {
  double left = seconds;
  // Plays before deducting the wait, so any positive time gives at least one game. Ten seconds
  // with waits 4, 5 and 3 give three games.
  while (left > 0) {
    pot_->IncrementPot(5, _denom);
    left -= _betFrequency;
    PickBetFrequency();
  }
}

ProgressivePot::ProgressivePot(Game game, int denom, std::int64_t contribution, bool useStubs, int kenoPicks)
    : game(game),
      PotType("pot_" + std::string(GameName(game)) + "_" + std::to_string(denom) +
              (kenoPicks != 0 ? "_" + std::to_string(kenoPicks) : "")),
      Denom(denom),
      KenoPicks(kenoPicks),
      _mainPotContribution(contribution) {
  // Must precede the first bet: against the initial ceiling of 0, any share would restart the pot.
  ResetValue = GetMaximumValue();
  if (useStubs) {
    InitStubs();
    IncrementPot(5);
  }
}

void ProgressivePot::AddCoinsShare(std::int64_t betCoins) {
  // Coins times the contribution are already thousandths: 500 x 5 = 2500, or 2.5 coins. Huge
  // amounts stop at the limit instead of wrapping.
  MainPot = engine::SaturatingAdd(MainPot, engine::SaturatingMultiply(betCoins, _mainPotContribution));
  // Raised before the ceiling check, so listeners see the amount that passed it and then the
  // restarted one.
  Announce();
  CheckForReset();
}

void ProgressivePot::IncrementPot(int bet) { AddCoinsShare(CreditManager::GetCoinValueOfCredits(bet)); }

void ProgressivePot::IncrementPot(int bet, int denom) {
  AddCoinsShare(CreditManager::GetCoinValueOfCredits(bet, denom));
}

void ProgressivePot::CheckForReset() {
  if (MainPot > engine::SaturatingMultiply(ResetValue, pot_amount::PerCoin)) ResetPot();
}

void ProgressivePot::ResetPot() {
  MainPot = engine::SaturatingMultiply(ProgressiveManager::GetInitPotValue(Denom, ProgressiveManager::MinStartPot()),
                                       pot_amount::PerCoin);
  ResetValue = GetMaximumValue();
  Announce();
}

void ProgressivePot::SetMainPot(std::int64_t thousandths) {
  // No ceiling check here; an amount set too high stands until the next bet.
  MainPot = thousandths;
  Announce();
}

std::int64_t ProgressivePot::GetMaximumValue() const {
  // Widened first, as 1,000,000 x 3499 does not fit in 32 bits.
  return static_cast<std::int64_t>(Denom) * ProgressiveManager::MaxProgressive();
}

void ProgressivePot::Announce() { OnProgressiveValueUpdated.Raise(PotType, MainPot); }

void ProgressivePot::InitStubs() {
  activeStubPlayers_ = StubUserManager::InitialiseStubGroup(*this);
  BeginTimer();
}

void ProgressivePot::BeginTimer() {
  _stubGroupResizeTime = engine::Random::Range(3.0f, 7.0f);
  IsTiming = true;
}

void ProgressivePot::TickResizeTimer(float dt) {
  if (!IsTiming) return;
  _stubGroupResizeTime -= dt;
  // At most one resize per call, however long dt is; the excess time is dropped.
  if (_stubGroupResizeTime <= 0) ResizeGroup();
}

void ProgressivePot::ResizeGroup() {
  IsTiming = false;
  const int r = engine::Random::Range(0, 10);
  // The size limits keep the group between one and four; draws of 3 to 6 change nothing.
  if (r <= 2 && StubCount() <= 3)
    activeStubPlayers_.push_back(StubUserManager::CreateStubUser(*this));
  else if (r >= 7 && StubCount() >= 2)
    activeStubPlayers_.pop_front();
  BeginTimer();
}

void ProgressivePot::TickStubs(float dt) {
  // Bets raise the value event inside this loop, so a listener must not resize the group.
  for (StubUser& stub : activeStubPlayers_) stub.Tick(dt);
}

void ProgressivePot::CatchUpStubsOnBackgroundPlay(double seconds) {
  for (StubUser& stub : activeStubPlayers_) stub.CatchUpOnBackgroundPlay(seconds);
}
