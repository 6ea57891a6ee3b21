#pragma once

#include <bitset>
#include <cstdint>
#include <vector>

#include "keno/engine/keno_game.h"
#include "keno/engine/keno_paytable.h"

// Plays single-card games without a screen, through the game's own bag and draw, the card's
// marks and the win helper: spots 1 to K marked, bet 1. For the return report and its tests.
// The hits are the drawn numbers among the marks, read off a bit set: the card's drawn and hit
// flags, which only a screen shows, are left alone.
class KenoSimulator {
public:
  struct Report {
    std::int64_t games = 0;
    std::int64_t totalBet = 0;
    std::int64_t totalWon = 0;
    // Index h: games with h hits, 0 to spots.
    std::vector<std::int64_t> hitCounts;
    double Return() const { return totalBet > 0 ? static_cast<double>(totalWon) / static_cast<double>(totalBet) : 0.0; }
  };

  // spots from 1 to 10 (the table decides what pays).
  KenoSimulator(const KenoPaytable& table, int spots);

  // One game: the win in credits.
  int PlayGame();
  Report Play(std::int64_t games);

  const KenoCard& Card() const { return *game_.Cards.front(); }

private:
  const KenoPaytable& table_;
  int spots_;
  KenoGame game_;
  // Bit n - 1 for marked number n.
  std::bitset<KenoGame::kBoardSize> marked_;
  int lastHits_ = 0;
};
