#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/event.h"
#include "engine/routine.h"
#include "keno/engine/multi_keno_game.h"
#include "keno/games/vl_keno_card.h"

class State;

// The Varnel four-card game: at each Rollup every card's picks and hits earn a multiplier for
// its next game at the same bet, picks and denomination; at each Draw the earned multipliers at
// the cards' present keys become current and pay that one game. Both tables of every card are
// written to one save file per card when a round is stored (as its draw begins, committed with
// it) and at each Rollup, and read back when the screen starts.
class VLKenoGame : public MultiKenoGame {
public:
  static constexpr int kAwardPicks = 9;
  static constexpr int kAwardHits = 9;

  // The running keno game when it is a Varnel game.
  static VLKenoGame* Instance() { return dynamic_cast<VLKenoGame*>(KenoGame::Instance()); }
  // The data folder's save-file prefix; card i's file is this followed by i.
  static std::string FilePath();
  // The next-game multiplier for picks and hits; 1 outside the award table.
  static int GetMultiplier(int picks, int hits);

  // Builds the cards, then loads the saved multiplier tables.
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  std::string GetGameInfoBetTextFor(int betPerCard) const override;

  virtual void SetMultipliersNext();
  // The multiplier step at the start of a draw: labels moved, the sound and a 1 s hold when a
  // card has a multiplier due, the due multipliers made current; then continueDraw.
  virtual engine::Routine UpdateMultipliers(std::function<void()> continueDraw);

  // True when some card has a next multiplier above 1 at its present key.
  bool AnyNextMultiplier() const;
  void SetMultipliersCurrent();
  // Each save file is written only when its card's tables differ from what this screen last
  // wrote there.
  void SaveMultipliers() const;
  void LoadSavedMultiplierTables();
  // Inside the transaction that stores a round: the save files as the round leaves them (the
  // multipliers it uses up gone, those its hits earn for the next game in), staged so that the
  // round and its multipliers commit together.
  void StageMultipliersAfterRound() const;
  // After that commit: the same files written.
  void SaveMultipliersAfterRound() const;

  void StateBegins(State* state);

protected:
  void SetMultipliersNextOnCards();
  // The routine of UpdateMultipliers, with the board's label move.
  engine::Routine UpdateMultipliersWith(std::function<void()> moveLabels, std::function<void()> continueDraw);
  VLKenoCard* CardAt(std::size_t index) const;

private:
  int LargestNextMultiplier() const;
  struct Tables {
    VLKenoCard::MultiplierTable current;
    VLKenoCard::MultiplierTable next;
    bool operator==(const Tables&) const = default;
  };
  // The cards whose files the round changes, each with its tables as the round leaves them.
  std::vector<std::pair<std::size_t, Tables>> ChangedAfterRound() const;
  bool Written(std::size_t card, const Tables& tables) const;
  void Write(std::size_t card, const Tables& tables) const;

  engine::Subscription stateBegins_;
  // What this screen last wrote to each card's file; saves repeat at every round and mostly
  // find the tables as they were.
  mutable std::vector<std::optional<Tables>> written_;
};

// The same game on the star board's paytable.
class VLOmbriskGame : public VLKenoGame {
public:
  void SetMultipliersNext() override;
  engine::Routine UpdateMultipliers(std::function<void()> continueDraw) override;
};
