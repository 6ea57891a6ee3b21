#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/event.h"
#include "keno/engine/keno_game.h"

// Single-card keno with multiplier eggs: each draw places three eggs on unpicked numbers before
// the balls; every drawn number on an egg hatches it, and the hatched count sets the card's
// multiplier. The egg state is class-wide, shared by the screen's egg displays and cells, and
// goes back to no eggs with its game.
class GorrowKenoGame : public KenoGame {
public:
  static constexpr int AmountOfEggs = 3;

  // Raised at every draw start, once the eggs and the twenty numbers are drawn.
  static inline engine::Event<> OnGameStart;
  // 0-based board position of each egg (number p + 1); -1: no egg.
  static inline std::array<int, AmountOfEggs> EggPositions{-1, -1, -1};

  static int AmountOfEggsHit() { return amountOfEggsHit_; }

  void StartDraw() override;
  void OnDraw(int drawnNumber) override;
  // At the multiplier of the eggs this game's numbers will hatch.
  int DecidedWinnings(const KenoCard& card) const override;
  // The engine's clear acts once a game; the egg state is reset on every call.
  void ClearLastGame() override;
  void OnDestroy() override;

  // The multiplier of that many hatched eggs, and the count stored.
  void OnEggHit(int amountOfEggs);

  // Distinct positions, none on a cell the board shows picked.
  static std::vector<int> DrawEggPositions(int amountOfEggs);
  static int DrawEggPosition(const std::vector<int>& drawnSoFar);
  static void ResetEggPositionValues();
  // The eggs whose numbers are among the game's twenty.
  static int EggsHatchedBy(std::span<const int> numbers);

private:
  static inline int amountOfEggsHit_ = 0;
};
