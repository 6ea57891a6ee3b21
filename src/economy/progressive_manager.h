#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/progressive_pot.h"
#include "engine/clock.h"
#include "engine/component.h"
#include "engine/event.h"
#include "shell/game.h"

class KenoPaytable;

// The simulated progressive jackpots: one pot per denomination for every progressive poker game,
// and per denomination and 6, 7 or 8 picks for every progressive keno game. The active pot is the
// one of the game, denomination (and picks) on screen; none when nothing matches, and then every
// amount is 0 and nothing is paid. Pot values survive pauses and restarts of the same UTC day and
// all pots reset at 00:00 UTC. The component drives the frames, pauses and the daily reset; the
// pots themselves are class-wide so the round states can ask without it. What the games on screen
// add (their top awards, the keno award, following the menus and rounds) sits with the games.
// Main thread only.
class ProgressiveManager : public engine::Component {
public:
  // A pot named by game, denomination (or the one in play) and picks, for labels that show a
  // pot other than the active one.
  struct PotIndexDetails {
    Game game = Game::ClassicKeno;
    int denom = 1;
    bool useActiveDenom = true;
    int picks = 8;
    const KenoPaytable* paytable = nullptr;

    int GetDenom() const;
    const KenoPaytable* GetPaytable() const { return paytable; }
    Game GetGame() const { return game; }
    bool GetUseActiveDenom() const { return useActiveDenom; }
    int GetPicks() const { return picks; }
  };

  static constexpr std::int64_t PercentageOfBetTakenForPotIncrement = ProgressivePot::DefaultContribution;
  static constexpr std::array<int, 16> Denoms = {1,     5,     10,    25,     100,    500,    1000,   2500,
                                                 5000,  10000, 25000, 50000,  100000, 250000, 500000, 1000000};
  static constexpr std::array<int, 3> KenoPotPicks = {6, 7, 8};
  static constexpr std::int64_t FirstSessionStartPot = 1200;
  static constexpr const char* CloseDateTimeKey = "close_date_time";
  static constexpr const char* FirstGenerationKey = "pot_1_1MainD";

  // A new random start base of 400 to 499 coins on every use.
  static std::int64_t MinStartPot();
  // A new random ceiling factor of 2300 to 3499 on every use.
  static std::int64_t MaxProgressive();
  // A start value in coins: startAmount x denom plus a random share of it (1/30 to 1/3).
  static std::int64_t GetInitPotValue(int denom, std::int64_t startAmount);

  // Remote "progressive_jackpot" (default on) and the player's progressive setting.
  static bool Enabled();
  static bool ActivePotExists();
  // Floored to whole coins; 0 without an active pot.
  static std::int64_t GetActivePotValue();
  // The active pot restarts from a new start value.
  static void OnJackpotWon();
  static void OnProgressiveEnabledStateChanged(bool enabled);

  // 6, 7 or 8 picks.
  static bool KenoPicksValid(int picks);
  // The win dialog of a jackpot already paid, showing text; closed runs when it closes, at once
  // without a dialog manager. One dialog at a time.
  static void ShowWinDialog(const std::string& text, std::function<void()> closed);

  // Builds the pots of these games and loads the stored values. Keno games get pots per picks.
  static void InitPots(const std::vector<Game>& games);
  static const std::vector<std::unique_ptr<ProgressivePot>>& Pots();
  static ProgressivePot* ActivePot();
  // The pot of the game and denomination on screen, with its picks for a keno game (none outside
  // 6 to 8). addBet: a game or denomination change adds one 5-credit bet to the new pot.
  static void SetActivePot(Game game, int denom, std::optional<int> picks = std::nullopt, bool addBet = true);
  // A stand-alone active pot of value coins (none ends it), for screens and tests without catalog pots.
  static void SetActivePot(std::optional<double> value);

  // Stores every pot's value and the close time (at pause and destruction).
  static void SavePot();
  // Takes the stored values back on the same UTC day (the stubs catching up on the time away),
  // else resets every pot; the stored keys go either way.
  static void LoadPots();
  static void ResetAllPots();
  // The next 00:00 UTC on the engine's clock.
  static engine::Clock::TimePoint NextResetTime();
  static void DeleteV1Progressives();
  // Counts every pot's group timer and stub plays down by dt seconds of game time.
  static void TickPots(float dt);

  static engine::Event<std::int64_t>& onActivePotChanged();
  static engine::Event<std::int64_t>& onActivePotUpdated();
  static engine::Event<bool>& onProgressiveEnabledChanged();

  static ProgressiveManager* Instance() { return instance_; }

  // The start-up's pots, once the game menu is up: first-generation keys removed, these games'
  // pots built, the pot of the menu's keno game (if any) active and the daily reset scheduled.
  void BuildPots(const std::vector<Game>& games, std::optional<Game> menuGame);

  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  static void ResetForTests();

private:
  void ScheduleReset();

  // The win dialog's close handler.
  static engine::Subscription& WinDialogClosed();

  static inline ProgressiveManager* instance_ = nullptr;
  std::optional<engine::Clock::TimePoint> resetDue_;
};
