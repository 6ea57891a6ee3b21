/*
 * Marks the first numbers on one unsaved card, then repeats draw, hit count and payout lookup,
 * adding each game to a report.
 */
#include "keno/engine/keno_simulator.h"

#include "keno/engine/keno_win_helper.h"

KenoSimulator::KenoSimulator(const KenoPaytable& table, int spots) : table_(table), spots_(spots) {
  game_.Cards = game_.BuildUnsavedCards(1);
  KenoCard& card = *game_.Cards.front();
  for (int number = 1; number <= spots; ++number) {
    card.GetBoardValue(number)->SetPicked(true, true);
    marked_.set(static_cast<std::size_t>(number - 1));
  }
  card.SetBet(1, false);
}

int KenoSimulator::PlayGame() {
  game_.StartDraw();
  int hits = 0;
  // Number n tests bit n - 1, so a drawn mark adds 1 and other numbers add 0.
  for (const int number : game_.CurrentDrawBag) hits += marked_[static_cast<std::size_t>(number - 1)];
  lastHits_ = hits;
  return KenoWinHelper::CalculateWinningsFromPaytable(spots_, lastHits_, Card().Bet, table_);
}

KenoSimulator::Report KenoSimulator::Play(std::int64_t games) {
  Report report;
  // Hits run from 0 to spots, so 10 spots need 11 counters.
  report.hitCounts.assign(static_cast<std::size_t>(spots_) + 1, 0);
  const KenoCard& card = Card();
  for (std::int64_t g = 0; g < games; ++g) {
    const int win = PlayGame();
    ++report.games;
    report.totalBet += card.Bet;
    report.totalWon += win;
    ++report.hitCounts[static_cast<std::size_t>(lastHits_)];
  }
  return report;
}
