#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "engine/event.h"
#include "shell/game.h"

// Pot amounts are exact: whole thousandths of a coin, so every bet share (a multiple of 0.005
// coin) adds without rounding and the stored text round-trips.
namespace pot_amount {
constexpr std::int64_t PerCoin = 1000;
// Invariant decimal text with three decimals: 523150 -> "523.150".
std::string ToText(std::int64_t thousandths);
// Invariant decimal text (optional sign and spaces, "," groups, "." fraction); digits past the
// third decimal are dropped. None for anything else.
std::optional<std::int64_t> Parse(const std::string& text);
}  // namespace pot_amount

class ProgressivePot;

// A simulated player at a pot: plays one game of 5 credits every 3 to 7 seconds of game time.
// Made by StubUserManager.
class StubUser {
public:
  StubUser(ProgressivePot& pot, float minPlayFrequency, float maxPlayFrequency);

  // Advances its play by dt seconds of game time; plays each game that falls due.
  void Tick(float dt);
  // Plays the games of time away (seconds) at once.
  void CatchUpOnBackgroundPlay(double seconds);

  ProgressivePot& Pot() const { return *pot_; }
  float BetFrequency() const { return _betFrequency; }

private:
  void PickBetFrequency();

  ProgressivePot* pot_;
  float _minPlayFrequency;
  float _maxPlayFrequency;
  float _betFrequency = 0;
  int _denom;
};

// One jackpot pot of a game and denomination (and keno picks). Main thread only.
class ProgressivePot {
public:
  static constexpr int MaximumPlayers = 4;
  static constexpr int MinimumPlayers = 1;
  // The bet share in thousandths per coin of bet: 0.005.
  static constexpr std::int64_t DefaultContribution = 5;

  // The value after every change of MainPot, in thousandths of a coin.
  engine::Event<const std::string&, std::int64_t> OnProgressiveValueUpdated;

  // kenoPicks 0: a pot not tied to picks, keyed "pot_{game}_{denom}"; else "pot_{game}_{denom}_{picks}".
  ProgressivePot(Game game, int denom, std::int64_t contribution, bool useStubs, int kenoPicks);
  ProgressivePot(const ProgressivePot&) = delete;
  ProgressivePot& operator=(const ProgressivePot&) = delete;

  // Adds the share of bet credits at the current denomination.
  void IncrementPot(int bet);
  void IncrementPot(int bet, int denom);
  void ResetPot();
  void SetMainPot(std::int64_t thousandths);
  std::int64_t GetMaximumValue() const;
  void CatchUpStubsOnBackgroundPlay(double seconds);
  // Counts the group-resize timer down by dt and resizes the group when it runs out.
  void TickResizeTimer(float dt);
  void TickStubs(float dt);
  void BeginTimer();

  bool CanStubsJoin() const { return StubCount() < MaximumPlayers; }
  bool CanStubsLeave() const { return StubCount() > MinimumPlayers; }
  int StubCount() const { return static_cast<int>(activeStubPlayers_.size()); }
  std::int64_t MainPotCoins() const { return MainPot / pot_amount::PerCoin; }

  Game game;
  std::string PotType;
  int Denom;
  std::int64_t MainPot = 0;  // thousandths of a coin
  std::int64_t ResetValue = 0;  // coins
  int KenoPicks = 0;
  bool IsTiming = false;

private:
  void CheckForReset();
  void AddCoinsShare(std::int64_t betCoins);
  void InitStubs();
  void ResizeGroup();
  void Announce();

  std::int64_t _mainPotContribution;
  std::deque<StubUser> activeStubPlayers_;
  float _stubGroupResizeTime = 0;
};
